#pragma once

#include "store/tournament_store.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tornivo {

struct TournamentEntry {
    QString code;
    QString name; ///< Empty if the settings file cannot be read.
};

struct DirectoryListing {
    bool hasFiles = false;
    std::vector<TournamentEntry> tournaments; ///< In the order of their codes.
};

/// Every tournament in the directory: one for each file whose name goes on with "fast" after its code, and
/// one for each that a save cut short past its point of no return will create, named as that save's settings
/// file has it. A journal that cannot be finished adds no entry; a tournament listed by its file stays listed
/// beside one, and opening it tells what is wrong.
DirectoryListing listTournaments(const QString &dataDirectory);

/// The store whose save, cut short past its point of no return, will put the tournament's settings file in
/// place: its own, or that of the other half of a double tournament created in the same save. Nothing if
/// the settings file is there already, or no journal that can be finished will put it there.
std::optional<TournamentStore> pendingCreation(const TournamentStore &tournament);

/// The codes from A100 to Z999 that start the name of no file in the directory, have no journal there, and
/// that no save cut short will give a tournament.
QStringList freeCodes(const QString &dataDirectory);

/// The directory's path as it is shown and stored: with a separator at its end.
QString directoryText(const QString &directory);

/// Whether `path` is `directory` or lies somewhere in it, links resolved.
bool liesWithin(const QString &path, const QString &directory);

/// The data directory of the last tournament opened, from the pointer file in the program's own directory.
std::optional<QString> loadDataDirectory(const QString &home);
WriteResult saveDataDirectory(const QString &home, const QString &dataDirectory, Disk &disk);

} // namespace tornivo
