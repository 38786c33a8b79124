/*
 * Shows the tournament's summary as a list of lines, or prints it. The window does not fill itself
 * when it opens: viewSummary() calls fill() each time, which also renews a window that was open
 * already.
 */
#include "ui/reports/summary_window.h"

#include "reports/summary.h"
#include "rounds/playoff_results.h"
#include "store/cut_log_file.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class SummaryWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Summary;

    // Needs an open session, as the width depends on the tournament: 700 if it is semi-double,
    // otherwise 667.
    explicit SummaryWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::TournamentSummary],
                      {{desk.session()->tournament().semiDouble ? 700 : 667, 429}})
    {
        setContent(column({m_lines}));
    }

    void activated() override { m_lines->setFocus(); }

    void fill()
    {
        m_lines->setLines(summaryLines(ReportContext::of(session()), summarisedPlayoff(session()),
                                       loadCutLog(session().store()).ifRead()));
        // NoUpdate makes the title the current line without selecting it.
        m_lines->setCurrentRow(summaryTitleLine, QItemSelectionModel::NoUpdate);
    }

private:
    LineList *m_lines = new LineList("lines", LineList::ExtendedSelection);
};

} // namespace

void viewSummary(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && prepareSummaryView(*session))
        desk.show<SummaryWindow>()->fill();
}

void printSummary(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && mayPrintSummary(*session))
        desk.print([=] { return summaryPrintout(ReportContext::of(*session), readablePlayoff(*session)); });
}

} // namespace tornivo
