#pragma once

namespace tornivo {

class Desk;

/// Opens the window that finds a player by name and shows how he stands.
void searchPlayer(Desk &desk);

} // namespace tornivo
