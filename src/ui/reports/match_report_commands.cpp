/*
 * Puts the sanctioned match report on screen, on paper or into files, and exports the ranking
 * file. Each command begins with requireSession() and stops on null; the sanctioned ones then need
 * a condition of their own to hold. Viewing and printing start from the same reported matches, but
 * printing also asks for a layout. Files are made from a small window that stays open afterwards,
 * so its button can be used again.
 */
#include "ui/reports/match_report_commands.h"

#include "reports/ranking_file.h"
#include "reports/sanctioned_files.h"
#include "reports/sanctioned_report.h"
#include "rounds/playoff_results.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid_window.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class SanctionedFilesWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::SanctionedFiles;

    explicit SanctionedFilesWindow(Desk &desk)
        : ChildWindow(
            desk, id,
            desk.texts().caption(Msg::SanctionedFilesTitle, "Save Sanctioned Tournament Reports as Files"),
            {{451, 177}, colours::olive})
    {
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        // m_make exists by now: member initialisers run after the ChildWindow base is built and
        // before this body.
        setContent(column({Stretch{}, row({Stretch{}, m_make, exit})}));
    }

    void activated() override { m_make->setFocus(); }

private:
    void makeFiles()
    {
        // The saving code calls back with a proposed path, and the answer of the dialog goes back
        // to it unchanged.
        saveSanctionedFiles(session(), [this](const QString &proposedPath) {
            return desk().dialogs().chooseFileToSave(proposedPath);
        });
    }

    QPushButton *m_make =
        makeButton("make", texts().caption(Msg::MakeFileButton, "&Make file"), [this] { makeFiles(); });
};

} // namespace

void viewSanctionedReport(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && mayReportSanctionedMatches(*session)) {
        showTable(
            desk, WindowId::SanctionedReport, {464, 373},
            sanctionedReportTable(ReportContext::of(*session), reportedMatches(readablePlayoff(*session))));
    }
}

void printSanctionedReport(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayReportSanctionedMatches(*session))
        return;
    // Copies the session pointer, not the session. The layout is asked for within the job, and
    // when there is none the job yields no printout.
    desk.print([=]() -> std::optional<Printout> {
        const std::optional<ReportLayout> layout = askReportLayout(*session);
        if (!layout)
            return std::nullopt;
        return sanctionedReportPrintout(ReportContext::of(*session),
                                        reportedMatches(readablePlayoff(*session)), *layout);
    });
}

void showSanctionedFiles(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && maySaveSanctionedFiles(*session))
        desk.show<SanctionedFilesWindow>();
}

void saveRankingFile(Desk &desk)
{
    if (Session *session = desk.requireSession())
        exportRankingFile(*session);
}

} // namespace tornivo
