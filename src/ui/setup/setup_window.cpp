/*
 * Edits the settings of the open tournament through a form, m_form, which is checked and saved on
 * Save and exit. Typing and toggles change the form, and showForm redraws boxes, captions and
 * visibility from it. The scoring toggles are also given the session, so their effect on the
 * tournament is looked at right away. Point values have two protections: a guard that is asked
 * before a change, and a lock on their boxes under plain points once a round is complete.
 */
#include "ui/setup/setup_window.h"

#include "setup/creation.h"
#include "setup/setup_saving.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/status_window.h"

#include <QGridLayout>

namespace tornivo {

namespace {

using enum SetupField;

constexpr int padding = 4;
/// No number in the window is longer.
constexpr int longestNumber = 4;
constexpr int maxNumberingSystemLength = 11;

/// Under UK scoring the rows of the point values explain how the ten points are shared out.
QString pointValueCaption(SetupField field, const SetupForm &form, const Texts &texts)
{
    // The UK text wins even for a field that the form doesn't use. In the other systems an unused
    // field has an empty caption, to match its hidden box.
    const auto caption = [&](Msg value, const QString &ukShare) {
        if (form.scoring == ScoringSystem::Uk)
            return ukShare;
        return form.uses(field) ? texts[value] : QString();
    };
    switch (field) {
    case DuelWin: return caption(Msg::SetupDuelWon, texts[Msg::UkClearWin]);
    case DuelDraw: return caption(Msg::SetupDuelDrawn, texts[Msg::UkWinWithDraw]);
    case DuelUnfinished: return caption(Msg::SetupDuelUnfinished, texts[Msg::UkNarrowWin]);
    case MatchWin: return caption(Msg::SetupMatchWon, "   7-3 " + texts[Msg::UkIncompleteVictory]);
    case MatchDraw: return caption(Msg::SetupMatchDrawn, "   5-5 " + texts[Msg::UkAnyDraw]);
    default: return caption(Msg::SetupMatchUnfinished, {});
    }
}

// These boxes are not entered in m_fields, so showForm leaves them alone and nothing in them
// reaches the form.
QLineEdit *makeCodeBox(const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(name);
    box->setEnabled(false);
    return box;
}

class SetupWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Setup;

    explicit SetupWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::SetupTitle], {{413, 339}, colours::red})
    {
        m_rows->setVerticalSpacing(0);
        m_rows->setContentsMargins(padding, padding, padding, padding);
        // addRow appends at the end of the grid, so the order of these three calls is the order on
        // the sheet. All must run before showForm, which uses the labels and boxes they create.
        addGeneralRows();
        addScoringRows();
        addSanctioningRows();
        auto *sheet = new QWidget;
        paint(sheet, colours::lightGrey);
        sheet->setLayout(m_rows);

        QPushButton *save = makeButton("save", texts().caption(Msg::SaveAndExitButton, "&Save and exit"),
                                       [this] { saveAndExit(); });
        QPushButton *cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); });
        setContent(column({row({sheet, column({Stretch(), save, cancel})}), m_validationHint}));

        // While typing, edit leaves an unfinished number of rounds alone. This bounds it when the
        // organiser leaves the box or presses Enter.
        connect(box(Rounds), &QLineEdit::editingFinished, this, &SetupWindow::boundRounds);
        showForm();
        focusBox(box(tournament().isTournament2 ? Name : MaxPlayers));
    }

    // The number of completed rounds may have changed while the window was open. Only the lock is
    // renewed, so the typed values stay.
    void tournamentChanged() override { lockPointValues(); }

private:
    struct Row {
        QLabel *label;
        QLineEdit *box;
    };

    // at() throws for a field without a row, such as MaxPlayers in a tournament 2.
    QLineEdit *box(SetupField field) const { return m_fields.at(field).box; }

    QLabel *addRow(const QString &caption, QBoxLayout *controls)
    {
        QLabel *label = makeLabel(caption);
        makeBold(label);
        // The row number is read once, before the label goes in. Read again afterwards, it would
        // put the controls one row below their label.
        const int line = m_rows->rowCount();
        m_rows->addWidget(label, line, 0);
        m_rows->addLayout(controls, line, 1);
        return label;
    }

    void addField(SetupField field, const QString &name, int maxLength, const QString &caption = {})
    {
        // The boxes of the numbers are equally wide, however many characters each takes.
        QLineEdit *box = makeBox(name, std::max(maxLength, longestNumber));
        // A field of one character gets a box made for four, so the limit has to be narrowed to
        // one again here.
        box->setMaxLength(maxLength);
        paint(box, colours::darkGrey);
        makeBold(box);
        keepPlaceWhenHidden(box);
        QBoxLayout *controls = row({box, Stretch()});
        controls->setStretchFactor(box, 1);
        QLabel *label = addRow(caption, controls);
        label->setBuddy(box);
        m_fields[field] = {label, box};

        // textEdited stays silent when showForm sets the text, so a redraw doesn't come back as an
        // edit. The text is copied because edit may redraw the very box that sent it.
        connect(box, &QLineEdit::textEdited, this,
                [this, field](const QString &text) { edit(field, QString(text)); });
        if (isPointValue(field)) {
            // A click asks for permission before any key is pressed. The answer can be ignored
            // here because edit asks again for each change.
            onMouseClick(box, [this, box](Qt::MouseButton) {
                if (!box->isReadOnly())
                    mayChangePoints();
            });
        }
    }

    /// Gives the label that shows Yes or No.
    QLabel *addToggle(const QString &name, Msg caption, const std::function<void()> &toggle)
    {
        constexpr int stateWidth = 44;
        QLabel *state = makeLabel({}, name);
        state->setMinimumWidth(stateWidth);
        state->setIndent(padding);
        // The toggle acts first and the redraw follows, so the Yes or No shows what the form holds
        // afterwards, even if the toggle left it unchanged.
        QPushButton *button = makeButton(name + "Toggle", texts()[Msg::Toggle], [this, toggle] {
            toggle();
            showForm();
        });
        button->setAccessibleDescription(texts()[caption]);
        addRow(texts()[caption], row({state, button, Stretch()}));
        return state;
    }

    void addGeneralRows()
    {
        const Tournament &shown = tournament();
        QBoxLayout *codes = row({makeCodeBox("code", shown.code)});
        if (shown.isTournament1())
            codes->addWidget(makeCodeBox("partnerCode", texts()[Msg::SetupSecondCode] + shown.partnerCode));
        addRow(texts()[Msg::TournamentCode], codes);
        // A tournament 2 shows its partner's code on a row of its own and gets no MaxPlayers
        // field, which is why the constructor focuses Name there.
        if (shown.isTournament2)
            addRow(texts()[Msg::TournamentCode] + " 1", row({makeCodeBox("partnerCode", shown.partnerCode)}));
        else
            addField(MaxPlayers, "maxPlayers", longestNumber, texts()[Msg::MaxPlayersLabel]);
        addField(Name, "name", maxTournamentNameLength, texts()[Msg::TournamentNameLabel]);
        box(Name)->setMinimumWidth(box(Name)->fontMetrics().horizontalAdvance('n') * maxTournamentNameLength);
        addField(Rounds, "rounds", 2,
                 texts()[Msg::SetupRounds] + QString::number(shown.settings.maxRounds) + ')');
        addField(MaxDuels, "maxDuels", 1, texts()[Msg::SetupMaxDuels]);
    }

    void addScoringRows()
    {
        m_pointConversion = addToggle("pointConversion", Msg::SetupPointConversion,
                                      [this] { toggleScoring(togglePointConversion); });
        m_ukScoring = addToggle("ukScoring", Msg::SetupUkScoring, [this] { toggleScoring(toggleUkScoring); });
        // The rows of the point values start without captions. showForm supplies them, since they
        // change with the scoring system.
        addField(DuelWin, "duelWin", 2);
        addField(DuelDraw, "duelDraw", 3);
        addField(DuelUnfinished, "duelUnfinished", 1);
        addField(MatchWin, "matchWin", 2);
        addField(MatchDraw, "matchDraw", 3);
        addField(MatchUnfinished, "matchUnfinished", 1);
        addField(Bye, "bye", 2, texts()[Msg::SetupByePoints]);
    }

    void addSanctioningRows()
    {
        m_ratingAdjusting = addToggle("ratingAdjusting", Msg::SetupRatingAdjusting,
                                      [this] { m_form.ratingAdjusting = !m_form.ratingAdjusting; });
        m_sanctioned = addToggle("sanctioned", Msg::SetupSanctioned, [this] {
            toggleSanctioned(session(), m_form);
            // toggleSanctioned decides how the form ends up, so the form is looked at again before
            // the focus goes to the event id.
            if (m_form.sanctioned)
                box(EventId)->setFocus();
        });
        addField(EventId, "eventId", maxEventIdLength, texts()[Msg::SetupEventId]);
        addField(NumberingSystem, "numberingSystem", maxNumberingSystemLength,
                 texts()[Msg::SetupNumberingSystem]);
    }

    void showForm()
    {
        for (const auto &[field, shown] : m_fields) {
            updateBox(shown.box, m_form[field]);
            if (isPointValue(field)) {
                shown.label->setText(pointValueCaption(field, m_form, texts()));
                shown.box->setVisible(m_form.uses(field));
            }
        }
        // Any system but plain points counts as point conversion, so under UK scoring both this
        // label and the next say Yes.
        m_pointConversion->setText(texts().yesOrNo(m_form.scoring != ScoringSystem::Points));
        m_ukScoring->setText(texts().yesOrNo(m_form.scoring == ScoringSystem::Uk));
        m_ratingAdjusting->setText(texts().yesOrNo(m_form.ratingAdjusting));
        m_sanctioned->setText(texts().yesOrNo(m_form.sanctioned));
        // The wording follows the tournament's stored settings, while the visibility below follows
        // the form, which may already have another scoring system.
        m_validationHint->setText(
            texts()[tournament().settings.pointValidation() ? Msg::HowToTurnValidationOff
                                                            : Msg::ValidationNeeds310]);
        m_validationHint->setVisible(m_form.scoring == ScoringSystem::Points);
        lockPointValues();
        // The layout is brought up to date first, so that the window is fitted to the rows as they
        // are now shown.
        m_rows->activate();
        fitToContent();
    }

    /// Under point conversion the boxes go on taking keys, so that their guard can explain its refusal.
    void lockPointValues()
    {
        // Under plain points the boxes are open while completedRound is 0 and locked from 1 on.
        // The loop visits every field and also sets false, so a lock is lifted when the scoring
        // changes.
        const bool locked = m_form.scoring == ScoringSystem::Points && tournament().completedRound() > 0;
        for (const auto &[field, shown] : m_fields)
            shown.box->setReadOnly(locked && isPointValue(field));
    }

    // On refusal the focus moves to MaxDuels, away from the guarded box, so that further keys
    // don't ask again.
    bool mayChangePoints()
    {
        const PointsAccess access = requestPointsChange(session(), m_form);
        if (access == PointsAccess::Refused)
            box(MaxDuels)->setFocus();
        return access == PointsAccess::Granted;
    }

    void edit(SetupField field, const QString &text)
    {
        if (isPointValue(field) && !mayChangePoints()) {
            // The box already shows the refused text while the form still has the old value, so
            // the redraw puts the old one back.
            showForm();
            return;
        }
        m_form[field] = text;
        // Bounding at once would replace a number that is still being typed, so unfinished input
        // waits for editingFinished.
        if (field == Rounds && !isUnfinishedRounds(tournament(), text))
            boundRounds();
    }

    void boundRounds()
    {
        m_form[Rounds] = boundedRounds(tournament(), m_form[Rounds]);
        showForm();
    }

    // The round is compared before and after, because the toggle can change the tournament itself.
    // If it falls, say from 3 to 2, the result entry window is closed, as it may show a round
    // whose results are gone.
    void toggleScoring(void (*toggle)(Session &, SetupForm &))
    {
        const int resultsRound = tournament().resultsRound();
        toggle(session(), m_form);
        if (tournament().resultsRound() < resultsRound)
            desk().workspace().closeWindow(WindowId::ResultEntry);
    }

    void saveAndExit()
    {
        const std::variant<CheckedSetup, SetupRefusal> outcome = checkSetup(session(), m_form);
        // The form is redrawn even after a refusal, so the boxes agree with it before one of them
        // gets the focus. A refusal need not name a field.
        showForm();
        if (const auto *refusal = std::get_if<SetupRefusal>(&outcome)) {
            if (refusal->field)
                focusBox(box(*refusal->field));
            return;
        }
        // These two are laid out for the setup that they were opened with.
        Workspace &workspace = desk().workspace();
        // The conditions run from left to right: saving is tried only after both windows have
        // closed. If one stays open or saving fails, this window remains with its form intact.
        if (!workspace.closeWindow(WindowId::ResultEntry) || !workspace.closeWindow(WindowId::Players)
            || !saveSetup(session(), std::get<CheckedSetup>(outcome)))
            return;
        refreshStatus(desk());
        close();
    }

    // The form is filled before the constructor's body runs, so showForm can rely on it there.
    SetupForm m_form = SetupForm::of(tournament());
    std::map<SetupField, Row> m_fields;
    QGridLayout *m_rows = new QGridLayout;
    // These labels are null until addScoringRows and addSanctioningRows have run, and showForm
    // uses them without a test.
    QLabel *m_pointConversion = nullptr;
    QLabel *m_ukScoring = nullptr;
    QLabel *m_ratingAdjusting = nullptr;
    QLabel *m_sanctioned = nullptr;
    QLabel *m_validationHint = makeHint({}, "validationHint");
};

} // namespace

void showSetup(Desk &desk)
{
    if (desk.requireSession())
        desk.show<SetupWindow>();
}

} // namespace tornivo
