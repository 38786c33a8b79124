/*
 * Checks that round results and whole rounds can be deleted only while the round is in progress,
 * and what happens when the last round is completed. Changes are made in the open session, and
 * settle then saves them or takes them back, which the tests follow through the files and the
 * messages.
 */
#include "rounds/bookkeeping.h"
#include "rounds/scoring.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

using Bookkeeping = SessionTest;

Tournament inRound2()
{
    // Round 2 is half done: table 1 has a result, table 2 has none and player 5 has a bye.
    return TournamentBuilder(5).play(1).round({{1, 2, {{2, 0}}}, {3, 4}}, {5});
}

TEST_F(Bookkeeping, DeletingResultsKeepsPairingsAndByes)
{
    ASSERT_TRUE(deleteRoundResults(open(inRound2())));
    const Round &round = tournament().round(2);
    EXPECT_THAT(round.matches, ElementsAre(Match{1, 1, 2}, Match{2, 3, 4}));
    EXPECT_EQ(round.schedule(1).roundPoints, 0);
    EXPECT_EQ(round.schedule(5), ScheduleEntry::bye(3));
    EXPECT_EQ(tournament().resultsRound(), 1);
    EXPECT_TRUE(isSaved());
}

TEST_F(Bookkeeping, OnlyTheRoundInProgressCanBeDeleted)
{
    ASSERT_TRUE(deleteCurrentRound(open(inRound2())));
    // The first deletion leaves round 1, which is complete, as the current round, so both commands
    // must now refuse.
    EXPECT_FALSE(deleteCurrentRound(session()));
    EXPECT_FALSE(deleteRoundResults(session()));
    EXPECT_EQ(directory.reopen(), TournamentBuilder(5).play(1).build());
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("A completed round cannot be deleted\n"),
                            HasText("Results in a completed round cannot be deleted\n")));
}

TEST_F(Bookkeeping, TheLastRoundEndsWithOneReminderAndNoBackUp)
{
    open(inRound2());
    // Round 2 becomes the last round but still lacks a result, so the first settling leaves the
    // back-up file in place.
    tournament().settings.rounds = 2;
    tournament().settings.ratingAdjusting = true;
    directory.write("K417kold.dat", "");
    ASSERT_EQ(session().settle(session().recountRounds()), ChangeOutcome::Made);
    EXPECT_TRUE(directory.exists("K417kold.dat"));

    storeMatchResult(tournament(), 2, 2, {0, 0, 0});
    ASSERT_EQ(session().settle(session().recountRounds()), ChangeOutcome::Made);
    // Settling again without a change must not repeat the reminder.
    ASSERT_EQ(session().settle(session().recountRounds()), ChangeOutcome::Made);
    EXPECT_FALSE(directory.exists("K417kold.dat"));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[Msg::RememberRankingFile]));
}

TEST_F(Bookkeeping, ASaveThatIsTakenBackTellsItsErrorAloneOnceMemoryIsAsBefore)
{
    open(inRound2());
    tournament().settings.rounds = 2;
    tournament().settings.ratingAdjusting = true;
    const Tournament before = tournament();
    storeMatchResult(tournament(), 2, 2, {0, 0, 0});

    std::vector<Tournament> heldWhileTold;
    // Keeps a copy of the tournament at the moment a message is shown. A single copy equal to the
    // old state proves that memory was put back before the error was told and that no reminder was
    // shown as well.
    prompter.whileShown = [&](const MessageBox &) { heldWhileTold.push_back(tournament()); };
    directory.disk.stepsLeft = 0;
    EXPECT_EQ(session().settle(before, session().recountRounds()), ChangeOutcome::TakenBack);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText(qt_error_string(ENOSPC))));
    EXPECT_THAT(heldWhileTold, ElementsAre(before));
}

} // namespace

} // namespace tornivo
