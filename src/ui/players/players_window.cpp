/*
 * Runs the window in which players are entered and changed. The checked mode button decides what
 * the boxes, the two lists and the Enter button do, so nearly every handler asks mode() first.
 * Boxes are handed to the entry functions, and the outcome comes back through showOutcome(), which
 * resets the boxes, marks lines, warns and places the focus. The lists are rebuilt by fill()
 * whenever the tournament changes. What is allowed also depends on the round: much of the
 * behaviour switches once a round has been completed.
 */
#include "ui/players/players_window.h"

#include "players/enrolment.h"
#include "players/entry_mode.h"
#include "players/player_lines.h"
#include "players/pre_registration.h"
#include "reports/registration.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/players/entry_form.h"
#include "ui/players/player_counts.h"
#include "ui/tournament/status_window.h"

#include <QButtonGroup>

namespace tornivo {

namespace {

// Picks the note under the boxes; an empty string means no note, and the caller then hides the
// label. The order of the tests matters: once there is a current round, the only note left is the
// one that pre-registration is closed, and only in Enrol mode. The note for changing comes before
// the test for an empty list, so it also appears when nobody is pre-registered.
QString preRegistrationHint(const Tournament &tournament, EntryMode mode, const Texts &texts)
{
    if (!showsPreRegistrations(tournament))
        return {};
    if (tournament.currentRound() > 0)
        return mode == EntryMode::Enrol ? texts[Msg::PreRegistrationsClosed] : QString();
    if (mode == EntryMode::ChangePreRegistration)
        return texts[Msg::DoubleClickPreRegistration]
               + (tournament.settings.ratingAdjusting ? texts[Msg::NoNewPreRegistrationHere] : QString());
    if (tournament.preRegistrations.empty())
        return {};
    if (mode == EntryMode::Enrol)
        return texts[Msg::DoubleClickToEnrol] + '\n' + texts[Msg::RightClickToDelete];
    return mode == EntryMode::Remove ? texts[Msg::RightClickToDelete] : QString();
}

class PlayersWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Players;

    explicit PlayersWindow(Desk &desk) : ChildWindow(desk, id, desk.texts()[Msg::PlayersTitle], {{673, 368}})
    {
        setContent(row({entryColumn(), listColumn()}));
        m_autoSave->setChecked(true);
        option(EntryMode::Enrol)->setChecked(true);
        connectBoxes();
        connectChoices();
        fill();
    }

    // Starts with fresh boxes. After a completed round the window goes to changing enrolled
    // players, and setMode() brings back the hint that was just hidden if the mode calls for it.
    // Before that, the mode is left as it was and the cursor waits for a name.
    void activated() override
    {
        m_form->setBoxes(EntryBoxes::fresh(tournament()));
        m_enrolledHint->hide();
        if (tournament().completedRound() > 0) {
            m_enrolled->scrollToTopRow(0);
            setMode(EntryMode::ChangeEnrolled);
        } else {
            // Marks the last line. In an empty list this is row -1, the value that setMode()
            // passes to leave nothing marked.
            m_enrolled->selectOnly(m_enrolled->count() - 1);
            focus(EntryField::Name);
        }
    }

    void tournamentChanged() override { fill(); }

protected:
    // Asks only when a round has been completed and a name is still in the boxes. Before that, the
    // window closes without a question even if the boxes are filled.
    bool mayClose() override
    {
        if (tournament().completedRound() == 0 || m_form->boxes().name.isEmpty())
            return true;
        prompter().beep();
        return prompter().confirm(texts()[Msg::ConfirmLeaveBoxes]);
    }

    void closed() override
    {
        finishRegistration(session());
        refreshStatus(desk());
    }

private:
    QLayout *entryColumn()
    {
        QPushButton *enter = makeButton("enter", texts()[Msg::EnterButton], [this] { enterBoxes(); });
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        setDefaultButton(enter);
        m_enrolledHint->setWordWrap(true);
        return column({m_counts, m_form, m_preRegistrationHint, m_enrolledHint, Stretch(),
                       makeLabel(texts()[Msg::SelectModeFirst]), modeOptions(), row({m_autoSave, m_search}),
                       makeLabel(texts()[Msg::AutoSaveOffIsFaster]), row({exit, enter, Stretch()})});
    }

    QLayout *modeOptions()
    {
        auto *grid = new QGridLayout;
        // The index is read before the button is added, so it equals the number of buttons already
        // there. They fill two columns row by row: the third button has index 2 and lands in row
        // 1, column 0. Changing the order of the calls below moves the buttons but not their ids.
        const auto add = [&](EntryMode mode, const QString &name, const QString &caption) {
            const int index = grid->count();
            QRadioButton *button = makeOption(name, caption);
            // The id is the value of the mode itself; option() and mode() rely on this to convert
            // both ways.
            m_modes->addButton(button, static_cast<int>(mode));
            grid->addWidget(button, index / 2, index % 2);
        };
        add(EntryMode::PreRegister, "preRegister", texts()[Msg::PreRegisterMode]);
        add(EntryMode::Enrol, "enrol", texts()[Msg::EnrolMode]);
        add(EntryMode::ChangePreRegistration, "changePreRegistration",
            texts().caption(Msg::ChangePreRegistrationMode, "Change Pre-re&g"));
        add(EntryMode::ChangeEnrolled, "changeEnrolled", texts()[Msg::ChangeEnrolledMode]);
        add(EntryMode::Remove, "remove", texts()[Msg::DeleteMode]);
        add(EntryMode::ReEnter, "reEnter", texts().caption(Msg::ReEntryMode, "Re-en&try"));
        return grid;
    }

    QLayout *listColumn()
    {
        QLabel *columns = makeLabel(
            texts()[tournament().semiDouble ? Msg::PlayerListCarryColumns : Msg::PlayerListColumns]);
        columns->setFont(fixedFont());
        m_enrolled->setColumns(playerLineLength + 1);
        QBoxLayout *lists = column({m_preRegisteredHeading, m_preRegistered, columns, m_enrolled});
        lists->setStretchFactor(m_preRegistered, 1);
        lists->setStretchFactor(m_enrolled, 2);
        return lists;
    }

    void connectBoxes()
    {
        // textEdited reports typing only. followNumber() rewrites the boxes itself, and with
        // textChanged it could set itself off again.
        connect(m_form->box(EntryField::Number), &QLineEdit::textEdited, this, &PlayersWindow::followNumber);
        // textChanged also reports changes made by code, so the search follows a name that was
        // filled in or cleared as well as one that was typed.
        connect(m_form->box(EntryField::Name), &QLineEdit::textChanged, this, [this](const QString &name) {
            // The search must not move the mark from a pre-registration that is being changed.
            if (m_search->isChecked() && tournament().currentRound() == 0
                && mode() != EntryMode::ChangePreRegistration)
                m_preRegistered->selectStartingWith(name);
        });
        // A click in the number box is sent on to the name unless the mode looks players up by
        // number.
        onMouseClick(m_form->box(EntryField::Number), [this](Qt::MouseButton) {
            if (!picksEnrolledPlayer(mode()))
                focus(EntryField::Name);
        });
        onMouseClick(m_form->box(EntryField::MemberNumber), [this](Qt::MouseButton) {
            // The member number can be clicked into only while changing a pre-registration, or an
            // enrolled player whose number is already in the box. In other cases the click leads
            // to the name.
            const bool changesPlayer =
                mode() == EntryMode::ChangeEnrolled && tournament().hasPlayer(typedNumber());
            if (!changesPlayer && mode() != EntryMode::ChangePreRegistration)
                focus(EntryField::Name);
        });
        onMouseClick(m_counts, [this](Qt::MouseButton) { focus(EntryField::Name); });
    }

    void connectChoices()
    {
        // idClicked comes from the user's clicks, not from setChecked(), so setMode() can check a
        // button without ending up here again. The clicked button is already checked by now, which
        // is why mode() gives the wanted mode.
        connect(m_modes, &QButtonGroup::idClicked, this, [this] { chooseMode(mode()); });
        connect(m_enrolled, &LineList::rowChosen, this, &PlayersWindow::pickEnrolled);
        connect(m_preRegistered, &LineList::rowChosen, this, &PlayersWindow::pickPreRegistration);
        connect(m_preRegistered, &LineList::rightClicked, this, &PlayersWindow::removeMarkedPreRegistration);
        connect(m_autoSave, &QCheckBox::clicked, this, [this](bool checked) {
            if (checked)
                resumeAutoSave(session());
            focus(EntryField::Name);
        });
        // With no pre-registrations to search, the tick is taken away again. Otherwise both
        // ticking and unticking lead to Enrol mode.
        connect(m_search, &QCheckBox::clicked, this, [this] {
            if (m_preRegistered->count() == 0)
                m_search->setChecked(false);
            else
                setMode(EntryMode::Enrol);
        });
    }

    QAbstractButton *option(EntryMode mode) const { return m_modes->button(static_cast<int>(mode)); }
    // Needs a checked button, since checkedId() is -1 without one. The constructor therefore
    // checks Enrol before it connects anything or calls fill().
    EntryMode mode() const { return static_cast<EntryMode>(m_modes->checkedId()); }
    AutoSave autoSave() const { return m_autoSave->isChecked() ? AutoSave::On : AutoSave::Off; }
    // Gives 0 for an empty or unreadable box, so callers need no separate test for a missing
    // number.
    int typedNumber() const { return parseWholeNumber(m_form->boxes().number).value_or(0); }
    void focus(EntryField field) { focusBox(m_form->box(field)); }

    void fill()
    {
        m_counts->fill(tournament(), texts());
        m_form->adaptTo(tournament(), texts());
        m_enrolled->showRecords(enrolledLines(tournament(), texts()));
        m_preRegistered->showRecords(preRegistrationLines(tournament()));
        m_preRegisteredHeading->setVisible(showsPreRegistrations(tournament()));
        m_preRegistered->setVisible(showsPreRegistrations(tournament()));
        m_search->setVisible(tournament().currentRound() == 0);
        option(EntryMode::Remove)
            ->setText(texts()[tournament().completedRound() > 0 ? Msg::DropOutMode : Msg::DeleteMode]);
        showPreRegistrationHint();
    }

    // The size is fitted again each time, because the note may appear, vanish or change its
    // length.
    void showPreRegistrationHint()
    {
        m_preRegistrationHint->setText(preRegistrationHint(tournament(), mode(), texts()));
        m_preRegistrationHint->setVisible(!m_preRegistrationHint->text().isEmpty());
        fitToContent();
    }

    // Handles a click on a mode. If the mode is refused, its button is nevertheless checked
    // already, so the replacement from modeInsteadOf() has to be set to move the check. When the
    // replacement is the wanted mode itself, setMode() is skipped: the check stays, and the boxes
    // and marks are not touched.
    void chooseMode(EntryMode wanted)
    {
        if (mayChooseMode(session(), wanted)) {
            setMode(wanted);
            return;
        }
        if (const EntryMode instead = modeInsteadOf(tournament(), wanted); instead != wanted)
            setMode(instead);
        if (wanted == EntryMode::Enrol)
            m_enrolledHint->hide();
        else if (wanted == EntryMode::PreRegister)
            focus(EntryField::Name);
    }

    // Switches without asking whether the mode is allowed; chooseMode() does that for clicks. The
    // button must be checked first, because showPreRegistrationHint() reads the mode from the
    // buttons and not from the parameter. The boxes are converted from their present contents, not
    // simply emptied.
    void setMode(EntryMode mode)
    {
        option(mode)->setChecked(true);
        m_form->setBoxes(boxesForMode(tournament(), mode, m_form->boxes()));
        m_enrolledHint->setText(mode == EntryMode::Remove
                                    ? texts()[Msg::DoubleClickEnrolledToSelect]
                                    : texts()[Msg::DoubleClickEnrolledTo] + texts()[Msg::TransferToBoxes]);
        m_enrolledHint->setVisible(picksEnrolledPlayer(mode));
        showPreRegistrationHint();

        // The focus goes where the next step starts: the number for modes that pick an enrolled
        // player, the list for changing a pre-registration, otherwise the name. If that list is
        // hidden, changing a pre-registration also falls through to the name.
        if (picksEnrolledPlayer(mode)) {
            m_enrolled->selectOnly(-1);
            focus(EntryField::Number);
        } else if (mode == EntryMode::ChangePreRegistration && m_preRegistered->isVisible()) {
            m_preRegistered->setFocus();
        } else {
            m_preRegistered->selectOnly(-1);
            focus(EntryField::Name);
        }
    }

    // While a number is typed, shows that player in the boxes and marks his line. In modes that do
    // not pick an enrolled player, typing a number has no such effect.
    void followNumber()
    {
        if (!picksEnrolledPlayer(mode()))
            return;
        m_form->setBoxes(boxesForNumber(tournament(), m_form->boxes()));
        m_enrolled->selectOnly(m_enrolled->rowOf(typedNumber()));
    }

    // The player is copied to the boxes only in modes that pick one. For removing and re-entering
    // the focus is left alone, as there is nothing to edit in the name.
    void pickEnrolled(int row)
    {
        if (picksEnrolledPlayer(mode()))
            m_form->setBoxes(EntryBoxes::of(tournament().player(m_enrolled->recordAt(row))));
        if (mode() != EntryMode::Remove && mode() != EntryMode::ReEnter)
            focus(EntryField::Name);
    }

    // What choosing a pre-registration does depends on the mode: when changing, it goes to the
    // boxes; otherwise it is enrolled at once. If enrolling is not possible now, the window only
    // switches to Enrol mode.
    void pickPreRegistration(int row)
    {
        const int place = m_preRegistered->recordAt(row);
        if (mode() == EntryMode::ChangePreRegistration) {
            // Records in this list count from 1, the stored pre-registrations from 0: place 3 is
            // element 2.
            m_form->setBoxes(EntryBoxes::of(tournament().preRegistrations.at(place - 1)));
            focus(EntryField::Name);
        } else if (!mayEnrolPreRegistered(session())) {
            setMode(EntryMode::Enrol);
        } else {
            const EntryOutcome outcome = enrolPreRegistered(session(), place);
            if (outcome.finished)
                m_search->setChecked(false);
            showOutcome(outcome);
        }
    }

    // The place must be read first, as the next steps take the mark away. Clearing the name also
    // sets off the search handler, so this happens before the pre-registration is removed.
    void removeMarkedPreRegistration()
    {
        const int place = m_preRegistered->markedRecord();
        if (place == 0)
            return;
        m_preRegistered->selectOnly(-1);
        m_form->box(EntryField::Name)->clear();
        removePreRegistration(session(), place);
    }

    // The entry works on a local copy of the boxes. It is written back before showOutcome(), so
    // that the fresh boxes after a finished entry are not overwritten by the old ones.
    void enterBoxes()
    {
        EntryBoxes boxes = m_form->boxes();
        const EntryOutcome outcome =
            enter(session(), mode(), boxes, m_preRegistered->markedRecord(), autoSave());
        m_form->setBoxes(boxes);
        showOutcome(outcome);
        // The name stays in its box, but the next one is to take its place.
        if (mode() == EntryMode::PreRegister && m_form->box(EntryField::Name)->hasFocus())
            focus(EntryField::Name);
    }

    // The order counts. A finished entry resets mode and boxes first, because setMode() may clear
    // the marks that are set after it. The warning comes next, and the focus asked for by the
    // outcome last, so that it wins over the one set for a new entry.
    void showOutcome(const EntryOutcome &outcome)
    {
        if (outcome.finished) {
            // Once a round has been completed the mode stays, so several players can be handled in
            // the same way one after another.
            if (tournament().completedRound() == 0)
                setMode(EntryMode::Enrol);
            m_form->setBoxes(EntryBoxes::fresh(tournament()));
            focus(firstField(tournament()));
        }
        if (outcome.player > 0)
            m_enrolled->selectOnly(m_enrolled->rowOf(outcome.player));
        if (outcome.preRegistration > 0)
            m_preRegistered->selectOnly(m_preRegistered->rowOf(outcome.preRegistration));
        if (!outcome.refusal.isEmpty())
            prompter().warn(outcome.refusal);
        if (outcome.focus)
            focus(*outcome.focus);
    }

    PlayerCounts *m_counts = new PlayerCounts(texts());
    EntryForm *m_form = new EntryForm(texts());
    QLabel *m_preRegistrationHint = makeNote({}, "preRegistrationHint");
    QLabel *m_enrolledHint = makeHint({}, "enrolledHint");
    QButtonGroup *m_modes = new QButtonGroup(this);
    QCheckBox *m_autoSave =
        makeCheckBox("autoSave", texts().caption(Msg::AutoSaveOption, "&Auto Save back-up"));
    QCheckBox *m_search = makeCheckBox("searchPreRegistrations", texts()[Msg::SearchPreRegistrationsOption]);
    QLabel *m_preRegisteredHeading = makeLabel(texts()[Msg::PreRegisteredPlayers]);
    LineList *m_preRegistered = new LineList("preRegistered", LineList::ExtendedSelection);
    LineList *m_enrolled = new LineList("enrolled");
};

} // namespace

void editPlayers(Desk &desk)
{
    if (!desk.session()) {
        desk.dialogs().warn(desk.texts()[Msg::NoTournamentLoaded]);
        return;
    }
    // Must be asked before show(), after which the window would be found in any case. The note
    // about a full tournament is thus given on opening, not each time the window is brought
    // forward.
    const bool wasOpen = desk.workspace().find(PlayersWindow::id) != nullptr;
    desk.show<PlayersWindow>();
    desk.workspace().hideWindow(WindowId::Status);
    if (!wasOpen)
        noteIfFull(*desk.session());
}

} // namespace tornivo
