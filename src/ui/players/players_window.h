#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which players are enrolled, pre-registered, changed, taken out and re-entered.
void editPlayers(Desk &desk);

} // namespace tornivo
