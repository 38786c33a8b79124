/*
 * Checks the pairing of a round by hand: exchanging opponents, swapping tables, and filling in a
 * whole sheet. Each command works on the open session, checks its typed fields and reports which
 * one is at fault, and asks before it changes a round. The fixture supplies a finished round 1
 * with one player gone and one who has awarded byes, so that the unavailable players can be tried
 * too.
 */
#include "rounds/complete_entry.h"
#include "rounds/rearranging.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

class ManualPairingTest : public SessionTest {
protected:
    /// Player 8 has dropped out, and player 9 has awarded byes in rounds 1 and 2.
    static TournamentBuilder afterRoundOne()
    {
        return TournamentBuilder(9)
            .round({{1, 2, {{2, 0}}}, {3, 4, {{2, 0}}}, {5, 6, {{2, 0}}}, {7, 8, {{2, 0}}}}, {9})
            .with([](Tournament &t) {
                t.player(8).status = PlayerStatus::droppedOutAfter(1);
                t.player(9).awardedByes = 2;
            });
    }
    static Tournament inRoundTwo() { return afterRoundOne().round({{1, 3}, {5, 7}, {2, 4}}, {6, 9}); }

    QString said() { return prompter.takeTexts().join('|'); }
};

TEST_F(ManualPairingTest, OnlyALaterRoundThatHasNotBegunCanBeRearranged)
{
    using enum Msg;
    // The two commands agree except when the last round is complete, where each has its own
    // message.
    const std::tuple<Tournament, Msg, Msg> cases[] = {
        {TournamentBuilder(2).round({{1, 2}}), AvailableFromRound2, AvailableFromRound2},
        {TournamentBuilder(4).play(2), NewDrawNeeded, NewDrawNeeded},
        {TournamentBuilder(4).rounds(2).play(2), TournamentIsOver, TournamentIsCompleted},
    };
    for (const auto &[stored, ofRemix, ofSwap] : cases) {
        open(stored);
        EXPECT_FALSE(mayRemixPairs(session()));
        EXPECT_FALSE(maySwapTables(session()));
        EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[ofRemix], texts[ofSwap]));
    }
}

TEST_F(ManualPairingTest, ARefusedRemixOrSwapChangesNothing)
{
    using enum RemixOutcome;
    open(inRoundTwo());
    // Both fields must be numbers before either is looked up: "10" with "x" faults the second,
    // while "10" with "0" faults the first, as there is no player 10. Player 8 has dropped out,
    // and 6 and 9 both have byes. Players 1 and 5 could be paired, which would leave 3 with 7, but
    // the question is cancelled.
    const std::tuple<QString, QString, RemixOutcome, QString> cases[] = {
        {"", "", FirstAtFault, ""},
        {"10", "x", SecondAtFault, ""},
        {"10", "0", FirstAtFault, ""},
        {"8", "1", FirstAtFault, ""},
        {"1", "8", SecondAtFault, ""},
        {"6", "9", SecondAtFault, ""},
        {"6", "1", NotSaved, " Player 6 is not present\n"},
        {"3", "4", NotSaved, "These players met in round 1"},
        {"1", "5", NotSaved, "1 Player 1 - 5 Player 5\n3 Player 3 - 7 Player 7\n"},
    };
    prompter.answers = {Answer::Cancel};
    for (const auto &[first, second, outcome, text] : cases) {
        SCOPED_TRACE((first + " and " + second).toStdString());
        EXPECT_EQ(remixPairs(session(), first, second), outcome);
        EXPECT_EQ(said(), text);
    }
    // Round 2 has three tables, so 4 is out of range like 0, and "1.5" is not taken as 1.
    for (const char *table : {"", "0", "4", "1.5"})
        EXPECT_FALSE(swapTables(session(), "1", table)) << table;
    EXPECT_EQ(tournament(), inRoundTwo());
}

TEST_F(ManualPairingTest, ARemixDoesNotLeaveTheOpponentsARematch)
{
    // Pairing 1 with 5 would leave their opponents 3 and 4 to each other, and those two met in
    // round 1.
    open(afterRoundOne().round({{1, 3}, {5, 4}, {2, 7}}, {6, 9}));
    EXPECT_EQ(remixPairs(session(), "1", "5"), RemixOutcome::NotSaved);
    EXPECT_EQ(said(), "Current opponents have met in round 1");
}

TEST_F(ManualPairingTest, ARearrangementThatCannotBeSavedIsNotCalledSaved)
{
    open(inRoundTwo());
    directory.disk.stepsLeft = 0;
    prompter.answers = {Answer::Ok};
    remixPairs(session(), "1", "5");
    swapTables(session(), "1", "2");
    // One question and two save errors are the whole list, so neither command goes on to report
    // success.
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("1 Player 1"), HasText("K417"), HasText("K417")));
}

TEST_F(ManualPairingTest, AFaultyPairIsRefusedAtItsField)
{
    using enum PairField;
    open(afterRoundOne());
    PairingSheet sheet(tournament());
    sheet.seat({1, 1, 3});
    // The order of the checks shows in the first two cases: at table 4 the unreadable player is
    // reported before the table. "02" is compared as a number and so is player 2 again, a fourth
    // text names the chosen bye, and table 1 is already taken.
    const std::tuple<PairEntry, PairField, QString> cases[] = {
        {{"4", "x", "5"}, PlayerA, ""},
        {{"4", "2", "5"}, Table, ""},
        {{"2", "9", "8"}, PlayerB, "Player 8 is not active"},
        {{"2", "10", "5"}, PlayerA, "Player 10 is not active"},
        {{"2", "9", "5"}, PlayerA, texts[Msg::PlayerHasAwardedBye]},
        {{"2", "2", "6", "6"}, PlayerB, texts[Msg::PlayerIsChosenBye]},
        {{"2", "2", "02"}, PlayerB, texts[Msg::PlayingHimself]},
        {{"2", "3", "5"}, PlayerA, texts[Msg::PlayerIsPaired]},
        {{"1", "2", "5"}, Table, ""},
    };
    for (const auto &[entry, field, text] : cases) {
        SCOPED_TRACE((entry.table + ": " + entry.playerA + " - " + entry.playerB).toStdString());
        EXPECT_EQ(enterPair(session(), sheet, entry), field);
        EXPECT_EQ(said(), text);
    }
    for (const char *bye : {"", "8", "9", "1"})
        EXPECT_FALSE(enterBye(session(), sheet, bye)) << bye;
    // Four byes are refused but only one message is given, so the others are turned down silently.
    EXPECT_EQ(said(), texts[Msg::ByeIsInvalid]);
    // Of nine players, 1 and 3 are seated, 8 is gone and 9 has an awarded bye, which leaves five.
    EXPECT_EQ(sheet.waiting().size(), 5U);
}

TEST_F(ManualPairingTest, ASheetReplacesARoundDrawnMeanwhileOnlyAfterTwoConfirmations)
{
    open(inRoundTwo());
    PairingSheet sheet(tournament());
    // The sheet was made from a tournament that already has round 2, so saving it means replacing
    // that round. Player 9 is not entered, since the awarded bye is filled in on saving.
    for (const Match &match : {Match{1, 1, 5}, Match{2, 3, 7}, Match{3, 2, 6}})
        sheet.seat(match);
    sheet.giveBye(4);

    // Each attempt takes two answers: the first is stopped at the second question and changes
    // nothing, the second is confirmed twice.
    prompter.answers = {Answer::Ok, Answer::Cancel, Answer::Ok, Answer::Ok};
    EXPECT_EQ(saveSheet(session(), sheet), SheetOutcome::NotSaved);
    EXPECT_EQ(tournament(), inRoundTwo());
    EXPECT_EQ(saveSheet(session(), sheet), SheetOutcome::Saved);
    // Still round 2, so the sheet took the place of the drawn round and was not added after it.
    EXPECT_EQ(tournament().currentRound(), 2);
    EXPECT_EQ(tournament().round(2).schedule(5).opponent, 1);
    EXPECT_EQ(tournament().round(2).schedule(9), ScheduleEntry::bye(tournament().settings.byePoints));
    EXPECT_TRUE(isSaved());
}

} // namespace

} // namespace tornivo
