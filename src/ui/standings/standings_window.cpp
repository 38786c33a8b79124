/*
 * Shows the current, provisional or before-cut standings in one shared window, with m_scope
 * recording which of them is on screen. The view functions check that the standings exist;
 * showStandings() then finds or makes the window, fills it through showScope() and presents it.
 * Changed results arrive at tournamentChanged(), which refills the grid or closes the window.
 */
#include "ui/standings/standings_window.h"

#include "reports/standings_table.h"
#include "rounds/standings_conditions.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid.h"
#include "ui/kit/widgets.h"
#include "ui/standings/tiebreaker_details_window.h"

#include <QScrollBar>

namespace tornivo {

namespace {

using enum StandingsScope;

class StandingsWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Standings;

    explicit StandingsWindow(Desk &desk) : ChildWindow(desk, id, {}, {{440, 392}})
    {
        QPushButton *updateCurrent =
            makeButton("updateCurrent", texts()[Msg::UpdateCurrentButton], [this] { showScope(Current); });
        setContent(
            column({m_grid, row({m_legend, Stretch(), column({updateCurrent, m_updateProvisional})})}));
        // A row chosen in the provisional standings opens the player's tiebreakers in the current
        // ones, as the details are kept to Current and BeforeCut.
        connect(m_grid, &Grid::recordChosen, this, [this](int player) {
            showTiebreakersOf(this->desk(), player, m_scope == BeforeCut ? BeforeCut : Current);
        });
    }

    void hideProvisionalButton() { m_updateProvisional->hide(); }

    /// Beeps if there are no such standings.
    void showScope(StandingsScope scope)
    {
        // A refusal leaves the table, the title and m_scope on the standings shown before.
        if (!hasStandings(tournament(), scope)) {
            prompter().beep();
            return;
        }
        m_scope = scope;
        const ReportContext context = ReportContext::of(session());
        m_grid->setTable(standingsTable(context, scope));
        setTitle(m_grid->table().title);
        m_legend->setText(standingsLegend(context, scope));
        fitToContent();
    }

    void activated() override { m_grid->setFocus(); }

    void tournamentChanged() override
    {
        if (!hasStandings(tournament(), Current)) {
            close();
            return;
        }
        // Read before the refill and put back after it, so that the list stays where the organiser
        // was reading; QScrollBar limits the value if the list got shorter.
        const int topRow = m_grid->verticalScrollBar()->value();
        showScope(hasStandings(tournament(), m_scope) ? m_scope : Current);
        m_grid->verticalScrollBar()->setValue(topRow);
    }

private:
    Grid *m_grid = new Grid("grid");
    QLabel *m_legend = makeHint({}, "legend");
    QPushButton *m_updateProvisional = makeButton("updateProvisional", texts()[Msg::UpdateProvisionalButton],
                                                  [this] { showScope(Provisional); });
    StandingsScope m_scope = Current;
};

bool canShow(const Desk &desk, StandingsScope scope)
{
    return desk.session() && hasStandings(desk.session()->tournament(), scope);
}

void showStandings(Desk &desk, StandingsScope scope)
{
    // Must be asked before desk.window(), which makes the window if there is none. Nothing shows
    // the hidden button again, so a window first opened on the before-cut standings goes without
    // it until closed.
    const bool isNew = !desk.workspace().find(StandingsWindow::id);
    auto *window = desk.window<StandingsWindow>();
    if (isNew && scope == BeforeCut)
        window->hideProvisionalButton();
    window->showScope(scope);
    desk.workspace().present(window);
}

} // namespace

void viewStandings(Desk &desk)
{
    if (canShow(desk, Current))
        showStandings(desk, Current);
    else
        desk.dialogs().tell(desk.texts()[Msg::NoStandings]);
}

void viewProvisionalStandings(Desk &desk)
{
    if (canShow(desk, Provisional))
        showStandings(desk, Provisional);
    else
        desk.dialogs().tell(desk.texts()[Msg::NoProvisionalStandings]);
}

void viewStandingsBeforeCut(Desk &desk)
{
    if (canShow(desk, BeforeCut))
        showStandings(desk, BeforeCut);
}

} // namespace tornivo
