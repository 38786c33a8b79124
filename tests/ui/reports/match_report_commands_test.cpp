/*
 * Tests printing, copying and saving the sanctioned match report. The fixture opens a tournament
 * with one finished round and an accepted event id, so a test starts where the commands go ahead.
 */
#include "ui/window_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tornivo {

namespace {

class MatchReportCommands : public WindowTest {
protected:
    MatchReportCommands()
    {
        open(TournamentBuilder(4).round({{1, 2, {{2, 0, 0}}}, {3, 4, {{2, 0, 0}}}}).with([](Tournament &t) {
            t.settings.sanctioned = true;
            t.settings.eventId = "E17";
        }));
    }
};

TEST_F(MatchReportCommands, AsksForTheLayoutUntilItIsOneOrThree)
{
    // The first command turns down 2 and 1.5 and prints on 3; the second ends at the empty answer,
    // which leaves one printout.
    dialogs.inputs = {"2", "1.5", "3", ""};
    choose(MenuItem::PrintSanctionedReport);
    choose(MenuItem::PrintSanctionedReport);
    EXPECT_EQ(dialogs.printouts.size(), 1U);
}

TEST_F(MatchReportCommands, CopiesCellsUnderTheirHeadings)
{
    choose(MenuItem::ViewSanctionedReport);
    control<Grid>("grid")->selectRange({0, 0, 4, 5});
    choose(MenuItem::CopyToClipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Round Winner Loser\r\n\r\n 1    10003    10004\r\n");
}

TEST_F(MatchReportCommands, TheOpenWindowChecksAgainAndACancelIsSilent)
{
    choose(MenuItem::SaveSanctionedFiles);
    // The empty path cancels a file dialog, and the last check shows that no message came of it.
    dialogs.paths = {directory.path("report"), ""};
    click("make");
    EXPECT_TRUE(directory.exists("report"));
    // The window was opened with an accepted id, so the button has to check it again at the click.
    tournament().settings.eventId = "E1";
    click("make");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::EventIdMissing]));
}

} // namespace

} // namespace tornivo
