#pragma once

#include <QObject>

namespace tornivo {

namespace windows {
Q_NAMESPACE

/// The child windows. At most one of each is open, and it has this name as object name.
enum class WindowId {
    Selection,
    Status,
    Creation,
    Setup,
    Staff,
    Players,
    PreRegistrationImport,
    PlayerSearch,
    Draw,
    Remix,
    TableSwap,
    CompleteEntry,
    ResultEntry,
    DisketteResults,
    Standings,
    TiebreakerDetails,
    TiebreakerSettings,
    Playoff,
    PlayoffResults,
    TotalStandings,
    RoundChooser,
    ProgramByTable,
    ProgramByPlayer,
    PlayerList,
    SanctionedMasterList,
    SanctionedReport,
    SanctionedFiles,
    Queries,
    Summary,
    Help,
};
Q_ENUM_NS(WindowId)

} // namespace windows

using windows::WindowId;

} // namespace tornivo
