#pragma once

#include "reports/table.h"
#include "rounds/pairing.h"
#include "rounds/pairing_sheet.h"
#include "texts/texts.h"

namespace tornivo {

// What the windows show in which a round is drawn, rearranged or paired by hand.

/// How the round in progress was drawn.
QStringList drawReport(const Tournament &tournament, const DrawOptions &options, int iterationLevel,
                       const Texts &texts);

/// "  7 Ann"
QString numberAndName(const PlayerRecord &player);
/// What the player has scored in the completed rounds, without any points carried in.
QString pointsScoredText(const Tournament &tournament, int player);
/// The table's number and the names of its players.
QString tableLine(const Tournament &tournament, const Match &match);

/// "  6 pts Ann (7)"
QString waitingLine(const Tournament &tournament, const Contender &contender);
/// A row for each table, filled or not.
Table sheetTable(const Tournament &tournament, const PairingSheet &sheet, const Texts &texts);

} // namespace tornivo
