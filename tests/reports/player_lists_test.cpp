/*
 * Checks the lists of enrolled and pre-registered players: whom each one keeps, their order, the
 * status wording and the page layout. Each test opens its own tournament, since there is no shared
 * setup, and compares cells or record numbers of a table, or lines of a printout.
 */
#include "reports/player_lists.h"

#include "support/session_test.h"

namespace tornivo {
namespace {

using PlayerListsTest = SessionTest;

// Record numbers tell which player a row stands for, so an order can be checked without comparing
// cells.
std::vector<int> recordsOf(const Table &table)
{
    std::vector<int> records;
    for (const TableRow &row : table.rows)
        records.push_back(row.record);
    return records;
}

TEST_F(PlayerListsTest, SortedListsLeaveOutTheDeletedAndKeepEqualsInNumberOrder)
{
    open(TournamentBuilder(4).with([](Tournament &t) {
        t.player(2).status = PlayerStatus::deleted();
        // By character code é would follow P; the list by name must still put it first.
        t.player(3).name = "émile";
        t.player(4).rating = 1700;
    }));
    EXPECT_THAT(recordsOf(playerListByName(context())), ElementsAre(3, 1, 4));
    // The 1700 comes first; players 1 and 3 have equal ratings and stay in number order.
    EXPECT_THAT(recordsOf(playerListByRating(context())), ElementsAre(4, 1, 3));
    EXPECT_EQ(masterList(context()).rows.at(1).cells.last(), "Deleted");
}

TEST_F(PlayerListsTest, TheListsDifferOnAPlayerWhoLeftAfterTheLastRound)
{
    open(TournamentBuilder(1).with(
        [](Tournament &t) { t.player(1).status = PlayerStatus::droppedOutAfter(8); }));
    // One status is worded in two ways: Removed in the master table and the printed list by name,
    // Drop-out / 8 in both printed master lists.
    EXPECT_EQ(masterList(context()).rows.at(0).cells.last(), "Removed");
    EXPECT_EQ(playerListByNamePrintout(context()).pages().at(0).last(),
              "   1   Player 1                      10001             Removed");
    EXPECT_EQ(masterListPrintout(context()).pages().at(0).last(),
              "   1   Player 1                     10001             Drop-out / 8");
    EXPECT_EQ(sanctionedMasterListPrintout(context()).pages().at(0).last(),
              "              1 Player 1                       10001      Drop-out / 8");
}

TEST_F(PlayerListsTest, EachListFillsItsFirstPageWithItsOwnNumberOfLines)
{
    constexpr int linesAbove = 7;
    // 52 entries are more than the longest first page takes, so all three pages are full.
    open(TournamentBuilder(52).with([](Tournament &t) { t.preRegistrations.assign(52, {.name = "Late"}); }));
    EXPECT_EQ(masterListPrintout(context()).pages().at(0).size(), linesAbove + 50);
    EXPECT_EQ(playerListByNamePrintout(context()).pages().at(0).size(), linesAbove + 51);
    EXPECT_EQ(preRegistrationListPrintout(context()).pages().at(0).size(), linesAbove + 44);
}

TEST_F(PlayerListsTest, ASemiDoubleListsThePointsCarriedInPlaceOfTheRating)
{
    open(TournamentBuilder(1).with([](Tournament &t) {
        t.semiDouble = t.settings.ratingAdjusting = true;
        t.player(1).rating = 12;
        t.preRegistrations = {{"Zed", 9, 0, "555", 2}, {"Anne", 3, 0, "77", 0}};
    }));
    EXPECT_THAT(playerListByRatingPrintout(context()).pages().at(0).mid(3),
                ElementsAre("Players by Points Carried", "",
                            "Number Name                         Member  Carry Byes", "",
                            "   1   Player 1                      10001    12"));
    EXPECT_THAT(preRegistrationListPrintout(context()).pages().at(0).mid(5),
                ElementsAre("        Name                     DCI-Number  Carry Byes", "",
                            "        Anne                            77       3  0",
                            "        Zed                            555       9  2"));
    const Table preRegistered = preRegistrationList(context());
    EXPECT_THAT(preRegistered.headings.at(0), ElementsAre("", "Name", "Carried", "", "Byes"));
    // Record numbers count from 1 in the stored order, so Anne, listed first, is 2 and Zed is 1.
    EXPECT_THAT(recordsOf(preRegistered), ElementsAre(2, 1));
}

TEST_F(PlayerListsTest, AwardedByesAreListedFewestFirstAndNotForTheDeleted)
{
    open(TournamentBuilder(3).with([](Tournament &t) {
        t.player(3).awardedByes = 1;
        t.player(3).status = PlayerStatus::deleted();
    }));
    // Player 3 has the only bye but is deleted, so there is nothing to list.
    EXPECT_FALSE(mayListAwardedByes(session()));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(" None"));

    tournament().player(1).awardedByes = 2;
    tournament().player(2).awardedByes = 1;
    // Player 2 with one bye precedes player 1 with two. The figure in brackets is the player's
    // number, not the byes.
    EXPECT_THAT(awardedByesPrintout(context()).pages().at(0).mid(6),
                ElementsAre("", "     Enrolled players", "     ----------------", "",
                            "     1    10002 Player 2                (2)",
                            "     2    10001 Player 1                (1)"));
}

} // namespace
} // namespace tornivo
