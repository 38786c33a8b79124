#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which the pairs of the round in progress are moved between tables.
void showTableSwap(Desk &desk);

} // namespace tornivo
