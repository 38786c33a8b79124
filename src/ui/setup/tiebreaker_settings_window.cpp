/*
 * Lets the organiser choose the tiebreaker method, the match-win variant, the points and whether
 * rounds before a cut are ignored. The constructor fills the controls from the tournament, and
 * from then on the edits live in the controls until accept() gathers them through choice() and
 * hands them to changeTiebreakers(). Ticking a variant runs through chooseVariant(), which sets
 * both variant boxes, proposes the ignoring and refills the points. The window can be opened from
 * the menu or straight after a cut, and the latter starts from a new window.
 */
#include "ui/setup/tiebreaker_settings_window.h"

#include "rounds/tiebreaker_settings.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/status_window.h"

#include <QGridLayout>

namespace tornivo {

namespace {

class TiebreakerSettingsWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::TiebreakerSettings;

    explicit TiebreakerSettingsWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::ChangeTiebreakersTitle],
                      {{304, 302}, colours::lightGrey, QPoint(67, 130)})
    {
        QPushButton *ok = makeButton("ok", texts()[Msg::OkButton], [this] { accept(); });
        QPushButton *cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); });
        layOutDetails();
        setContent(column({m_sumOfRatios, m_winPercentage, m_details, m_ignoreBeforeCut, Stretch(),
                           row({Stretch(), ok, cancel})}));
        setDefaultButton(ok);

        // Connected before the method is checked below, so that a stored win-percentage method
        // fires toggled and showDetails() fills the hidden details.
        connect(m_winPercentage, &QRadioButton::toggled, this, &TiebreakerSettingsWindow::showDetails);
        // QCheckBox emits clicked for the user's clicks but not for setChecked(), so
        // chooseVariant() can set both boxes without calling itself again. Unticking one box picks
        // the other variant, so a click leaves exactly one of them ticked.
        connect(m_sanctioningBodyVariant, &QCheckBox::clicked, this, [this](bool ticked) {
            chooseVariant(ticked ? MatchWinVariant::SanctioningBody : MatchWinVariant::Own);
        });
        connect(m_ownVariant, &QCheckBox::clicked, this, [this](bool ticked) {
            chooseVariant(ticked ? MatchWinVariant::Own : MatchWinVariant::SanctioningBody);
        });

        m_details->hide();
        m_ignoreBeforeCut->setVisible(!tournament().isDouble());
        QRadioButton *method = tournament().settings.usesWinPercentage() ? m_winPercentage : m_sumOfRatios;
        method->setChecked(true);
        method->setFocus();
        // Has to follow setChecked() on the method, which may run showDetails() and
        // chooseVariant() and so overwrite this box with a proposal. Without a cut, whatever was
        // proposed stays.
        if (tournament().cutRound > 0)
            m_ignoreBeforeCut->setChecked(tournament().ignoreBeforeCut);
    }

    /// The sanctioning body's variant goes with ignoring the rounds before a cut.
    void proposeIgnoringByVariant()
    {
        if (m_winPercentage->isChecked())
            m_ignoreBeforeCut->setChecked(m_sanctioningBodyVariant->isChecked());
    }

private:
    void layOutDetails()
    {
        auto *points = new QGridLayout;
        const auto addPoints = [&](const QString &caption, QLineEdit *box) {
            constexpr int widestValue = 3;
            const int line = points->rowCount();
            box->setFixedWidth(box->fontMetrics().horizontalAdvance('M') * (widestValue + 1));
            points->addWidget(makeLabel(caption), line, 0);
            points->addWidget(box, line, 1);
        };
        points->addWidget(makeLabel("Points:"), 0, 1);
        addPoints(texts()[Msg::DuelWin], m_duelWin);
        addPoints("Duel Draw", m_duelDraw);
        addPoints(texts()[Msg::MatchWin], m_matchWin);
        addPoints("Match Draw", m_matchDraw);
        m_details->setLayout(
            row({column({m_sanctioningBodyVariant, m_ownVariant, Stretch()}), Stretch(), points}));
        keepPlaceWhenHidden(m_details);
    }

    void showDetails(bool shown)
    {
        m_details->setVisible(shown);
        if (!shown)
            return;
        const MatchWinVariant stored = tournament().settings.matchWinVariant;
        // With the stored variant already ticked, chooseVariant() is skipped, which leaves the
        // ignore box as the organiser set it.
        if (!(stored == MatchWinVariant::Own ? m_ownVariant : m_sanctioningBodyVariant)->isChecked())
            chooseVariant(stored);
        // Comes after chooseVariant(), which puts in the usual points; the stored ones must win.
        // Values typed before a switch of method and back are replaced here too.
        showPoints(TiebreakerPoints::of(tournament().settings));
    }

    void chooseVariant(MatchWinVariant variant)
    {
        m_ownVariant->setChecked(variant == MatchWinVariant::Own);
        m_sanctioningBodyVariant->setChecked(variant == MatchWinVariant::SanctioningBody);
        proposeIgnoringByVariant();
        showPoints(TiebreakerPoints::usualFor(tournament().settings));
    }

    void showPoints(const TiebreakerPoints &points)
    {
        fillBox(m_duelWin, points.duelWin, 1);
        fillBox(m_duelDraw, points.duelDraw, 1);
        fillBox(m_matchWin, points.matchWin, 1);
        fillBox(m_matchDraw, points.matchDraw, 1);
    }

    TiebreakerChoice choice() const
    {
        return {m_winPercentage->isChecked() ? TiebreakerMethod::WinPercentage
                                             : TiebreakerMethod::SumOfRatios,
                m_ownVariant->isChecked() ? MatchWinVariant::Own : MatchWinVariant::SanctioningBody,
                {m_duelWin->text(), m_duelDraw->text(), m_matchWin->text(), m_matchDraw->text()},
                m_ignoreBeforeCut->isChecked()};
    }

    void accept()
    {
        // The way in after a cut does not ask this, so it is asked here for both. A refusal leaves
        // the tournament and the standings windows as they are, but this window still closes.
        if (mayChangeTiebreakers(session())) {
            desk().workspace().closeWindow(WindowId::Standings);
            desk().workspace().closeWindow(WindowId::TiebreakerDetails);
            changeTiebreakers(session(), choice());
            refreshStatus(desk());
        }
        close();
    }

    QRadioButton *m_sumOfRatios =
        makeOption("sumOfRatios", texts().caption(Msg::SumOfRatiosOption, "Sum of &Ratios"));
    QRadioButton *m_winPercentage = makeOption("winPercentage", texts()[Msg::WinPercentageOption]);
    QWidget *m_details = new QWidget;
    QCheckBox *m_sanctioningBodyVariant = makeCheckBox("sanctioningBodyVariant", "DCI Match Win%");
    QCheckBox *m_ownVariant = makeCheckBox("ownVariant", "KVR Match Win%");
    QLineEdit *m_duelWin = makeBox("duelWin", 1);
    QLineEdit *m_duelDraw = makeBox("duelDraw", 1);
    QLineEdit *m_matchWin = makeBox("matchWin", 1);
    QLineEdit *m_matchDraw = makeBox("matchDraw", 1);
    QCheckBox *m_ignoreBeforeCut = makeCheckBox("ignoreBeforeCut", texts()[Msg::IgnoreBeforeCutOption]);
};

} // namespace

void showTiebreakerSettings(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && mayChangeTiebreakers(*session))
        desk.show<TiebreakerSettingsWindow>();
}

void showTiebreakerSettingsAfterCut(Desk &desk)
{
    // An open window would keep controls filled before the cut, so it is closed and a new one
    // reads the tournament as it is now. The proposal then replaces the stored ignore flag that
    // the constructor may have put in.
    desk.workspace().closeWindow(TiebreakerSettingsWindow::id);
    desk.show<TiebreakerSettingsWindow>()->proposeIgnoringByVariant();
}

} // namespace tornivo
