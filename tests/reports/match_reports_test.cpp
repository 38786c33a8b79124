/*
 * Checks the sanctioned files, the ranking file and the sanctioned report, which draw on the same
 * results. The fixture opens six players with one completed round and one in progress, and writes
 * the playoff to K417elim.dat, where the two exports find it; the report tests pass the bracket in
 * directly. The files and printouts leave out the round in progress, and the table view shows it.
 */
#include "reports/ranking_file.h"

#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "store/playoff_file.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

class MatchReports : public SessionTest {
protected:
    /// A completed round with a win for each side and a 0-0, a round in progress, and a playoff.
    MatchReports()
    {
        open(TournamentBuilder(6)
                 .round({{1, 2, {{2, 1, 0}}}, {3, 4, {{0, 2, 0}}}, {5, 6, {{0, 0, 0}}}})
                 .round({{1, 4, {{2, 0, 0}}}, {2, 5, {}}, {3, 6, {}}}));
        tournament().settings.sanctioned = tournament().settings.ratingAdjusting = true;
        // In the file names the slash becomes an underscore, as in TRP_.._E1, which keeps the
        // files in the directory; the contents keep the id as it is.
        tournament().settings.eventId = "../E1";
        // An entry gives the match, its two players and their scores: in {2, 3, 4, 1, 2} player 4
        // beats player 3. The second round, at 0-0 and 9-9, has no winner and yields no lines.
        playoff.rounds = {{{1, 1, 2, 2, 0}, {2, 3, 4, 1, 2}}, {{3, 1, 4, 0, 0}, {4, 2, 3, 9, 9}}};
        directory.write("K417elim.dat", playoffBracketBytes(playoff));
    }

    void saveFiles()
    {
        saveSanctionedFiles(session(), [](const QString &proposed) { return proposed; });
    }

    void exportRanking()
    {
        prompter.answers = {Answer::Ok};
        exportRankingFile(session());
    }

    PlayoffBracket playoff;
};

TEST_F(MatchReports, SanctionedFilesHoldCompletedRoundsPlayoffAndEveryPlayer)
{
    tournament().player(2).status = PlayerStatus::droppedOutAfter(1);
    tournament().player(3).status = PlayerStatus::missedCut();
    tournament().player(5).status = PlayerStatus::deleted();
    saveFiles();
    // Winners come first, so 3 against 4 is written as 10004, 10003, and a draw has X. The playoff
    // follows the one completed round as round 2, and 3 plus 2 results make the 5 reported.
    EXPECT_EQ(directory.read("TRP_.._E1"), "\"../E1\"\r\n"
                                           "1,\"10001\",\"10002\",\" \"\r\n"
                                           "1,\"10004\",\"10003\",\" \"\r\n"
                                           "1,\"10005\",\"10006\",\"X\"\r\n"
                                           "2,\"10001\",\"10002\",\" \"\r\n"
                                           "2,\"10004\",\"10003\",\" \"\r\n");
    EXPECT_EQ(directory.read("MAL_.._E1"), "\"../E1\"\r\n"
                                           "1,\"Player 1\",\"10001\",0,\" \"\r\n"
                                           "2,\"Player 2\",\"10002\",0,\"Dropped Out round 1\"\r\n"
                                           "3,\"Player 3\",\"10003\",0,\"Missed the cut\"\r\n"
                                           "4,\"Player 4\",\"10004\",0,\" \"\r\n"
                                           "5,\"Player 5\",\"10005\",0,\"Deleted\"\r\n"
                                           "6,\"Player 6\",\"10006\",0,\" \"\r\n");
    EXPECT_THAT(prompter.takeTexts(), ElementsAre("The files are ready\n5 match results were saved"));
}

TEST_F(MatchReports, RankingFileCountsTheIdsItCannotUse)
{
    tournament().player(1).rankingId = 77;
    tournament().player(2).memberNumber = "1234";
    tournament().player(3).memberNumber = "TEMP1";
    tournament().player(5).memberNumber = tournament().player(6).memberNumber = "12";
    exportRanking();
    // Player 1 appears by ranking id 77, not by member number. TEMP1 becomes 999999, and so does
    // 1234 in the playoff line, though not in round 1. Players 5 and 6, who share number 12, get
    // no line.
    EXPECT_EQ(directory.read("RKVRK417.dat"), "\"20260314\"\r\n"
                                              "77,\"1234\",1,2,\" \"\r\n"
                                              "\"10004\",999999,4,3,\" \"\r\n"
                                              "77,999999,1,2,\" \"\r\n"
                                              "\"10004\",999999,4,3,\" \"\r\n");
    EXPECT_THAT(prompter.takeTexts().last(), HasText("directory.\n\n4 transaction"));
}

TEST_F(MatchReports, RankingFileNeedsConsentAndRatingsButNoPlayoff)
{
    prompter.answers = {Answer::Cancel};
    exportRankingFile(session());
    tournament().settings.ratingAdjusting = false;
    // Without rating adjustment the export stops before asking, so it needs no answer.
    exportRankingFile(session());
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("make the file now?"), texts[Msg::NotRatingAdjusting]));
    EXPECT_FALSE(directory.exists("RKVRK417.dat"));

    tournament().settings.ratingAdjusting = true;
    ASSERT_TRUE(directory.disk.remove(directory.path("K417elim.dat")));
    exportRanking();
    EXPECT_TRUE(directory.read("RKVRK417.dat").endsWith("\"10005\",\"10006\",5,6,\"X\"\r\n"));
}

TEST_F(MatchReports, AnUnreadablePlayoffOrAFullDiskIsNeverReportedAsSaved)
{
    // The full disk comes first because the second pass overwrites the playoff file, which has to
    // be readable until then.
    for (const bool diskIsFull : {true, false}) {
        directory.disk.stepsLeft = diskIsFull ? std::optional(0) : std::nullopt;
        if (!diskIsFull)
            directory.write("K417elim.dat", "4\r\n");
        // Taken after the bad playoff is written, so that only the exports can make a difference.
        const auto before = directory.files();
        saveFiles();
        EXPECT_THAT(prompter.takeTexts(), ElementsAre("Drive not ready"));
        exportRanking();
        EXPECT_THAT(prompter.takeTexts(), ElementsAre(testing::_, HasText(".dat")));
        EXPECT_EQ(directory.files(), before);
    }
}

TEST_F(MatchReports, TheViewIncludesTheRoundInProgress)
{
    QStringList rows;
    for (const TableRow &row : sanctionedReportTable(context(), reportedMatches(playoff)).rows)
        rows << row.cells.join(' ').simplified();
    // Blank cells fall away in simplified(). Round 2 has only the match with a result, and the
    // playoff carries the number 2 as well.
    EXPECT_THAT(rows, ElementsAre("1 10001 10002 10004 10003 10005 10006 X", "", "2 10001 10004", "",
                                  "2 10001 10002 10004 10003"));
}

TEST_F(MatchReports, PrintedLayoutsKeepLongMemberNumbersApart)
{
    tournament().player(2).memberNumber = "12345678";
    const Printout three =
        sanctionedReportPrintout(context(), reportedMatches(playoff), ReportLayout::ThreeColumns);
    ASSERT_EQ(three.pages().size(), 1U);
    // Eight digits must still leave a space before them. The playoff is labelled P/O here.
    EXPECT_THAT(three.pages()[0].mid(7),
                ElementsAre("  1    10001 12345678       10004  10003       10005  10006   X  ", "", "",
                            "P/O    10001 12345678       10004  10003      "));

    const Printout one =
        sanctionedReportPrintout(context(), reportedMatches(playoff), ReportLayout::OneColumn);
    ASSERT_EQ(one.pages().size(), 2U);
    // In this layout a match has a line to itself: index 9 is the third below seven heading lines.
    // The playoff starts a new page.
    EXPECT_EQ(one.pages()[0][9], "                 1       10005    10006   X  ");
    EXPECT_EQ(one.pages()[1][7], "             Playoff     10001 12345678");
}

} // namespace

} // namespace tornivo
