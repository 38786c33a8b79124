/*
 * Prints certificates and checks their wording for ranking, playoff, semi-double and double
 * tournaments. Tests change the tournament between printouts, so the text must be built from its
 * present state and not from what an earlier printout found. A double needs its total standings
 * worked out before a certificate can be printed.
 */
#include "rounds/playoff_pairing.h"
#include "rounds/playoff_results.h"
#include "support/ranked_tournament.h"
#include "ui/window_test.h"

namespace tornivo {

namespace {

using testing::AllOf;

class Certificate : public WindowTest {
protected:
    /// Empty if nothing was printed.
    QString print(const QString &player)
    {
        // Old printouts go first so that index 0 belongs to this command. The No answers the "More
        // ?" that follows a player and ends the command after one.
        dialogs.printouts.clear();
        dialogs.inputs = {player};
        dialogs.answers = {Answer::No};
        choose(MenuItem::PrintCertificate);
        return dialogs.printouts.empty() ? QString() : dialogs.printouts[0].pages().at(0).join('\n');
    }
};

TEST_F(Certificate, ClosesByRankUntilThereIsAPlayoff)
{
    Tournament stored = withPoints({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    stored.player(1).status = PlayerStatus::droppedOutAfter(1);
    open(stored);
    EXPECT_EQ(print("1"), "");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("number"), HasText("did not complete"), "More ?"));
    EXPECT_EQ(print("11"), "");
    // Player 1 dropped out and is not ranked, so players 4, 9 and 10 are numbers 3, 8 and 9, and
    // their closing words go by that.
    EXPECT_THAT(print("4"), AllOf(HasText("Number 3 with 6 points"), HasText("outstanding")));
    EXPECT_THAT(print("9"), HasText("fine"));
    EXPECT_THAT(print("10"), HasText("See you"));

    PlayoffPairing(*desk().session()).pair(4);
    // The playoff takes players 2 to 5, and each match goes 2-1 to its first side. Player 5 thus
    // beats player 3 and loses to player 2, while player 4, "outstanding" by rank, now closes with
    // "fine".
    for (const int match : {1, 2, 3, 4})
        enterPlayoffResult(*desk().session(), match, 2, 1);
    EXPECT_THAT(print("5"), AllOf(HasText("Lost 1-2 against Player 2\n"),
                                  HasText("Won  2-1 against Player 3\n"), HasText("outstanding")));
    EXPECT_THAT(print("4"), HasText("fine"));
    EXPECT_THAT(print("6"), AllOf(HasText("playoff with 4 players"), HasText("See you")));

    desk().setLanguage(Language::Danish);
    EXPECT_THAT(print("5"), AllOf(HasText(" Tabt   1-2 mod"), HasText(" Vundet 2-1 mod")));
}

TEST_F(Certificate, ShowsCarriedPointsHalfPointsAndByes)
{
    open(TournamentBuilder(3)
             .with([](Tournament &t) {
                 t.semiDouble = true;
                 t.player(1).rating = t.player(3).rating = 4;
                 t.player(2).rating = 0;
                 t.settings.matchDrawPoints = 0.5;
             })
             .rounds(1)
             .round({{1, 2, {{1, 1}}}}, {3}));
    // Player 1 carries 4 and gets 0.5 for the draw, 4.50 in all. Player 3 also carries 4 but has a
    // bye, and so ranks ahead.
    EXPECT_THAT(print("1"),
                AllOf(HasText("   Semi-Double Tournament rounds with 3 enrolled"),
                      HasText("   Points Carried: 4\n   Total Ranking: Number 2 with 4.50 points"),
                      HasText(" 0.5-0.5 against Player 2\n")));
    EXPECT_THAT(print("3"), HasText("   3    Bye\n"));
}

TEST_F(Certificate, CoversBothHalvesOfADoubleAsTheyNowStand)
{
    Tournament first = withPoints({6, 3, 0, 0});
    Tournament second = withPoints({0, 6, 0, 0});
    joinAsDouble(first, second);
    directory.put(first);
    open(second);
    EXPECT_EQ(print("1"), "");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("number"), HasText("totals not found"), "More ?"));

    choose(MenuItem::ViewTotalStandings);
    EXPECT_EQ(control<Grid>("grid")->table().rows.at(0).record, 2);
    // The totals viewed above put player 2 ahead with 3 + 6 = 9 against 6 + 0. Four points for
    // player 1 make 6 + 4 = 10, which the certificate must use without the standings being viewed
    // again.
    tournament().round(1).setSchedule(1, {2, 4});
    EXPECT_THAT(print("1"),
                AllOf(HasText("double tournament of 2 rounds with 4 enrolled"),
                      HasText("total ranking: Number 1 with 10 points"),
                      HasText(" 6-3  against Player 2\n                   4-6  against Player 2\n")));

    // With one more value on its first line, tournament 1's schedule is left out rather than read askew.
    QByteArray schedule = directory.read("J100skem.dat");
    directory.write("J100skem.dat", schedule.insert(schedule.indexOf('\r'), ",0"));
    EXPECT_THAT(print("1"), HasText(":\n\n                   4-6  against Player 2\n"));
}

} // namespace

} // namespace tornivo
