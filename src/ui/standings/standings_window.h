#pragma once

namespace tornivo {

class Desk;

// The three share one window. While it is open it follows the results.

void viewStandings(Desk &desk);
void viewProvisionalStandings(Desk &desk);
void viewStandingsBeforeCut(Desk &desk);

} // namespace tornivo
