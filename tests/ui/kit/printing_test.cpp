/*
 * Prints reports to PDF files in the test's directory and reads them back with the pdftotext
 * program, which has to be installed. What lies on the sheets is compared with the pages that the
 * printout itself gives for the same number of lines. The last tests look at the division into
 * pages alone, without a printer.
 */
#include "ui/kit/printing.h"

#include "reports/match_program.h"
#include "reports/progress_report.h"
#include "reports/standings_printout.h"
#include "support/session_test.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <ranges>

namespace tornivo {
namespace {

class PrintingTest : public SessionTest {
protected:
    // Gives nothing on success and the error otherwise, as printPages does.
    std::optional<QString> print(const Printout &printout, const QString &file)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(directory.path(file));
        return printPages(printer, defaultPrinterFont(), printout);
    }

    /// The text that lies within each sheet.
    QStringList sheetsOf(const QString &file)
    {
        QProcess reader;
        // With "-" as its output file the program writes to standard output, which is read once it
        // has ended.
        reader.start("pdftotext", {"-layout", "-enc", "UTF-8", directory.path(file), "-"});
        EXPECT_TRUE(reader.waitForFinished());
        // A form feed ends each sheet, so the empty piece after the last one is skipped.
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }

    /// The lines under the heading and the title lines, which begin every page alike but for its number.
    static QStringList bodiesOf(const std::vector<QStringList> &pages)
    {
        EXPECT_GT(pages.size(), 1U);
        qsizetype head = 0;
        while (head == 1 || pages[0].value(head) == pages[1].value(head))
            ++head;
        QStringList bodies;
        for (const QStringList &page : pages)
            bodies += page.mid(head);
        return bodies;
    }

    /// The width of a character of the first word in the file, in points.
    double pitchOf(const QString &file)
    {
        QProcess reader;
        reader.start("pdftotext", {"-bbox", "-l", "1", directory.path(file), "-"});
        EXPECT_TRUE(reader.waitForFinished());
        const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
        const QRegularExpressionMatch word =
            QRegularExpression(
                R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]+)<)re")
                .match(boxes);
        EXPECT_TRUE(word.hasMatch());
        const double width = word.captured(2).toDouble() - word.captured(1).toDouble();
        // Rounding to a tenth evens out small differences in the file: a word of 6 characters that
        // is 36.1 points wide gives 6.0.
        return std::round(10 * width / static_cast<double>(word.captured(3).size())) / 10;
    }
};

TEST_F(PrintingTest, EachPageFillsOneSheetUnderItsHeadingAndLosesNothingWhateverThePaperAndTheFont)
{
    // With 120 players the reports take several pages, which bodiesOf() needs.
    open(TournamentBuilder(120)
             .with([](Tournament &t) {
                 t.player(1).name = "Søren Müller-Lefèvre";
                 for (PlayerRecord &player : t.players | std::views::drop(1))
                     player.name =
                         QString("Name %1").arg(player.number, 3, 10, QChar('0')).leftJustified(23, 'x');
             })
             .play(1));
    const Printout progress = progressReport(context(), ProgressOrder::ByNumber);
    // The tallest pages of all, which a sheet holds whole in the usual font.
    const Printout standings = standingsPrintout(context(), StandingsScope::Current, true);
    // With long names, an entry takes two or three lines.
    const Printout program = matchProgramByPlayerPrintout(context(), 1);
    struct Case {
        // Held by reference, so that the address below tells which printout a case uses.
        const Printout &printout;
        QPageSize::PageSizeId paper;
        int pointSize;
        bool isInUsualFont;
    };
    // Both paper sizes are tried in the usual font, and 72 points stands for a sheet that holds
    // very few lines.
    for (const auto &[printout, paper, pointSize, isInUsualFont] :
         {Case{program, QPageSize::Letter, 10, true}, Case{program, QPageSize::A4, 10, true},
          Case{standings, QPageSize::Letter, 10, true}, Case{progress, QPageSize::Letter, 72, false}}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(directory.path("printout.pdf"));
        printer.setPageSize(paper);
        QFont font = defaultPrinterFont();
        font.setPointSize(pointSize);
        ASSERT_EQ(printPages(printer, font, printout), std::nullopt);

        // Asks for the lines that fit with this printer and font, and divides the printout again
        // by that number to know what each sheet should hold.
        const int lines = linesPerSheet(printer, font, printout);
        const std::vector<QStringList> pages = printout.pages(lines);
        if (isInUsualFont) {
            EXPECT_EQ(pitchOf("printout.pdf"), 6) << "points";
            if (&printout == &standings) {
                EXPECT_EQ(pages, printout.pages());
            }
        }
        const QStringList sheets = sheetsOf("printout.pdf");
        ASSERT_EQ(sheets.size(), std::ssize(pages)) << lines;
        for (int i = 0; i < sheets.size(); ++i) {
            EXPECT_LE(pages[i].size(), lines);
            EXPECT_THAT(pages[i].at(1), HasText(" Page  " + QString::number(i + 1)));
            // Spaces and line breaks are taken out on both sides, because the reader lays out
            // blanks in its own way. The characters and their order have to agree.
            EXPECT_EQ(sheets[i].simplified().remove(' '), pages[i].join(' ').remove(' ')) << i;
        }
        // However the pages are divided, the entries in sequence have to be the same, with none
        // lost or repeated at a page break.
        EXPECT_EQ(bodiesOf(pages), bodiesOf(printout.pages()));
    }
}

TEST_F(PrintingTest, AFileThatCannotBeWrittenIsReported)
{
    // The folder does not exist, so the file cannot be created.
    EXPECT_NE(print({{{"line"}}}, "missing/report.pdf"), std::nullopt);
}

TEST_F(PrintingTest, APageEndsBeforeAnEntryThatWouldPassTheFootOfItsSheet)
{
    open(TournamentBuilder(2));
    PrintoutBuilder builder(context(), PageHeading::Dated, {"Title"});
    for (const QString entry : {"1", "2", "3"})
        builder.addCounted(entry + "\n goes on");
    const Printout printout = builder.finish();
    const std::vector<QStringList> pages = printout.pages(9);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0].mid(pageHeadingLineCount), (QStringList{"Title", "1", " goes on", "2", " goes on"}));
    EXPECT_EQ(pages[1].mid(pageHeadingLineCount), (QStringList{"Title", "3", " goes on"}));
    EXPECT_THAT(pages[1].at(1), HasText(" Page  2"));
    EXPECT_EQ(printout.pages(10).size(), 1U);
}

TEST_F(PrintingTest, AFullLastPageIsNotFollowedByAnEmptyOne)
{
    open(TournamentBuilder(2));
    PrintoutBuilder printout(context(), PageHeading::Dated, {"Title"});
    // Adds linesPerPage + 1 lines, which still fit on one page. Only the line added after that may
    // begin a second page.
    for (int i = 0; i <= linesPerPage; ++i)
        printout.addCounted("line");
    EXPECT_EQ(printout.finish().pages().size(), 1U);
    // The builder keeps its lines after finish(), so the same printout can be continued.
    printout.addCounted("last");
    EXPECT_THAT(printout.finish().pages().at(1), ElementsAre("", HasText(" Page  2"), "", "Title", "last"));
}

} // namespace
} // namespace tornivo
