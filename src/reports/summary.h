#pragma once

#include "model/playoff_bracket.h"
#include "reports/printout.h"

namespace tornivo {

/// Tells the organiser if the summary is provisional, or cannot be shown. While Swiss rounds remain, a
/// playoff without results can only have been a trial, and its file is removed.
bool prepareSummaryView(Session &session);
/// The playoff that the view shows: none while Swiss rounds remain, even one that was played before rounds
/// were added.
std::optional<PlayoffBracket> summarisedPlayoff(const Session &session);
/// Asks first if rounds remain to be played.
bool mayPrintSummary(Session &session);

/// The line of summaryLines() that holds the title.
inline constexpr int summaryTitleLine = 1;

/// Staff, playoff, Top 8, byes, drop-outs and counts of players, then the log of cuts if there is one.
QStringList summaryLines(const ReportContext &context, const std::optional<PlayoffBracket> &playoff,
                         const std::optional<QStringList> &cutLog);

/// The same, without the log of cuts.
Printout summaryPrintout(const ReportContext &context, const std::optional<PlayoffBracket> &playoff);

} // namespace tornivo
