#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"

namespace tornivo {

/// A file with a point value above this is malformed.
inline constexpr int mostPointValue = 99;

/// The settings, and the two counts of players that their file repeats.
struct SettingsFile {
    TournamentSettings settings;
    int deletedCount = 0;
    int droppedCount = 0;

    static SettingsFile of(const Tournament &tournament);
    QByteArray bytes() const;
};

/// A line missing at the end of the file leaves its member as in a new TournamentSettings. The file is
/// malformed if a line holds no value of its member's type or more than one, or if the values cannot be a
/// tournament's.
FileResult<SettingsFile> loadSettings(const TournamentStore &store);

/// The first line alone, as the pending save will leave it, or as it stands if that save cannot be finished;
/// empty if it cannot be read.
QString loadTournamentName(const TournamentStore &store);
QString tournamentNameIn(const QByteArray &settingsFile);

} // namespace tornivo
