/*
 * Describes the whole menu bar as data: a function for each larger menu returns its entries, and
 * menuTable() joins them in the order of the bar. An entry pairs an item with the command to run
 * on the desk and, where needed, a shortcut and conditions. MainWindow turns the entries into
 * actions and calls the conditions again each time the desk changes, with the open tournament or
 * null, so a condition has to cope with null.
 */
#include "app/menu_table.h"

#include "ui/help/help_window.h"
#include "ui/kit/clipboard.h"
#include "ui/pairing/complete_entry_window.h"
#include "ui/pairing/draw_window.h"
#include "ui/pairing/remix_window.h"
#include "ui/pairing/table_swap_window.h"
#include "ui/players/import_window.h"
#include "ui/players/players_window.h"
#include "ui/players/ratings_command.h"
#include "ui/players/search_window.h"
#include "ui/playoff/playoff_results_window.h"
#include "ui/playoff/playoff_window.h"
#include "ui/reports/certificate_commands.h"
#include "ui/reports/match_program_commands.h"
#include "ui/reports/match_report_commands.h"
#include "ui/reports/player_list_commands.h"
#include "ui/reports/queries_window.h"
#include "ui/reports/result_printout_commands.h"
#include "ui/reports/summary_window.h"
#include "ui/reports/total_standings_commands.h"
#include "ui/results/diskette_results_window.h"
#include "ui/results/result_entry_window.h"
#include "ui/setup/backup_command.h"
#include "ui/setup/creation_window.h"
#include "ui/setup/setup_window.h"
#include "ui/setup/staff_window.h"
#include "ui/setup/tiebreaker_settings_window.h"
#include "ui/standings/cut_command.h"
#include "ui/standings/standings_window.h"
#include "ui/standings/tiebreaker_details_window.h"
#include "ui/tournament/tournament_commands.h"

namespace tornivo {

namespace {

using enum MenuItem;

// Without a tournament these items stay enabled, and answer that there is none.

bool pointConversion(const Tournament *tournament)
{
    return !tournament || tournament->settings.pointConversion;
}

bool sanctioned(const Tournament *tournament)
{
    return !tournament || tournament->settings.sanctioned;
}

bool ratingAdjusting(const Tournament *tournament)
{
    return !tournament || tournament->settings.ratingAdjusting;
}

bool tournament2(const Tournament *tournament)
{
    return !tournament || tournament->isTournament2;
}

// These need one.

bool roundInProgress(const Tournament *tournament)
{
    // The null test comes first, so the item is off while no tournament is open.
    return tournament && tournament->isRoundInProgress();
}

bool cutMade(const Tournament *tournament)
{
    // Serves as shownWhen: until a cut is made, the items that use it are missing from the menu
    // and not merely greyed.
    return tournament && tournament->cutRound > 0;
}

MenuEntry separator()
{
    // MainWindow::addEntry() looks at the item alone to tell a separator, so an entry that lacks
    // one would lose its command too.
    return {};
}

MenuEntry menu(MenuItem title, std::vector<MenuEntry> entries)
{
    // The entries must not be empty, because MainWindow makes a QMenu only for an entry that has
    // some.
    return {.item = title, .entries = std::move(entries)};
}

MenuEntry language(MenuItem item, Language language, MenuCondition shownWhen = nullptr)
{
    // checkedIn makes the action checkable and gives it the mark while that language is in use.
    // The command holds its own copy of the value, as it runs long after this function has
    // returned.
    return {.item = item,
            .command = [=](Desk &desk) { switchLanguage(desk, language); },
            .shownWhen = shownWhen,
            .checkedIn = language};
}

std::vector<MenuEntry> languageMenu()
{
    // German is only partly translated, and is reached only through a tournament that names it.
    const MenuCondition never = [](const Tournament *) { return false; };
    // The lambda above captures nothing, which lets it convert to the plain function pointer that
    // MenuCondition is.
    return {
        language(English, Language::English),
        language(German, Language::German, never),
        language(French, Language::French),
        language(Danish, Language::Danish),
    };
}

std::vector<MenuEntry> fileMenu()
{
    // The fields stand in the order of MenuEntry: item, command, shortcut, enabledWhen, shownWhen.
    // Empty braces skip the shortcut, as for ChangeTiebreakers, which is greyed when
    // pointConversion() is false.
    return {
        {TournamentSetup, showSetup},
        {ChangeTiebreakers, showTiebreakerSettings, {}, pointConversion},
        separator(),
        {CreateTournament, createTournament},
        separator(),
        {BackUp, backUpFiles},
        separator(),
        menu(LanguageMenu, languageMenu()),
        separator(),
        {Exit, exitTournament},
    };
}

std::vector<MenuEntry> editMenu()
{
    // A shortcut may stand only once in all the menus, as Qt runs neither of two enabled actions
    // that share one. F2 to F9, F11 and F12 are taken.
    return {
        {EditPlayers, editPlayers, Qt::Key_F2},
        {ImportPreRegistrations, importPreRegistrations},
        {UpdateRatings, updateRatings},
        separator(),
        {EnterResults, enterResults, Qt::Key_F3},
        {ReadResults, readResults},
        separator(),
        {EnterPlayoffResults, enterPlayoffResults},
        separator(),
        {EditStaff, editStaff, {}, sanctioned},
        separator(),
        {CopyToClipboard, copyToClipboard},
    };
}

std::vector<MenuEntry> viewMenu()
{
    // ViewStandingsBeforeCut passes nullptr for enabledWhen to reach shownWhen, the fifth field.
    // With cutMade one place earlier, the item would be greyed instead of hidden.
    return {
        {ViewMasterList, viewMasterList},
        {ViewPlayersByName, viewPlayersByName},
        {ViewPlayersByRating, viewPlayersByRating, {}, ratingAdjusting},
        separator(),
        {ViewPreRegistrations, viewPreRegistrations},
        separator(),
        {ViewProgramByTable, viewProgramByTable, Qt::Key_F4},
        {ViewProgramByPlayer, viewProgramByPlayer, Qt::Key_F5},
        separator(),
        {ViewStandings, viewStandings, Qt::Key_F6},
        {ViewProvisionalStandings, viewProvisionalStandings},
        {ViewStandingsBeforeCut, viewStandingsBeforeCut, {}, nullptr, cutMade},
        {ViewTotalStandings, viewTotalStandings, {}, tournament2},
        separator(),
        {ViewQueries, viewQueries},
        {ViewTiebreakers, viewTiebreakers},
        separator(),
        {ViewSanctionedMasterList, viewSanctionedMasterList, {}, sanctioned},
        {ViewSanctionedReport, viewSanctionedReport, {}, sanctioned},
        separator(),
        {ViewSummary, viewSummary},
        separator(),
        {SearchPlayer, searchPlayer, Qt::Key_F12},
    };
}

std::vector<MenuEntry> performMenu()
{
    // RestoreMatchProgram is the one entry here that is disabled while no tournament is open; the
    // sanctioned and rating items stay enabled then.
    return {
        {Draw, showDraw, Qt::Key_F7},
        separator(),
        {Cut, performCut},
        {RemixPairs, showRemix},
        {EnterPairing, showCompleteEntry},
        {SwapTables, showTableSwap},
        separator(),
        {PairPlayoff, pairPlayoff},
        separator(),
        {SaveSanctionedFiles, showSanctionedFiles, {}, sanctioned},
        separator(),
        {SaveRankingFile, saveRankingFile, {}, ratingAdjusting},
        separator(),
        {RestoreMatchProgram, restoreMatchProgram, {}, roundInProgress},
    };
}

std::vector<MenuEntry> printMenu()
{
    // A list that viewMenu() offers under a condition has the same condition here, so a change to
    // one belongs in the other as well.
    return {
        {PrintMasterList, printMasterList},
        {PrintPlayersByName, printPlayersByName},
        {PrintPlayersByRating, printPlayersByRating, {}, ratingAdjusting},
        {PrintAwardedByes, printAwardedByes},
        separator(),
        {PrintPreRegistrations, printPreRegistrations},
        separator(),
        {PrintProgramByTable, printProgramByTable, Qt::Key_F8},
        {PrintProgramByPlayer, printProgramByPlayer, Qt::Key_F9},
        separator(),
        {PrintStandings, printStandings, Qt::Key_F11},
        {PrintStandingsBeforeCut, printStandingsBeforeCut, {}, nullptr, cutMade},
        {PrintTotalStandings, printTotalStandings, {}, tournament2},
        separator(),
        {PrintSanctionedMasterList, printSanctionedMasterList, {}, sanctioned},
        {PrintSanctionedReport, printSanctionedReport, {}, sanctioned},
        separator(),
        {PrintCertificate, printCertificates},
        {PrintProgressReport, printProgressReport},
        {PrintSummary, printSummary},
    };
}

MenuEntry chapter(MenuItem item, int number)
{
    return {item, [=](Desk &desk) { showReadMe(desk, number); }};
}

std::vector<MenuEntry> readMeMenu()
{
    // The numbers are those that load() in docs/documents.cpp gives by counting the headings from
    // 1. A chapter inserted in the text moves all the later ones, and the numbers here have to
    // follow.
    return {
        chapter(ReadIntroduction, 1),
        chapter(ReadOrganization, 2),
        separator(),
        chapter(ReadSwissAlgorithms, 3),
        chapter(ReadPoints, 4),
        chapter(ReadBreakingTies, 5),
        separator(),
        chapter(ReadCreation, 6),
        chapter(ReadSetup, 7),
        separator(),
        chapter(ReadPlayersByKeyboard, 8),
        chapter(ReadPlayersByFile, 9),
        chapter(ReadChangingPlayers, 10),
        separator(),
        chapter(ReadMatchResults, 11),
        separator(),
        chapter(ReadPlayoff, 12),
        separator(),
        chapter(ReadSanctionedReporting, 13),
        chapter(ReadRankingOutput, 14),
        separator(),
        chapter(ReadTotalStandings, 15),
        separator(),
        chapter(ReadQueries, 16),
        separator(),
        chapter(ReadPrinting, 17),
        chapter(ReadSpecialFeatures, 18),
        chapter(ReadClipboard, 19),
        separator(),
        chapter(ReadProgramDesign, 20),
    };
}

} // namespace

std::vector<MenuEntry> menuTable()
{
    // Built anew on each call. Where two titles share an access key, openMenuWithSharedKey() steps
    // through them in this order, and it needs at least one action in each menu.
    return {
        menu(FileMenu, fileMenu()),
        menu(EditMenu, editMenu()),
        menu(ViewMenu, viewMenu()),
        menu(PerformMenu, performMenu()),
        menu(PrintMenu, printMenu()),
        menu(ReadMeMenu, readMeMenu()),
        menu(HintsMenu, {{Hints, showHints}}),
        menu(AboutMenu, {{Author, showAuthor}}),
    };
}

} // namespace tornivo
