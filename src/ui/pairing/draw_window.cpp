/*
 * Draws a round with the options ticked in the window and shows the report in its notes. Consent
 * is asked for when the menu command is chosen, kept in the window, and handed to consentToDraw
 * again when Draw is pressed. pairRound then makes the pairing and finishDraw decides whether
 * there is a round to present. Afterwards the consent is dropped and the window hidden, so the
 * next draw begins with showDraw again. Restoring an earlier pairing needs no window and goes
 * straight to the session.
 */
#include "ui/pairing/draw_window.h"

#include "reports/pairing_views.h"
#include "rounds/draw.h"
#include "rounds/restore.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"
#include "ui/reports/match_program_commands.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

namespace {

QLabel *makeGreenLight()
{
    constexpr int side = 32;
    QLabel *light = makeLabel({}, "greenLight");
    light->setFixedSize(side, side);
    light->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    paint(light, colours::green);
    // The space stays reserved, so the row does not shift when the light goes on and off.
    keepPlaceWhenHidden(light);
    light->hide();
    return light;
}

bool isChosen(const QCheckBox *option)
{
    // isHidden asks whether this box itself was hidden, so a tick left in an option that is not
    // offered does not count.
    return option->isChecked() && !option->isHidden();
}

/// Only hidden after a draw, so that Match Point Pairing stays ticked from round to round.
class DrawWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Draw;

    explicit DrawWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::DrawTitle],
                      {{267, 280}, colours::lightGrey, QPoint(133, 0)})
    {
        // The constructor's parameter hides the method desk(), hence the explicit this.
        QPushButton *cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] {
            refreshStatus(this->desk());
            close();
        });
        paint(m_round, colours::navy);
        m_round->setMargin(4);
        m_notes->setFont(font());
        m_notes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setContent(column({row({m_forceRandom, m_matchPoints, Stretch(), m_light}), m_round, m_notes,
                           row({m_randomTables, Stretch(), m_draw, cancel})}));
        setDefaultButton(m_draw);
        setEscapeButton(cancel);
    }

    // The window outlives a draw, so the round number and the options on offer are worked out anew
    // at each activation. Random tables has to be ticked afresh every time.
    void activated() override
    {
        m_round->setText(texts()[Msg::RoundPrefix] + QString::number(roundToPair(tournament())));
        m_forceRandom->setVisible(offersForceRandom(tournament()));
        m_matchPoints->setVisible(offersMatchPointPairing(tournament()));
        // Hiding the box would not be enough: draw() looks at this tick whether the box shows or
        // not.
        if (!tournament().settings.pointConversion)
            m_matchPoints->setChecked(false);
        m_randomTables->setVisible(offersRandomTables(tournament()));
        m_randomTables->setChecked(false);
        showNotes({QString(), texts()[Msg::GreenLightNotice], texts()[Msg::GreenLightNoticeEnd]});
        m_draw->setFocus();
    }

    /// What the organiser last answered at the menu command: a Cancel withdraws an earlier OK.
    void agreeTo(const std::optional<DrawConsent> &consent) { m_consent = consent; }

private:
    void showNotes(const QStringList &lines)
    {
        m_notes->setText(lines.join('\n'));
        // The number of lines differs between the notice, the report and the empty text, so the
        // size is adjusted each time.
        fitToContent();
    }

    PairingOutcome pairWithLightOn(const DrawOptions &options)
    {
        m_light->show();
        // Paints at once. An ordinary update would wait for the event loop, which does not run
        // until the pairing is finished.
        m_light->repaint();
        PairingOutcome outcome = pairRound(tournament(), options, *QRandomGenerator::global());
        m_light->hide();
        return outcome;
    }

    void draw()
    {
        // The earlier answer goes in and the new one replaces it. Without consent the window stays
        // open and nothing is drawn.
        m_consent = consentToDraw(session(), m_consent);
        if (!m_consent)
            return;
        if (m_matchPoints->isChecked() && !mayPairByMatchPoints(session())) {
            // With such scoring the box is hidden, so the organiser could not untick it.
            m_matchPoints->setChecked(false);
            return;
        }
        warnOfSmallField(session());
        const DrawOptions options{isChosen(m_forceRandom), isChosen(m_matchPoints), isChosen(m_randomTables)};
        const PairingOutcome outcome = pairWithLightOn(options);
        showNotes({});
        // std::get throws if the outcome holds no Pairing, so finishDraw may return true only when
        // it does.
        if (finishDraw(session(), outcome))
            presentRound(
                drawReport(tournament(), options, std::get<Pairing>(outcome).iterationLevel, texts()));
        // One consent covers one draw, whether or not a round came of it.
        m_consent.reset();
        desk().workspace().hideWindow(id);
    }

    void presentRound(const QStringList &report)
    {
        showNotes(report);
        // Force random counts for a single round, unlike the match point tick, which stays.
        m_forceRandom->setChecked(false);
        // An empty box keeps the report on the screen until the organiser has read it.
        prompter().tell({});
        refreshStatus(desk());
        showMatchProgramByTable(desk(), tournament().currentRound());
    }

    QCheckBox *m_forceRandom = makeCheckBox("forceRandom", texts()[Msg::ForceRandomOption]);
    QCheckBox *m_matchPoints = makeCheckBox("matchPoints", texts()[Msg::MatchPointPairingOption]);
    QCheckBox *m_randomTables = makeCheckBox("randomTables", texts()[Msg::RandomTablesOption]);
    QLabel *m_light = makeGreenLight();
    QLabel *m_round = makeHeading({}, "round");
    QLabel *m_notes = makePanel("notes");
    QPushButton *m_draw = makeButton("draw", texts()[Msg::DrawButton], [this] { draw(); });
    // Empty until agreeTo is called, and again after each draw.
    std::optional<DrawConsent> m_consent;
};

} // namespace

void showDraw(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session)
        return;
    // Asked before the window is shown. After a refusal no window is opened, but one that is
    // already open must lose its earlier consent. The cast relies on DrawWindow being the only
    // class shown under its id.
    const std::optional<DrawConsent> consent = consentToDraw(*session);
    if (consent)
        desk.show<DrawWindow>()->agreeTo(consent);
    else if (auto *open = static_cast<DrawWindow *>(desk.workspace().find(DrawWindow::id)))
        open->agreeTo(std::nullopt);
}

void restoreMatchProgram(Desk &desk)
{
    if (Session *session = desk.requireSession())
        restorePreviousPairing(*session);
}

} // namespace tornivo
