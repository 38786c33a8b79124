/*
 * Gives the menus and their entries one enumerator each, in a namespace with its own meta-object,
 * so that Qt can turn a value into its name and back at run time. Captions and object names go by
 * that name, so a renamed enumerator must be renamed there too. The alias at the end brings the
 * type into the outer namespace.
 */
#pragma once

#include <QObject>

namespace tornivo::menus {
// Declares the meta-object in which Q_ENUM_NS registers the enum; both must stand in the same
// namespace.
Q_NAMESPACE

/// The menus of the main window and their items. The captions stand under these names in
/// texts/languages/, and each item's action has its name as object name.
enum class MenuItem {
    // The values count up from 0, so an entry put in between shifts the later numbers but leaves
    // the names alone.
    FileMenu,
    TournamentSetup,
    ChangeTiebreakers,
    CreateTournament,
    BackUp,
    LanguageMenu,
    English,
    German,
    French,
    Danish,
    Exit,

    EditMenu,
    EditPlayers,
    ImportPreRegistrations,
    UpdateRatings,
    EnterResults,
    ReadResults,
    EnterPlayoffResults,
    EditStaff,
    CopyToClipboard,

    ViewMenu,
    // Names are unique across the whole enum, hence the prefixes: ViewStandings here,
    // PrintStandings under PrintMenu.
    ViewMasterList,
    ViewPlayersByName,
    ViewPlayersByRating,
    ViewPreRegistrations,
    ViewProgramByTable,
    ViewProgramByPlayer,
    ViewStandings,
    ViewProvisionalStandings,
    ViewStandingsBeforeCut,
    ViewTotalStandings,
    ViewQueries,
    ViewTiebreakers,
    ViewSanctionedMasterList,
    ViewSanctionedReport,
    ViewSummary,
    SearchPlayer,

    PerformMenu,
    Draw,
    Cut,
    RemixPairs,
    EnterPairing,
    SwapTables,
    PairPlayoff,
    SaveSanctionedFiles,
    SaveRankingFile,
    RestoreMatchProgram,

    PrintMenu,
    PrintMasterList,
    PrintPlayersByName,
    PrintPlayersByRating,
    PrintAwardedByes,
    PrintPreRegistrations,
    PrintProgramByTable,
    PrintProgramByPlayer,
    PrintStandings,
    PrintStandingsBeforeCut,
    PrintTotalStandings,
    PrintSanctionedMasterList,
    PrintSanctionedReport,
    PrintCertificate,
    PrintProgressReport,
    PrintSummary,

    ReadMeMenu,
    ReadIntroduction,
    ReadOrganization,
    ReadSwissAlgorithms,
    ReadPoints,
    ReadBreakingTies,
    ReadCreation,
    ReadSetup,
    ReadPlayersByKeyboard,
    ReadPlayersByFile,
    ReadChangingPlayers,
    ReadMatchResults,
    ReadPlayoff,
    ReadSanctionedReporting,
    ReadRankingOutput,
    ReadTotalStandings,
    ReadQueries,
    ReadPrinting,
    ReadSpecialFeatures,
    ReadClipboard,
    ReadProgramDesign,

    HintsMenu,
    Hints,

    AboutMenu,
    Author,
};
Q_ENUM_NS(MenuItem)

} // namespace tornivo::menus

namespace tornivo {
using menus::MenuItem;
}
