/*
 * Takes a match result from typing, from clicks that step a box, or from buttons with ready
 * scores. Typed and stepped scores pass through scoreEdited, which may beep, warn or move the
 * focus but leaves the text as it stands; the ready scores bypass it. The modified flags of the
 * boxes separate the organiser's changes from text that the code fills in, so showMatch and
 * clearResult use plain setText, while clicks and buttons go through edit. showMatch fits the
 * boxes to the current settings before it fills them.
 */
#include "ui/results/score_boxes.h"

#include "rounds/result_validation.h"
#include "texts/fields.h"
#include "texts/numbers.h"

#include <QEvent>
#include <QGridLayout>

#include <array>

namespace tornivo {

namespace {

/// Sets the box as though the organiser had typed into it.
void edit(QLineEdit *box, int value)
{
    box->setText(numberText(value));
    // setText clears the modified flag, so it is set afterwards. Without it isEdited would miss
    // scores that came from a click or a button.
    box->setModified(true);
}

// An empty box counts as 0. Text that is no whole number gives no value, and looksAllowed then
// refuses it.
std::optional<int> scoreIn(const QLineEdit *box)
{
    return box->text().isEmpty() ? 0 : parseWholeNumber(box->text());
}

} // namespace

ScoreBoxes::ScoreBoxes(Session &session) : m_session(session)
{
    QLabel *drawnLabel = makeLabel(session.texts().language() == Language::German ? "U" : "D");
    // This assignment comes before makeScoreButtons, which appends its buttons to the list. Done
    // later, it would drop them and showMatch would no longer switch them.
    m_duelControls = {drawnLabel, m_drawnDuels};

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(m_nameA, 0, 0);
    grid->addWidget(m_boxA, 0, 1);
    grid->addWidget(m_nameB, 1, 0);
    grid->addWidget(m_boxB, 1, 1);
    grid->addWidget(drawnLabel, 2, 0, Qt::AlignRight);
    grid->addWidget(m_drawnDuels, 2, 1);
    grid->addWidget(m_warning, 0, 2, 2, 1);
    grid->addLayout(makeScoreButtons(), 3, 0, 1, 3);
    m_drawnDuels->setFixedWidth(m_boxA->maximumWidth());

    for (QLabel *name : {m_nameA, m_nameB}) {
        name->setText(nameField({}));
        // The width is measured while the empty name field is in place, so the column doesn't
        // shrink when showMatch clears the names.
        name->setMinimumWidth(name->sizeHint().width());
        onMouseClick(name, [this](Qt::MouseButton) { emit nameClicked(); });
    }
    connectScoreBox(m_boxA);
    connectScoreBox(m_boxB);
    // textChanged also fires for setText, so stepping this box or clearing the result is noticed
    // here as well.
    connect(m_drawnDuels, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (parseNumber(text))
            m_warning->hide();
    });
    onMouseClick(m_drawnDuels, [this](Qt::MouseButton) { stepBox(m_drawnDuels, duelsInMatch); });
}

QLayout *ScoreBoxes::makeScoreButtons()
{
    constexpr std::array<MatchResult, 6> scores{{{2, 0}, {2, 1}, {1, 0}, {0, 1}, {1, 2}, {0, 2}}};
    QBoxLayout *buttons = row({});
    for (const MatchResult score : scores) {
        const QString a = numberText(score.a);
        const QString b = numberText(score.b);
        QPushButton *button = makeButton("score" + a + b, a + blanks(4) + b, [this, score] {
            edit(m_boxA, score.a);
            edit(m_boxB, score.b);
            m_warning->hide();
            focusBox(m_boxB);
        });
        // Enter is to store the score, not to press this button again.
        button->setFocusPolicy(Qt::NoFocus);
        // The Ignored policy below disregards the size hint, so the minimum must keep room for the
        // caption and a margin.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text() + "MM"));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button);
        m_duelControls << button;
    }
    return buttons;
}

void ScoreBoxes::connectScoreBox(QLineEdit *box)
{
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this, box] { scoreEdited(box); });
    onMouseClick(box, [this, box](Qt::MouseButton) {
        if (!settings().pointConversion)
            return;
        stepBox(box, duelsToWin);
        // stepBox sets the text from code, which emits no textEdited, so the check has to be
        // called by hand.
        scoreEdited(box);
    });
}

void ScoreBoxes::stepBox(QLineEdit *box, int highest)
{
    // With a highest value of 2, clicks lead from 0 to 1, 2 and back to 0. Without a readable
    // number a score box goes to 1, but the drawn duels box goes to 0, because it counts as being
    // at the highest.
    const int value = parseWholeNumber(box->text()).value_or(box == m_drawnDuels ? highest : 0);
    edit(box, value < highest ? value + 1 : 0);
    box->selectAll();
}

void ScoreBoxes::showMatch(const Match *match)
{
    // The limit is set before the boxes are filled, since setText cuts its text to the limit in
    // force: a score of 10 would become 1 under an old limit of one.
    for (QLineEdit *box : {m_boxA, m_boxB})
        box->setMaxLength(validatesResults(settings()) ? 1 : 2);
    for (QWidget *control : std::as_const(m_duelControls))
        control->setVisible(settings().pointConversion);

    const Tournament &tournament = m_session.tournament();
    m_nameA->setText(match ? tournament.player(match->playerA).name : QString());
    m_nameB->setText(match ? tournament.player(match->playerB).name : QString());
    // This also resets the modified flags, so a match without a result starts out unedited.
    clearResult();
    if (match && match->result) {
        m_boxA->setText(numberText(match->result->a));
        m_boxB->setText(numberText(match->result->b));
        m_drawnDuels->setText(numberText(match->result->drawnDuels));
    }
}

void ScoreBoxes::clearResult()
{
    m_boxA->setText({});
    m_boxB->setText({});
    m_drawnDuels->setText("0");
    m_warning->hide();
}

TypedResult ScoreBoxes::typed() const
{
    return {m_boxA->text(), m_boxB->text(), m_drawnDuels->text()};
}

bool ScoreBoxes::isEdited() const
{
    return m_boxA->isModified() || m_boxB->isModified() || m_drawnDuels->isModified();
}

// If a stored 2-1 is shown and A is retyped as 0, only the 0 is judged, because B's 1 is
// untouched. Once B has been edited and holds text, or is itself the box being edited, the pair is
// judged.
bool ScoreBoxes::looksAllowed(QLineEdit *edited) const
{
    const std::optional<int> a = scoreIn(m_boxA);
    const std::optional<int> b = scoreIn(m_boxB);
    // While B's score is still to come, what its box holds must not stop the organiser on the way there.
    if (edited == m_boxA && (!m_boxB->isModified() || m_boxB->text().isEmpty()))
        return a && scoreAllowed(settings(), *a);
    return a && b && resultPairAllowed(settings(), *a, *b);
}

void ScoreBoxes::scoreEdited(QLineEdit *box)
{
    // A box emptied for retyping is not judged yet, and a warning already shown stays until a
    // number is there.
    if (!parseNumber(box->text()))
        return;
    m_warning->hide();
    QLineEdit *other = box == m_boxA ? m_boxB : m_boxA;
    if (!other->text().isEmpty() && !parseNumber(other->text())) {
        m_session.prompter().beep();
        focusBox(other);
    } else if (!looksAllowed(box)) {
        m_session.prompter().beep();
        showWarning();
        // With the refused score selected, the next key replaces it.
        box->selectAll();
    } else if (box == m_boxA && validatesResults(settings())) {
        // The focus moves on only where showMatch limits the boxes to one character. Elsewhere a
        // second digit may still follow.
        focusBox(m_boxB);
    }
}

bool ScoreBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    // The box has the event first, or it would show its cursor after the focus has been sent on.
    watched->event(event);
    // The box has already handled the event, so true is returned below to keep Qt from delivering
    // it a second time.
    emit scoreBoxEntered();
    return true;
}

} // namespace tornivo
