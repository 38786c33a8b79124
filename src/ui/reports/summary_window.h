/*
 * Offers the tournament's summary on screen and on paper.
 */
#pragma once

namespace tornivo {

class Desk;

void viewSummary(Desk &desk);
void printSummary(Desk &desk);

} // namespace tornivo
