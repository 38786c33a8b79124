/*
 * Offers the commands that print the standings and the progress report.
 */
#pragma once

namespace tornivo {

class Desk;

void printStandings(Desk &desk);
void printStandingsBeforeCut(Desk &desk);
void printProgressReport(Desk &desk);

} // namespace tornivo
