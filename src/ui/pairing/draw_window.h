#pragma once

namespace tornivo {

class Desk;

/// Opens the window that draws the next round, or the round in progress again.
void showDraw(Desk &desk);

/// Brings back the pairing that the round in progress had before it was drawn again.
void restoreMatchProgram(Desk &desk);

} // namespace tornivo
