#include "ui/kit/printing.h"

#include "reports/progress_report.h"
#include "support/session_test.h"

#include <QPrinter>
#include <QProcess>

namespace tornivo {
namespace {

class PrintingTest : public SessionTest {
protected:
    std::optional<QString> print(const Printout &printout, const QString &file,
                                 QPageSize::PageSizeId paper = QPageSize::A4, int pointSize = 10)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(directory.path(file));
        printer.setPageSize(paper);
        QFont font = defaultPrinterFont();
        font.setPointSize(pointSize);
        return printPages(printer, font, printout);
    }

    /// The text that lies within each sheet.
    QStringList sheetsOf(const QString &file)
    {
        QProcess reader;
        reader.start("pdftotext", {"-layout", "-enc", "UTF-8", directory.path(file), "-"});
        EXPECT_TRUE(reader.waitForFinished());
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }
};

TEST_F(PrintingTest, EachPageFillsOneSheetAndLosesNothingWhateverThePaperAndTheFont)
{
    open(
        TournamentBuilder(16).with([](Tournament &t) { t.player(1).name = "Søren Müller-Lefèvre"; }).play(8));
    const Printout report = progressReport(context(), ProgressOrder::ByNumber);
    for (const auto &[paper, pointSize] :
         {std::pair(QPageSize::A4, 10), {QPageSize::Letter, 10}, {QPageSize::Letter, 72}}) {
        ASSERT_EQ(print(report, "report.pdf", paper, pointSize), std::nullopt);
        const QStringList sheets = sheetsOf("report.pdf");
        ASSERT_EQ(sheets.size(), std::ssize(report.pages));
        for (int i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(sheets[i].simplified().remove(' '), report.pages[i].join(' ').remove(' ')) << pointSize;
    }
}

TEST_F(PrintingTest, AFileThatCannotBeWrittenIsReported)
{
    EXPECT_NE(print({{{"line"}}}, "missing/report.pdf"), std::nullopt);
}

TEST_F(PrintingTest, AFullLastPageIsNotFollowedByAnEmptyOne)
{
    open(TournamentBuilder(2));
    PrintoutBuilder printout(context(), PageHeading::Dated, {"Title"});
    for (int i = 0; i <= linesPerPage; ++i)
        printout.addCounted("line");
    EXPECT_EQ(printout.finish().pages.size(), 1U);
    printout.addCounted("last");
    EXPECT_THAT(printout.finish().pages.at(1), ElementsAre("", HasText(" Page  2"), "", "Title", "last"));
}

} // namespace
} // namespace tornivo
