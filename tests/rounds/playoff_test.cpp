/*
 * Checks the playoff from seeding to the last match through a session whose directory, disk space
 * and answers are under the test's control. PlayoffPairing seeds the players and saves the
 * bracket, enterPlayoffResult fills in games and moves players on, and the tests read the bracket
 * back from the store to see what was really saved. Answers are scripted before the call that asks
 * for them, and the texts shown are collected until takeTexts is called.
 */
#include "reports/playoff_reports.h"
#include "rounds/playoff_pairing.h"
#include "rounds/playoff_results.h"
#include "store/playoff_file.h"
#include "support/ranked_tournament.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

class Playoff : public SessionTest {
protected:
    // Reads the saved state, not the one in memory. A pairing must have been saved before, as the
    // result is dereferenced unchecked.
    PlayoffBracket bracket() { return *loadPlayoffBracket(session().store(), tournament().playerCount()); }
    PlayoffEntry enter(int match, int a, int b) { return enterPlayoffResult(session(), match, a, b); }
    // The points fall with the player number, so seed and player number are the same.
    void pairEight() { PlayoffPairing(open(withPoints({8, 7, 6, 5, 4, 3, 2, 1}))).pair(8); }
};

TEST_F(Playoff, SeedsTheActivePlayersAndWritesBothFiles)
{
    open(withPoints({9, 8, 7, 6, 5, 4})).tournament().player(1).status = PlayerStatus::droppedOutAfter(1);
    PlayoffPairing pairing(session());
    // 5 is refused without a text, while 8 is refused with one, because only five of the six
    // players are still active.
    EXPECT_FALSE(pairing.pair(5));
    EXPECT_FALSE(pairing.pair(8));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre("Less than 8 active players left"));
    EXPECT_FALSE(directory.exists("K417elim.dat"));

    ASSERT_TRUE(pairing.pair(4));
    EXPECT_TRUE(directory.read("kvrsepo.dat").startsWith("\"By standings\"\r\n\"1\",\"2\",\"Player 2\"\r\n"));
    // The arguments are places in the bracket, counted from 0, not seeds. The places hold seeds 1,
    // 4, 3, 2, so this exchanges seeds 4 and 2 and brings the list into the order 1, 2, 3, 4.
    pairing.swap(1, 3);
    EXPECT_TRUE(directory.read("kvrsepo.dat").endsWith("\r\n3,4,\"Player 4\"\r\n4,5,\"Player 5\"\r\n"));
    enter(1, 2, 1);
    // With line ends turned into spaces the whole file compares as one row, which ends in 10 + 144
    // = 154 zeros.
    EXPECT_EQ(directory.read("K417elim.dat").replace("\r\n", " "),
              "4 1 2 2 3 2 0 0 0 0 0 0 0 0 3 1 0 0 0 0 0 0 0 0 0 2 4 0 4 3 0 0 0 0 0 0 0 0 5 "
                  + QByteArray("0 ").repeated(10 + 12 * 12));
}

TEST_F(Playoff, AsksBeforeAProvisionalPairingAndBeforeASecondOne)
{
    EXPECT_FALSE(mayPairPlayoff(open(TournamentBuilder(4))));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre("No rounds completed yet"));

    open(TournamentBuilder(4).play(1)).tournament().partnerCode = "J100";
    PlayoffPairing(session()).pair(4);
    // The first Cancel ends the first call. The second call gets Ok for the provisional pairing
    // and Cancel for the erasing; its text about tournament 1 takes no answer.
    prompter.answers = {Answer::Cancel, Answer::Ok, Answer::Cancel};
    EXPECT_FALSE(mayPairPlayoff(session()));
    EXPECT_FALSE(mayPairPlayoff(session()));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("provisional"), HasText("provisional"),
                                                  HasText("tournament 1"), HasText("will be erased")));
}

TEST_F(Playoff, ASwapThatIsRefusedOrCannotBeSavedIsNotMade)
{
    PlayoffPairing pairing(open(withPoints({4, 3, 2, 1})));
    pairing.pair(4);
    const PlayoffSeeding paired = pairing.seeding();
    // No write succeeds from here until the reset, so the swap is refused by the disk; the next
    // one is refused for want of rounds.
    directory.disk.stepsLeft = 0;
    pairing.swap(0, 2);
    directory.disk.stepsLeft.reset();
    tournament().drawnRounds.clear();
    pairing.swap(0, 2);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("No space"), "No rounds completed yet"));
    EXPECT_EQ(pairing.seeding(), paired);
    EXPECT_EQ(bracket().rounds[0][0], (PlayoffMatch{1, 1, 4}));
}

TEST_F(Playoff, BothWinnersQualifyOnRequest)
{
    Tournament first = withPoints({8, 7, 6, 6, 9, 0, 0, 0});
    Tournament second = withPoints({8, 7, 6, 5, 1, 9, 0, 0});
    joinAsDouble(first, second);
    directory.put(first);
    PlayoffPairing pairing(open(second));
    // Together 1 to 6 have 16, 14, 12, 11, 10 and 9 points. Without the request the first four
    // qualify. With it 5 and 6, who won one tournament each, replace 3 and 4 and become seeds 3
    // and 4.
    prompter.answers = {Answer::No, Answer::Yes};
    pairing.pair(4);
    EXPECT_EQ(pairing.seeding(), (PlayoffSeeding{{{1, 1}, {4, 4}, {3, 3}, {2, 2}}}));
    pairing.pair(4);
    EXPECT_EQ(pairing.seeding(), (PlayoffSeeding{{{1, 1}, {4, 6}, {3, 5}, {2, 2}}}));

    // Spoils the partner's file, without which the joint standings cannot be made.
    directory.write("J100slut.dat", "x");
    prompter.takeTexts();
    EXPECT_FALSE(pairing.pair(4));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("J100 not found"), HasText("Less than 4")));
}

TEST_F(Playoff, AnEarlierPairingIsPrintedFromTheTournamentsOwnFile)
{
    PlayoffPairing earlier(open(withPoints({1, 2, 3, 4})));
    EXPECT_FALSE(earlier.seedingToPrint());
    earlier.pair(4);
    earlier.swap(0, 2);
    // Leaves only the heading in the shared file, so a seeding taken from there would be empty.
    directory.write("kvrsepo.dat", "\"By standings\"\r\n");
    EXPECT_EQ(PlayoffPairing(session()).seedingToPrint(), earlier.seeding());
}

TEST_F(Playoff, AProvisionalPairingStaysSoWhenTheRoundsEnd)
{
    PlayoffPairing pairing(open(TournamentBuilder(4).play(1)));
    pairing.pair(4);
    EXPECT_EQ(nextPlayoffStep(session()), PlayoffStep::None);
    // Makes the one round played the last one, without touching the provisional pairing.
    tournament().settings.rounds = 1;
    EXPECT_FALSE(pairing.mayEnterResults());
    pairing.finish();
    EXPECT_EQ(nextPlayoffStep(session()), PlayoffStep::Pairing);
}

TEST_F(Playoff, ASwapAsksBeforeItErasesResults)
{
    PlayoffPairing pairing(open(withPoints({4, 3, 2, 1})));
    pairing.pair(4);
    enter(1, 2, 0);
    const PlayoffBracket played = bracket();
    // Cancel must leave the result in place; Ok makes the swap and clears the games, so seeds 3
    // and 4 start afresh.
    prompter.answers = {Answer::Cancel, Answer::Ok};
    pairing.swap(0, 2);
    EXPECT_EQ(bracket(), played);
    pairing.swap(0, 2);
    EXPECT_EQ(bracket().rounds[0][0], (PlayoffMatch{1, 3, 4}));
}

TEST_F(Playoff, WinnersKeepTheirPlacesAndAChangeClearsWhatFollowedFromIt)
{
    pairEight();
    enter(4, 0, 2);
    enter(2, 1, 2);
    // Match 5 still lacks the winner of match 1, so this result is not taken.
    enter(5, 2, 0);
    EXPECT_THAT(bracket().rounds[1], ElementsAre(PlayoffMatch{5, 0, 4}, PlayoffMatch{6, 0, 2}));
    // The feeding matches come before those they feed: 1 before 5, 3 before 6, and both 5 and 6
    // before 7. The losers of 5 and 6 meet in match 8.
    for (const int match : {1, 3, 6, 5, 7})
        enter(match, 2, 0);
    enter(8, 9, 9);
    const std::vector<PlayoffMatch> last{{7, 1, 3, 2, 0}, {8, 4, 2, 9, 9}};
    EXPECT_EQ(bracket().rounds[2], last);

    prompter.answers = {Answer::Cancel, Answer::Ok, Answer::Ok};
    EXPECT_EQ(enter(1, 0, 2), PlayoffEntry::Declined);
    // Player 1 still wins, so the later matches stay as they are.
    enter(1, 2, 1);
    EXPECT_EQ(bracket().rounds[2], last);
    // Now 8 goes on instead of 1. Match 5 loses its games and 7 and 8 lose the player that came
    // from it, while match 6 and the players from it stay.
    enter(1, 0, 2);
    EXPECT_THAT(bracket().rounds[1], ElementsAre(PlayoffMatch{5, 8, 4}, PlayoffMatch{6, 3, 2, 2, 0}));
    EXPECT_THAT(bracket().rounds[2], ElementsAre(PlayoffMatch{7, 0, 3}, PlayoffMatch{8, 0, 2}));
}

TEST_F(Playoff, RefusedResultsChangeNothing)
{
    pairEight();
    const PlayoffBracket paired = bracket();
    EXPECT_EQ(enter(17, 2, 0), PlayoffEntry::BadMatch);
    // The first two pairs have no winner, the others a number of games out of range.
    for (const auto &[a, b] : {std::pair(0, 0), {1, 1}, {9, 0}, {2, 9}})
        EXPECT_EQ(enter(1, a, b), PlayoffEntry::BadGames);
    directory.disk.stepsLeft = 0;
    EXPECT_EQ(enter(1, 2, 0), PlayoffEntry::Failed);
    directory.disk.stepsLeft.reset();
    // One more round than was played makes the tournament unfinished again.
    tournament().settings.rounds = 2;
    EXPECT_EQ(enter(1, 2, 0), PlayoffEntry::Failed);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("No space"), HasText("not completed")));
    EXPECT_EQ(bracket(), paired);
}

TEST_F(Playoff, TheStrokesOfTheDrawingJoinUp)
{
    PlayoffPairing pairing(open(TournamentBuilder(16).play(1)));
    pairing.pair(16);
    QStringList strokes;
    // Skips the 16 lines above the bracket and the 37 columns left of the strokes. Page 0 shows
    // eight of the 16 places, three lines apart, which makes 22 lines.
    for (const QString &line : bracketPrintout(context(), pairing.seeding(), true).pages().at(0).mid(16))
        strokes << line.mid(37);
    // The added line end matches the one that follows the opening bracket of the raw string.
    EXPECT_EQ('\n' + strokes.join('\n'), R"(
________
        |
        |--------
________|        |
                 |
                 |--------
________         |        |
        |        |        |
        |--------         |
________|                 |
                          |
                          |--------
________                  |
        |                 |
        |--------         |
________|        |        |
                 |        |
                 |--------
________         |
        |        |
        |--------
________|
)");
}

} // namespace

} // namespace tornivo
