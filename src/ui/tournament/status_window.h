#pragma once

namespace tornivo {

class Desk;

/// Shows the status window, behind the window that the organiser is working in. While it is open it follows
/// the tournament by itself. Does nothing without a tournament.
void refreshStatus(Desk &desk);

} // namespace tornivo
