#pragma once

namespace tornivo {

class Desk;

/// Opens the window that reads the current round's results from a file on drive A:.
void readResults(Desk &desk);

} // namespace tornivo
