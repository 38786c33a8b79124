/*
 * Checks the command that cuts the field and the one that changes the tiebreaker settings. Cutting
 * is a dialogue, so the fixture scripts the typed sizes and the pressed buttons before it calls
 * cutField. Several tests limit the disk steps or spoil a file, to check that memory and disk
 * still agree after a failure. Changed tiebreakers must reach both halves of a double tournament
 * or neither.
 */
#include "rounds/cut.h"

#include "rounds/standings.h"
#include "rounds/tiebreaker_settings.h"
#include "store/cut_log_file.h"
#include "store/settings_file.h"
#include "support/session_test.h"

#include <QDir>

namespace tornivo {

namespace {

class Cutting : public SessionTest {
protected:
    bool cut(std::deque<QString> inputs, std::deque<Answer> answers = {})
    {
        // Each call replaces what an earlier one left unread, so a script holds for one command
        // only.
        prompter.inputs = std::move(inputs);
        prompter.answers = std::move(answers);
        return cutField(session());
    }

    void playRound()
    {
        // The copy of the open tournament takes the place of the builder's empty one and is played
        // one round further. It is made before open replaces the session's tournament.
        open(TournamentBuilder(0).with([&](Tournament &t) { t = tournament(); }).play(1));
    }
};

TEST_F(Cutting, IsRefusedTooEarlyTooLateAndInADouble)
{
    const std::pair<Tournament, Msg> cases[] = {
        {TournamentBuilder(8).play(1), Msg::AvailableFromRound2},
        {TournamentBuilder(8).rounds(2).play(2), Msg::TournamentIsCompleted},
        {TournamentBuilder(8).play(2).with([](Tournament &t) { t.partnerCode = "B200"; }),
         Msg::NotForDoubleTournament}};
    for (const auto &[stored, refusal] : cases) {
        open(stored);
        // No size is scripted, since the refusal has to come before the command asks for one.
        EXPECT_FALSE(cut({}));
        EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[refusal]));
    }
}

TEST_F(Cutting, KeepsNoMorePlayersThanAnEarlierCut)
{
    open(TournamentBuilder(8).play(2));
    ASSERT_TRUE(cut({"4"}));
    playRound();
    // With all eight active again, only the size of the earlier cut can stand in the way of 5. The
    // refusal names the round of that cut, 2.
    for (PlayerRecord &player : tournament().players)
        player.status = PlayerStatus::active();
    ASSERT_TRUE(cut({"5", "4"}));
    EXPECT_THAT(prompter.takeTexts(), testing::Contains(texts[Msg::CutLargerThanEarlier] + '2'));
    EXPECT_EQ(tournament().activeCount(), 4);
}

TEST_F(Cutting, DeletesTheRoundInProgressAndKeepsTheBest)
{
    open(TournamentBuilder(8).play(2).round({{1, 2}}));
    // Ranked before the cut, because the cut changes the status of the players.
    const Standings before = rankedStandings(tournament());
    EXPECT_FALSE(cut({}, {Answer::Cancel}));
    // OK agrees to deleting round 3, which has begun. The sizes "x" and "9" are turned down, as no
    // number and as more than the eight players, and "4.5" counts as 4.
    ASSERT_TRUE(cut({"x", "9", "4.5"}, {Answer::Ok}));
    for (int place = 0; place < 8; ++place)
        EXPECT_EQ(tournament().player(before[place].player).status.hasMissedCut(), place >= 4);
    EXPECT_EQ(tournament().currentRound(), 2);
    EXPECT_THAT(*loadCutLog(session().store()),
                ElementsAre("Cut with 4 players performed after round 2 at " + timeText(testTime())));
    EXPECT_TRUE(isSaved());
}

TEST_F(Cutting, CancellingLeavesAnEarlierCutStandingEvenWithoutTheLog)
{
    for (const bool logLost : {false, true}) {
        open(TournamentBuilder(12).play(2));
        ASSERT_TRUE(cut({"8"}));
        playRound();
        const Tournament before = tournament();
        ASSERT_TRUE(cut({"4"}));
        // The cancellation must not depend on the log, so the second pass removes it first.
        if (logLost)
            QFile::remove(directory.path("K417qual.dat"));
        // Yes cancels the cut to 4, and the empty size then ends the command without a new one.
        // The earlier cut to 8 must still stand, exactly as before.
        EXPECT_FALSE(cut({""}, {Answer::Yes}));
        EXPECT_EQ(tournament(), before);
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(Cutting, CancellingBringsBackOneWhoHadJustReentered)
{
    open(TournamentBuilder(8).play(2));
    tournament().player(1).status = PlayerStatus::droppedOutAfter(2);
    playRound();
    tournament().player(1).status = PlayerStatus::active();
    // Here player 1 is active again after having dropped out in round 2, and cancelling the cut
    // has to bring back this state, not the earlier one.
    const Tournament before = tournament();
    ASSERT_TRUE(cut({"1"}));
    cut({""}, {Answer::Yes});
    EXPECT_EQ(tournament(), before);
}

TEST_F(Cutting, ACancellationThatCannotBeSavedIsTakenBackAndEndsTheCommand)
{
    open(TournamentBuilder(8).play(2));
    ASSERT_TRUE(cut({"4"}));
    const Tournament cutToFour = tournament();
    prompter.takeTexts();

    // With no disk step left, the cancellation itself cannot be saved.
    directory.disk.stepsLeft = 0;
    EXPECT_FALSE(cut({"6"}, {Answer::Yes}));
    directory.disk.stepsLeft.reset();
    EXPECT_EQ(tournament(), cutToFour);
    // The size is still unread, which shows that the command ended before asking for a new cut.
    EXPECT_THAT(prompter.inputs, ElementsAre("6"));
    EXPECT_TRUE(isSaved());
}

TEST_F(Cutting, IsSavedThoughItsLogCannotBe)
{
    open(TournamentBuilder(8).play(2));
    // A directory under the name of the log keeps the log from being written, while the other
    // files can be saved.
    QDir(directory.path()).mkdir("K417qual.dat");
    ASSERT_TRUE(cut({"4"}));
    // The box that ends a cut follows the log's failure, since the cut is made.
    EXPECT_THAT(prompter.takeTexts().last(2), testing::ElementsAre(HasText("K417qual.dat"), QString()));
    EXPECT_TRUE(isSaved());
}

using ChangingTiebreakers = SessionTest;

TEST_F(ChangingTiebreakers, ReachesBothTournamentsOrNeither)
{
    open(TournamentBuilder(4, Scoring::SumOfRatios).with([](Tournament &t) { t.partnerCode = "B200"; }));
    // Gives the partner a settings file of its own, as a copy of the one that was just stored.
    directory.write("B200fast.dat", directory.read("K417fast.dat"));
    // Of the four texts, "10" ends up in tbMatchWinPoints. The unreadable "x" does not stop the
    // change.
    changeTiebreakers(
        session(),
        {TiebreakerMethod::WinPercentage, MatchWinVariant::SanctioningBody, {"2", "x", "10", "0.5"}});
    EXPECT_EQ(tournament().settings.tbMatchWinPoints, 10);
    EXPECT_EQ(loadSettings(directory.store("B200"))->settings, tournament().settings);

    // If the partner's settings cannot be read, the change is refused as a whole: the open
    // tournament keeps its method and the damaged file is not overwritten.
    directory.write("B200fast.dat", "damaged");
    EXPECT_FALSE(changeTiebreakers(session(), {TiebreakerMethod::SumOfRatios}));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("B200fast.dat")));
    EXPECT_EQ(tournament().settings.tiebreakerMethod, TiebreakerMethod::WinPercentage);
    EXPECT_EQ(directory.read("B200fast.dat"), "damaged");
    EXPECT_TRUE(isSaved());
}

TEST_F(ChangingTiebreakers, CutShortAtAnyStepReachesBothTournamentsOrNeither)
{
    const Tournament stored = TournamentBuilder(4, Scoring::SumOfRatios).play(1).with([](Tournament &t) {
        t.partnerCode = "B200";
    });
    const auto methodOf = [&](const QString &code) {
        return loadSettings(directory.store(code))->settings.tiebreakerMethod;
    };
    // Allows one more disk step in each pass, so the change is cut short at every point in turn
    // until it succeeds, which ends the loop.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        open(stored);
        directory.write("B200fast.dat", directory.read("K417fast.dat"));
        directory.disk.stepsLeft = steps;
        const bool changed = changeTiebreakers(session(), {TiebreakerMethod::WinPercentage});
        directory.disk.stepsLeft.reset();

        // Saves once more with the disk working again, since the two files must also agree after
        // the next ordinary save.
        ASSERT_EQ(session().settle(session().save()), ChangeOutcome::Made);
        EXPECT_TRUE(isSaved());
        EXPECT_EQ(methodOf("B200"), methodOf("K417"));
        if (changed)
            break;
    }
}

} // namespace

} // namespace tornivo
