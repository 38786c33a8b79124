#pragma once

namespace tornivo {

class Desk;

// These share one window, which shows the list chosen last.
void viewMasterList(Desk &desk);
void viewPlayersByName(Desk &desk);
void viewPlayersByRating(Desk &desk);
void viewPreRegistrations(Desk &desk);

void viewSanctionedMasterList(Desk &desk);

void printMasterList(Desk &desk);
void printPlayersByName(Desk &desk);
void printPlayersByRating(Desk &desk);
void printAwardedByes(Desk &desk);
void printPreRegistrations(Desk &desk);
void printSanctionedMasterList(Desk &desk);

} // namespace tornivo
