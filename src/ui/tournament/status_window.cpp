/*
 * Keeps a window with the tournament's directory and status lines. refreshStatus() finds or makes
 * it, calls tournamentChanged() by hand to refill and resize it, and then presents it.
 */
#include "ui/tournament/status_window.h"

#include "reports/status.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class StatusWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Status;

    explicit StatusWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::StatusTitle], {{250, 265}, colours::teal, QPoint(7, 13)})
    {
        // Read once, when the window is made; tournamentChanged() refills the lines but not this
        // label, so another tournament's directory needs a new window.
        QLabel *directory = makeLabel(statusDirectory(session().store().directory()), "directory");
        QFont underlined = directory->font();
        underlined.setUnderline(true);
        directory->setFont(underlined);
        setContent(column({directory, m_lines}));
        fill();
    }

    void activated() override { emit desk().statusActivated(); }

    void tournamentChanged() override
    {
        fill();
        fitToContent();
    }

private:
    void fill() { m_lines->setText(statusLines(tournament(), texts()).join('\n')); }

    QLabel *m_lines = makePanel("lines");
};

} // namespace

void refreshStatus(Desk &desk)
{
    if (!desk.session())
        return;
    auto *status = desk.window<StatusWindow>();
    status->tournamentChanged();
    desk.workspace().presentBehind(status);
}

} // namespace tornivo
