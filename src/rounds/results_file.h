#pragma once

#include "rounds/session.h"

#include <QStringList>

#include <optional>

namespace tornivo {

/// The file on drive A: in which another program hands over results of the current round.
inline const QString resultsFileName = QStringLiteral("KVRMATCH.DAT");

/// Tells the organiser under UK scoring, and if no round has been drawn.
bool mayReadResults(Session &session);

/// Tells the organiser if the file is said to hold duels while the tournament counts points, or the reverse.
bool checkResultsFormat(Session &session, bool holdsDuels);

struct ResultsReading {
    int storedCount = 0;
    QStringList refusals; ///< A line for each record that was not stored.
    bool saved = false;   ///< False if the save failed, and the results were taken back.
};

/// Stores the valid records of the results file in `folder`, in place of any earlier results, and saves.
/// Blank lines are passed over. A file with a value on each line is read as a stream of records; in any
/// other a line with too few or too many fields costs only itself.
/// A file that is missing, or meant for another tournament or round, is reported and gives nothing.
std::optional<ResultsReading> readResultsFile(Session &session, const QString &folder);

} // namespace tornivo
