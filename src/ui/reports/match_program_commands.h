#pragma once

namespace tornivo {

class Desk;

// The menu commands. Each asks for the round first.

void viewProgramByTable(Desk &desk);
void viewProgramByPlayer(Desk &desk);
void printProgramByTable(Desk &desk);
void printProgramByPlayer(Desk &desk);

/// Shows a drawn round of the open tournament without asking. Like the window by player, this one closes by
/// itself when the pairing that it shows is changed or deleted.
void showMatchProgramByTable(Desk &desk, int round);

} // namespace tornivo
