/*
 * Creates a tournament in two steps within one window. createTournament obtains a draft and hands
 * it to begin; OK plans that draft with the chosen options and shows the summary, and Accept
 * passes on the planned draft. The window holds the draft and the options between the steps, while
 * the Creation object that works on them is built anew for each call. When the window closes,
 * whether by acceptance or not, the selection window is shown again.
 */
#include "ui/setup/creation_window.h"

#include "reports/creation_summary.h"
#include "setup/creation.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/selection_window.h"

#include <QGridLayout>

namespace tornivo {

namespace {

// The result holds no progress of its own that must survive: what one step leaves for the next is
// kept in m_draft and m_options.
Creation creationAt(Desk &desk)
{
    return {desk.dataDirectory(), *desk.environment().disk, desk.texts(), desk.dialogs(),
            *QRandomGenerator::global()};
}

/// First offers the options, then shows the summary for acceptance.
class CreationWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Creation;

    explicit CreationWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::CreationTitle], {{524, 388}})
    {
        // However long a name in the summary is, the buttons stay in view.
        constexpr int leastSummaryWidth = 400;
        m_summary->setMinimumWidth(leastSummaryWidth);
        setContent(column({makeOptionsPanel(), makeLabel(texts()[Msg::HalfPointsHint]), m_summary, Stretch(),
                           row({Stretch(), m_ok, m_accept, m_cancel})}));
        setDefaultButton(m_ok);
        setEscapeButton(m_cancel);
        m_summary->hide();
        m_accept->hide();
        showOptions();
    }

    void begin(Tournament draft)
    {
        m_draft = std::move(draft);
        // front() needs m_boxes to be filled, which the constructor has done through
        // makeOptionsPanel.
        m_boxes.front().first->setFocus();
    }

protected:
    void closed() override { showSelection(desk()); }

private:
    QWidget *makeOptionsPanel()
    {
        const QString ratingCaption =
            texts().language() == Language::French
                ? "Ajustement de ratings"
                : texts().caption(Msg::RatingAdjustingOption, "&Rating Adjusting Tournament");
        // The order of these calls decides each box's place in the grid, and the first one gets
        // the focus in begin.
        addOption(&CreationOptions::isDouble, "double",
                  texts().caption(Msg::DoubleTournament, "&Double Tournament"));
        addOption(&CreationOptions::sanctioned, "sanctioned",
                  texts().caption(Msg::SanctionedOption, "&Sanctioned Tournament"));
        addOption(&CreationOptions::semiDouble, "semiDouble",
                  texts().caption(Msg::SemiDoubleTournament, "Se&mi-Double Tournament"));
        addOption(&CreationOptions::ratingAdjusting, "ratingAdjusting", ratingCaption);
        addOption(&CreationOptions::pointConversion, "pointConversion",
                  texts().caption(Msg::PointConversionOption, "&Point Conversion"));
        addOption(&CreationOptions::ukScoring, "ukScoring",
                  texts().caption(Msg::UkScoringOption, "&UK Scoring System"));

        auto *grid = new QGridLayout;
        // The boxes run down columns of two: index 3 goes to row 1, column 1, so six options fill
        // three columns.
        for (int index = 0; index < std::ssize(m_boxes); ++index)
            grid->addWidget(m_boxes[index].first, index % 2, index / 2);
        QLabel *heading = makeHeading(texts().caption(Msg::Options, "Check options"));
        QPalette yellowText;
        yellowText.setColor(QPalette::WindowText, colours::yellow);
        heading->setPalette(yellowText);

        auto *panel = new QWidget;
        panel->setPalette(windowPalette(colours::teal));
        panel->setAutoFillBackground(true);
        panel->setLayout(column({heading, grid}));
        return panel;
    }

    void addOption(CreationOptions::Option option, const QString &name, const QString &caption)
    {
        QCheckBox *box = makeCheckBox(name, caption);
        // clicked is emitted for the user's clicks but not for setChecked, so showOptions can set
        // the boxes without coming back here.
        connect(box, &QCheckBox::clicked, this, [this, option](bool chosen) {
            m_options.choose(option, chosen, texts(), prompter());
            // Qt has already flipped the clicked box. Redrawing them all makes them agree with
            // what choose left in m_options.
            showOptions();
        });
        m_boxes.emplace_back(box, option);
    }

    void showOptions()
    {
        for (const auto &[box, option] : m_boxes)
            box->setChecked(m_options.*option);
    }

    void plan()
    {
        // No plan means that the creation ends here, and the draft goes with the window.
        const std::optional<Tournament> planned = creationAt(desk()).plan(m_draft, m_options);
        if (!planned) {
            close();
            return;
        }
        // From here on m_draft is the planned tournament, so the summary and accept work on the
        // same data.
        m_draft = *planned;
        m_summary->setText(creationSummary(m_draft, texts()).join('\n'));
        m_summary->show();
        m_accept->show();
        // Accept takes the focus before OK is hidden, because Qt passes the focus on by itself
        // when a focused button disappears.
        m_accept->setFocus();
        m_ok->hide();
        // Escape no longer cancels once there is a plan. The Cancel button still does.
        setEscapeButton(nullptr);
        // The plan was made with these options and OK is gone, so a later change to them would
        // have no effect on the draft.
        for (const auto &[box, option] : m_boxes)
            box->setEnabled(false);
        fitToContent();
    }

    void accept()
    {
        // If the acceptance fails, the window stays open with its draft, and Accept can be pressed
        // again.
        if (creationAt(desk()).accept(m_draft))
            close();
    }

    Tournament m_draft;
    CreationOptions m_options;
    std::vector<std::pair<QCheckBox *, CreationOptions::Option>> m_boxes;
    QLabel *m_summary = makePanel("summary");
    QPushButton *m_ok = makeButton("ok", texts()[Msg::OkButton], [this] { plan(); });
    QPushButton *m_accept = makeButton("accept", texts()[Msg::AcceptButton], [this] { accept(); });
    QPushButton *m_cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); });
};

} // namespace

void createTournament(Desk &desk)
{
    if (desk.session()) {
        desk.dialogs().warn(desk.texts()[Msg::CloseTournamentFirst]);
        return;
    }
    // The order matters: closing a creation under way brings the selection window back through
    // closed, so hiding that window comes second.
    desk.workspace().closeWindow(CreationWindow::id);
    desk.workspace().hideWindow(WindowId::Selection);
    // Without a draft no creation window opens, so the selection window hidden above has to be
    // shown again.
    if (const std::optional<Tournament> draft = creationAt(desk).start())
        desk.show<CreationWindow>()->begin(*draft);
    else
        showSelection(desk);
}

} // namespace tornivo
