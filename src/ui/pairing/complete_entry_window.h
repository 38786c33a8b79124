#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which a whole round is paired by hand.
void showCompleteEntry(Desk &desk);

} // namespace tornivo
