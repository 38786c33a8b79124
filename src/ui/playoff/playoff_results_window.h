#pragma once

namespace tornivo {

class Desk;

/// Opens the window for the playoff's results, or leads to the pairing if there is none yet.
void enterPlayoffResults(Desk &desk);

} // namespace tornivo
