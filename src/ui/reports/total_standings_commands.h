#pragma once

namespace tornivo {

class Desk;

// The standings of both halves of a double tournament together.

void viewTotalStandings(Desk &desk);
void printTotalStandings(Desk &desk);

} // namespace tornivo
