#pragma once

namespace tornivo {

class Desk;

// The commands that report the matches to the sanctioning body and to the ranking system.

void viewSanctionedReport(Desk &desk);
void printSanctionedReport(Desk &desk);
void showSanctionedFiles(Desk &desk);
void saveRankingFile(Desk &desk);

} // namespace tornivo
