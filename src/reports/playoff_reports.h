#pragma once

#include "model/playoff_bracket.h"
#include "model/playoff_seeding.h"
#include "reports/printout.h"
#include "reports/record_line.h"

namespace tornivo {

/// The length of the longest of the seedingLines().
inline constexpr int seedingLineLength = 33;

/// The first round, pair by pair. A player's line carries his place, counted from 1; `markedPlace` is
/// starred.
std::vector<RecordLine> seedingLines(const Tournament &tournament, const PlayoffSeeding &seeding,
                                     int markedPlace);

/// Each match that is to be played, round by round. Its first line carries its number.
std::vector<RecordLine> bracketLines(const ReportContext &context, const PlayoffBracket &bracket,
                                     int separatorLength);

/// The first round, and the lines on which to write in the winners.
Printout bracketPrintout(const ReportContext &context, const PlayoffSeeding &seeding, bool provisional);

} // namespace tornivo
