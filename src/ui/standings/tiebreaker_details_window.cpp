/*
 * Shows how one player's tiebreakers are made up, for the current or the before-cut standings. The
 * box holds a typed number and m_shownPlayer the player in the grid; they may differ, since typing
 * just looks up the name and Enter moves the number into m_shownPlayer. setScope(), an accepted
 * number and a changed tournament lead to fill(), which rebuilds the table from m_scope and
 * m_shownPlayer.
 */
#include "ui/standings/tiebreaker_details_window.h"

#include "reports/tiebreaker_details.h"
#include "rounds/standings_conditions.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class TiebreakerDetailsWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::TiebreakerDetails;

    explicit TiebreakerDetailsWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::Tiebreakers], {{720, 520}})
    {
        makeBold(m_number);
        QPushButton *enter = makeButton("enter", texts()[Msg::EnterButton], [this] { showTypedPlayer(); });
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        setContent(column({m_explanation, m_grid, row({m_number, m_name, Stretch(), enter, exit})}));
        setDefaultButton(enter);
        connect(m_number, &QLineEdit::textChanged, this, [this] { showName(); });
    }

    void setScope(StandingsScope scope)
    {
        m_scope = scope;
        fill();
    }

    // Goes through the box as if the number had been typed, so the name appears by way of
    // textChanged and the number meets the same checks.
    void showPlayer(int player)
    {
        m_number->setText(numberText(player));
        showTypedPlayer();
    }

    void activated() override { focusBox(m_number); }

    void tournamentChanged() override
    {
        // Without this reset fill() would ask for the details of a player who is gone.
        if (m_shownPlayer && !tournament().hasPlayer(*m_shownPlayer))
            m_shownPlayer.reset();
        showName();
        fill();
    }

private:
    // None for text that is no whole number and for a number without a player, so callers may look
    // the player up directly.
    std::optional<int> typedPlayer() const
    {
        const std::optional<int> number = parseWholeNumber(m_number->text());
        return number && tournament().hasPlayer(*number) ? number : std::nullopt;
    }

    void showName()
    {
        const std::optional<int> player = typedPlayer();
        m_name->setText(player ? tournament().player(*player).name : QString());
    }

    void showTypedPlayer()
    {
        const std::optional<int> player = typedPlayer();
        if (player && mayViewTiebreakersOf(session(), *player)) {
            m_shownPlayer = player;
            fill();
        }
        focusBox(m_number);
    }

    void fill()
    {
        const ReportContext context = ReportContext::of(session());
        m_explanation->setText(tiebreakerExplanation(context));
        m_grid->setTable(tiebreakerDetails(context, m_scope, m_shownPlayer));
        fitToContent();
        m_grid->scrollToBottom();
    }

    QLabel *m_explanation = makeNote({}, "explanation");
    Grid *m_grid = new Grid("grid");
    QLineEdit *m_number = makeBox("number", numberLength);
    QLabel *m_name = makeLabel({}, "name");
    StandingsScope m_scope = StandingsScope::Current;
    std::optional<int> m_shownPlayer;
};

TiebreakerDetailsWindow *showDetails(Desk &desk, StandingsScope scope)
{
    // The scope is set before the window is shown, so it comes up already filled; a player chosen
    // earlier stays in the grid until showPlayer() replaces it.
    desk.window<TiebreakerDetailsWindow>()->setScope(scope);
    return desk.show<TiebreakerDetailsWindow>();
}

} // namespace

void viewTiebreakers(Desk &desk)
{
    Session *session = desk.requireSession();
    if (session && mayViewTiebreakers(*session))
        showDetails(desk, StandingsScope::Current);
}

void showTiebreakersOf(Desk &desk, int player, StandingsScope scope)
{
    showDetails(desk, scope)->showPlayer(player);
}

} // namespace tornivo
