#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which the playoff is paired, if the organiser may and wants to.
void pairPlayoff(Desk &desk);

/// Opens it without a question, for an open tournament.
void showPlayoffPairing(Desk &desk);

} // namespace tornivo
