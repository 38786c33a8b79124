/*
 * Checks list commands for what they refuse, which window they share and what they ask. Refusals
 * are compared with the program's own message table, and a refused command must leave no printout.
 */
#include "ui/window_test.h"

namespace tornivo {
namespace {

using ListCommandsTest = WindowTest;
using enum MenuItem;

TEST_F(ListCommandsTest, EachTellsWhatItLacks)
{
    const struct {
        MenuItem item;
        Msg withoutTournament;
        Msg withoutPlayers;
    } cases[] = {
        {ViewMasterList, Msg::NoTournamentLoaded, Msg::NoPlayersEnrolled},
        {ViewPreRegistrations, Msg::NoTournamentLoaded, Msg::NoPreRegistrations},
        {PrintSanctionedMasterList, Msg::NoTournamentLoaded, Msg::NoPlayersEnrolled},
        {PrintProgressReport, Msg::NoTournamentLoaded, Msg::NothingToReport},
        {PrintProgramByPlayer, Msg::NoMatchProgram, Msg::NoMatchProgram},
        {PrintStandings, Msg::NoRoundsCompleted, Msg::NoRoundsCompleted},
    };
    for (const auto &each : cases) {
        choose(each.item);
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[each.withoutTournament]));
    }
    // Sanctioned, so that PrintSanctionedMasterList is refused for its missing players and not for
    // the kind of tournament.
    open(TournamentBuilder(0).with([](Tournament &t) { t.settings.sanctioned = true; }));
    for (const auto &each : cases) {
        choose(each.item);
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[each.withoutPlayers]));
    }
    EXPECT_THAT(dialogs.printouts, IsEmpty());
}

TEST_F(ListCommandsTest, ThePlayerListsTakeTurnsInOneWindow)
{
    open(TournamentBuilder(4).with([](Tournament &t) { t.preRegistrations = {{.name = "Late"}}; }));
    choose(ViewMasterList);
    // Kept across the second command: this same grid must go from the four players to the one
    // pre-registration, which a separate window would not bring about.
    const Grid *grid = control<Grid>("grid");
    choose(ViewPreRegistrations);
    EXPECT_EQ(currentWindow()->windowTitle(), "Pre-registered players not yet enrolled");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->columnCount(), 5);
}

TEST_F(ListCommandsTest, TheStandingsAskForTiebreakersAfterTheDialogsUnlessTheyAreFinal)
{
    open(TournamentBuilder(4).play(1));
    // Cancelling the print dialog ends the command before the tiebreaker question, so no text is
    // gathered.
    dialogs.cancelsPrinting = true;
    choose(PrintStandings);
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());

    dialogs.cancelsPrinting = false;
    dialogs.answers = {Answer::No};
    choose(PrintStandings);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Tiebreakers?"));
    EXPECT_THAT(dialogs.printouts.at(0).pages().at(0).join('\n'), testing::Not(HasText("Win %")));

    // The single planned round is played, which makes the standings final, and the tiebreakers are
    // printed unasked. This is printout 1, as the cancelled command left none and the one without
    // "Win %" is 0.
    open(TournamentBuilder(4).rounds(1).play(1));
    choose(PrintStandings);
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_THAT(dialogs.printouts.at(1).pages().at(0).join('\n'), HasText("Win %"));
}

} // namespace
} // namespace tornivo
