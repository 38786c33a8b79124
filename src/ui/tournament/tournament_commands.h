#pragma once

#include "model/language.h"

#include <QString>

namespace tornivo {

class Desk;

/// Opens the tournament of the data directory, while no other is open.
void openTournament(Desk &desk, const QString &code);

/// File, Exit: closes the tournament, and then offers another or ends the program.
void exitTournament(Desk &desk);

/// Closes every window and saves, as the program is to end. False if the organiser thought better of it.
bool closeEverything(Desk &desk);

void switchLanguage(Desk &desk, Language language);

} // namespace tornivo
