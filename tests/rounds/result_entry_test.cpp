/*
 * Checks the two ways in which match results reach a round: typed in with enterResult, or read
 * from a file with readResultsFile. Both are tried with good and bad input, and what counts is the
 * outcome, the texts and beeps, and that the tournament holds only what was accepted. The
 * conversion and validation rules are tested first, on settings alone. Points scoring takes two
 * scores, the duel scorings also a number of drawn duels, which changes the length of a file
 * record.
 */
#include "rounds/result_entry.h"
#include "rounds/result_validation.h"
#include "rounds/results_file.h"
#include "rounds/scoring.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

TournamentSettings settingsOf(Scoring scoring)
{
    return TournamentBuilder(4, scoring).build().settings;
}

// The range reaches past both ends of what is allowed, so negative or too large scores would show
// up in the list.
QString allowedPairs(Scoring scoring)
{
    QStringList pairs;
    for (int a = -3; a <= 12; ++a) {
        for (int b = -3; b <= 12; ++b) {
            if (resultPairAllowed(settingsOf(scoring), a, b))
                pairs << QString::number(a) + QString::number(b);
        }
    }
    return pairs.join(' ');
}

TEST(ResultValidation, AllowsWhatThreeDuelsCanGive)
{
    // Up to three duels at 3 for a win and 1 for a draw: 52 is a win and two draws, 3 + 1 + 1
    // against 0 + 1 + 1. 40 is missing, as no three duels give it.
    EXPECT_EQ(allowedPairs(Scoring::Points), "00 03 06 09 11 14 17 22 25 30 33 36 41 44 52 60 63 71 90");
    EXPECT_EQ(allowedPairs(Scoring::SumOfRatios), "00 01 02 10 11 12 20 21");
}

TEST(ResultConversion, GivesEachSideItsPoints)
{
    // The match counts on top of the duels, 3 for a win and 1 for a draw. So 2-1 gives 3 + 6 = 9
    // against 3, and 1-1 with a drawn duel 1 + 3 + 1 = 5 each.
    TournamentSettings conversion = settingsOf(Scoring::SumOfRatios);
    conversion.duelWinPoints = 3;
    conversion.duelDrawPoints = 1;
    // The two sides share 10 points in each of these cases, also when the match was not played to
    // the end.
    const TournamentSettings uk = settingsOf(Scoring::Uk);
    const std::vector<std::tuple<TournamentSettings, MatchResult, RoundPoints>> cases{
        {settingsOf(Scoring::Points), {4, 1}, {4, 1}},
        {conversion, {2, 1}, {9, 3}},
        {conversion, {1, 1, 1}, {5, 5}},
        {conversion, {0, 0}, {1, 1}},
        {uk, {2, 0}, {10, 0}},
        {uk, {1, 2}, {2, 8}},
        {uk, {2, 0, 1}, {9, 1}},
        {uk, {0, 1}, {3, 7}},
        {uk, {1, 1, 1}, {5, 5}},
    };
    for (const auto &[settings, result, points] : cases)
        EXPECT_EQ(computeRoundPoints(settings, result), points) << result.a << result.b << result.drawnDuels;
}

using ResultEntryRules = SessionTest;
using enum EntryOutcome;

TEST_F(ResultEntryRules, StoresNothingThatIsWrong)
{
    struct Case {
        Scoring scoring;
        TypedMatch match;
        TypedResult result;
        EntryOutcome outcome;
        int beeps;
    };
    // Round 2 is the current one, which is meant by leaving the round null; a typed round must be
    // an earlier one. Empty fields only move the input on, without a beep.
    const std::vector<Case> cases{
        {Scoring::SumOfRatios, {"2", "1"}, {"2", "0"}, NeedsRound, 1},
        {Scoring::SumOfRatios, {{}, ""}, {"2", "0"}, NeedsTable, 0},
        {Scoring::SumOfRatios, {{}, "3"}, {"2", "0"}, NeedsTable, 1},
        {Scoring::SumOfRatios, {{}, "1"}, {"", ""}, NeedsScoreA, 0},
        {Scoring::SumOfRatios, {{}, "1"}, {"2", "x"}, NeedsScoreB, 0},
        {Scoring::SumOfRatios, {{}, "1"}, {"3", "0"}, Refused, 1},
        {Scoring::SumOfRatios, {{}, "1"}, {"2", "1", "1"}, Refused, 1},
        {Scoring::Uk, {{}, "1"}, {"0", "3"}, NeedsScoreB, 1},
        {Scoring::Points, {{}, "1"}, {"4", ""}, Refused, 1},
    };
    for (const Case &c : cases) {
        // A new tournament for each case, so that a result stored by mistake cannot affect the
        // next one.
        open(TournamentBuilder(4, c.scoring).play(1).round({{1, 2}, {3, 4}}));
        prompter.beeps = 0;
        // The number shown on failure is the index of the case.
        EXPECT_EQ(enterResult(session(), c.match, c.result), c.outcome) << &c - cases.data();
        EXPECT_EQ(prompter.beeps, c.beeps) << &c - cases.data();
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(ResultEntryRules, UnvalidatedPointsAreWholeNumbersUpToTwenty)
{
    open(TournamentBuilder(4, Scoring::Points).round({{1, 2}, {3, 4}}));
    // With another value for a win the list of three-duel scores no longer applies, and only the
    // range is checked.
    tournament().settings.duelWinPoints = 2;
    for (const char *score : {"21", "-1", ".5"})
        EXPECT_EQ(enterResult(session(), {{}, "1"}, {score, "0"}), Refused) << score;
    // An empty score counts as 0 when the other is given, and the drawn duel is dropped under this
    // scoring.
    EXPECT_EQ(enterResult(session(), {{}, "1"}, {"", "20", "1"}), Stored);
    EXPECT_EQ(tournament().round(1).matchAt(1)->result, MatchResult(0, 20, 0));
}

TEST_F(ResultEntryRules, AsksBeforeReplacingPointsAndBeforeTouchingACut)
{
    open(TournamentBuilder(4).play(2).round({{1, 2, {{2, 0}}}, {3, 4}}));
    prompter.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_EQ(enterResult(session(), {{}, "1"}, {"0", "2"}), Cancelled);
    EXPECT_TRUE(isSaved());
    EXPECT_EQ(enterResult(session(), {{}, "1"}, {"0", "2"}), Stored);
    // The schedule must follow the new result: opponent 2 and no points.
    EXPECT_EQ(tournament().round(3).schedule(1), ScheduleEntry(2, 0));
    prompter.takeTexts();

    prompter.answers = {Answer::Cancel, Answer::Ok};
    tournament().cutRound = 1;
    // Round 2 lies after the cut, so nothing is asked and the Cancel is left for the next call.
    EXPECT_EQ(enterResult(session(), {"2", "1"}, {"1", "0"}), Stored);
    EXPECT_EQ(enterResult(session(), {"1", "1"}, {"1", "0"}), Cancelled);
    // Round 1 now lies before the cut round instead of being it, which gives a different question.
    tournament().cutRound = 2;
    EXPECT_EQ(enterResult(session(), {"1", "1"}, {"1", "0"}), Stored);
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("not change the cut after round 1"), HasText("may change the cut")));
}

using ResultsFile = SessionTest;

TEST_F(ResultsFile, StoresTheValidRecordsAndListsTheOthers)
{
    open(TournamentBuilder(6).round({{1, 2}, {3, 4}, {5, 6}}).with([](Tournament &t) {
        t.player(1).status = PlayerStatus::droppedOutAfter(1);
    }));
    // Six records follow the heading. Fractions are cut off, so 2.9 is read as 2 and the round 1.9
    // as 1. There is no table 4, and the last record ends too early.
    directory.write("kvrmatch.dat", "\"k417x\",1.9\r3,2.9,1,0\r4,2,0,0\r1.5,2,2,0\r1,x,0,0\r2,2,1,1\r2,2");
    const ResultsReading reading = readResultsFile(session(), directory.path()).value();
    EXPECT_EQ(reading.storedCount, 1);
    EXPECT_THAT(reading.refusals,
                ElementsAre("Result error 4 2 0 0", "Result error 1 2 2 0", "Result error 1 x 0 0",
                            "Result error 2 2 1 1", "Record error"));
    EXPECT_EQ(tournament().round(1).matchAt(3)->result, MatchResult(2, 1, 0));
    EXPECT_TRUE(isSaved());
}

TEST_F(ResultsFile, NoLineShiftsTheRecordsAfterIt)
{
    struct Case {
        QByteArray contents;
        QString results;
        int refusals;
        Scoring scoring = Scoring::Points;
    };
    // A record is table and two scores, with drawn duels as a fourth field under SumOfRatios.
    // Fields may stand one to a line, but a line with several must hold whole records: if 1,6
    // borrowed the 3 from the next line, it would pass as 6-3 at table 1 and spoil the record for
    // table 3.
    const std::vector<Case> cases{
        {"\r\nK417,1\r\n\r\n1,6,3\r\n \t\r\n\r\n3,0,9\r\n\r\n", "63 - 09", 0},
        {"K417,1,1,6,3,3,0,9", "63 - 09", 0},
        {"K417\r1\r1\r6\r3\r3\r0\r9", "63 - 09", 0},
        {"K417\r1\r1\r2\r2\r0\r2\r2\r1\r0\r3\r1\r1\r1", "- 21 11", 1, Scoring::SumOfRatios},
        {"K417\r1\r1\r6\r1\r\r3\r0\r9\r", "- - 09", 1},
        {"K417,1\r1,6\r3,2,2,1\r3,0\r9", "- - -", 4},
        {"K417,1\r1,6\r3,0,9\r2,4,1", "- 41 09", 1},
        {"K417,1\r1,6,3,2\r3,0,9", "- - 09", 1},
        {"K417,1\r1,6\r3,0,9\r2", "- - 09", 2},
        {"K417,1\r1,\"6,3\r2,,1\r3,0,9", "- - 09", 2},
    };
    for (const Case &c : cases) {
        open(TournamentBuilder(6, c.scoring).round({{1, 2}, {3, 4}, {5, 6}}));
        directory.write(resultsFileName, c.contents);
        const ResultsReading reading = readResultsFile(session(), directory.path()).value();
        QStringList results;
        // A match without a result is shown as a dash, so a refused record can be told from a
        // stored 0-0.
        for (const Match &match : tournament().round(1).matches)
            results << (match.result ? QString("%1%2").arg(match.result->a).arg(match.result->b) : "-");
        EXPECT_EQ(results.join(' '), c.results) << &c - cases.data();
        EXPECT_EQ(reading.refusals.size(), c.refusals) << &c - cases.data();
    }
}

TEST_F(ResultsFile, RefusesAFileThatIsNotForThisRound)
{
    open(TournamentBuilder(4, Scoring::Points).round({{1, 2}, {3, 4}}));
    EXPECT_FALSE(readResultsFile(session(), directory.path()));
    // The record 1,6,3 would be valid, so only the heading can be the reason for refusing.
    for (const char *contents : {"K417", "K418,1\r1,6,3", "K417,2\r1,6,3"}) {
        directory.write(resultsFileName, contents);
        EXPECT_FALSE(readResultsFile(session(), directory.path()));
    }
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("not found"), HasText("Wrong identification"),
                                                  HasText("Wrong tournament"), HasText("Wrong round")));
    EXPECT_FALSE(tournament().currentRoundHasResults());
}

} // namespace

} // namespace tornivo
