#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which the current round's results are typed, and those of earlier rounds corrected.
void enterResults(Desk &desk);

} // namespace tornivo
