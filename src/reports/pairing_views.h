#pragma once

#include "reports/record_line.h"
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
inline constexpr int longestNumberAndName = numberLength + 1 + maxNameLength;

/// What the player has scored in the completed rounds, without any points carried in.
QString pointsScoredText(const Tournament &tournament, int player);

/// The tables of the round in progress, if there is one: "  4 Ann                     - Bob"
std::vector<RecordLine> tableLines(const Tournament &tournament);
inline constexpr int longestTableLine = 53;

/// The players who are still to be placed: "  6 pts Ann (7)"
std::vector<RecordLine> waitingLines(const Tournament &tournament, const PairingSheet &sheet,
                                     const Texts &texts);
inline constexpr int longestWaitingLine = 37;

/// A row for each table, filled or not: its number, then the number and the name of each player.
Table sheetTable(const Tournament &tournament, const PairingSheet &sheet, const Texts &texts);

} // namespace tornivo
