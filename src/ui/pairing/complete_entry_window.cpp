/*
 * Lets the organiser pair a whole round by hand on a PairingSheet that the window holds as its own
 * state. The boxes are only input: their texts go to the functions of rounds/complete_entry.h, and
 * after an accepted change showSheet draws the list, the bye and the tables again from the sheet.
 * A rejected entry moves the focus to a box and leaves the texts as typed. The sheet goes to the
 * session through saveSheet when the organiser saves. showCompleteEntry has to find a session and
 * get past prepareCompleteEntry before the window is built, because the sheet is made from the
 * tournament during construction.
 */
#include "ui/pairing/complete_entry_window.h"

#include "reports/pairing_views.h"
#include "rounds/complete_entry.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/status_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>

namespace tornivo {

namespace {

QLabel *makeCaption(const QString &text)
{
    QLabel *caption = makeLabel(text);
    makeBold(caption);
    return caption;
}

/// A label that takes the width it is given, so that its text takes none from the names in the grid.
QLabel *withoutOwnWidth(QLabel *label)
{
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    policy.setHorizontalStretch(1);
    label->setSizePolicy(policy);
    return label;
}

class CompleteEntryWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::CompleteEntry;

    explicit CompleteEntryWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::CompleteEntryTitle], {{760, 460}})
    {
        m_round->setReadOnly(true);
        // Read-only alone would still let Tab stop here; without focus the keyboard goes only
        // through boxes that take input.
        m_round->setFocusPolicy(Qt::NoFocus);
        m_waiting->setColumns(longestWaitingLine);
        QBoxLayout *entry = column({
            row({makeCaption(texts()[Msg::Round]), m_round,
                 withoutOwnWidth(makeNote(texts()[Msg::CloseThisWindowFirst]))}),
            m_waiting,
            makeLabel(texts()[Msg::DoubleClickPlayers]),
            layOutBoxes(),
            layOutButtons(),
        });
        // The list of waiting players takes the spare height, and the rows around it keep theirs.
        entry->setStretchFactor(m_waiting, 1);
        QBoxLayout *content = row({entry, layOutGrid()});
        // Index 1 is the grid, so extra width goes to the names and not to the entry column.
        content->setStretch(1, 1);
        // Three names side by side leave little of a screen that is 800 pixels wide.
        constexpr int margin = 4;
        content->setContentsMargins(margin, margin, margin, margin);
        setContent(content);
        connectControls();
        m_table->setText("1");
        showSheet();
    }

    // A bye that is still to be given comes first; otherwise entry goes on at the table box.
    void activated() override { focusBox(m_sheet.needsBye() && !m_sheet.bye() ? m_bye : m_table); }

    void tournamentChanged() override
    {
        // The sheet is kept and brought up to date, where startAgain would replace it and lose the
        // pairs entered so far.
        m_sheet.follow(tournament());
        showSheet();
    }

private:
    QLayout *layOutBoxes()
    {
        auto *boxes = new QGridLayout;
        int line = 0;
        const auto add = [&](Msg caption, QLineEdit *box, QLabel *beside) {
            makeBold(box);
            boxes->addWidget(makeCaption(texts()[caption]), line, 0);
            boxes->addWidget(box, line, 1);
            // The three widgets share one row. The row number moves on only in this last call, so
            // it has to stay last.
            boxes->addWidget(withoutOwnWidth(beside), line++, 2);
        };
        add(Msg::Bye, m_bye, m_byeName);
        add(Msg::Table, m_table, m_stepper);
        add(Msg::Player1, m_playerA, m_nameA);
        add(Msg::Player2, m_playerB, m_nameB);
        boxes->setColumnStretch(2, 1);
        return boxes;
    }

    QLayout *layOutButtons()
    {
        QPushButton *enter = makeButton("enter", texts()[Msg::EnterButton], [this] { seatPair(); });
        QPushButton *save = makeButton("save", texts()[Msg::SavePairingButton], [this] { saveAndExit(); });
        QPushButton *cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); });
        QPushButton *deleteAll =
            makeButton("deleteAll", texts()[Msg::DeleteAllPairingsButton], [this] { startAgain(); });
        // With the Enter key on this button, pair after pair can be typed without the mouse.
        setDefaultButton(enter);
        return row({column({enter, m_enterBye, m_deleteBye, Stretch()}),
                    column({save, deleteAll, cancel, Stretch()})});
    }

    QLayout *layOutGrid()
    {
        // The player numbers are in columns 1 and 3, each with its name to the right, in columns 2
        // and 4.
        for (const int numberColumn : {1, 3}) {
            m_grid->reserveWidth(numberColumn, numberLength);
            m_grid->reserveWidth(numberColumn + 1, maxNameLength);
        }
        m_grid->horizontalHeader()->setStretchLastSection(true);
        return column({m_grid, makeNote(texts()[Msg::RightClickToRemove])});
    }

    void connectControls()
    {
        // textEdited comes from typing only, so the numbers that stepTable and startAgain put into
        // the box are not tested here.
        connect(m_table, &QLineEdit::textEdited, this,
                [this](const QString &text) { beepIfOutside(text, m_sheet.tableCount()); });
        connectPlayerBox(m_playerA, m_nameA);
        connectPlayerBox(m_playerB, m_nameB);
        // The right button goes one table back, any other button one forward.
        onMouseClick(m_stepper,
                     [this](Qt::MouseButton button) { stepTable(button == Qt::RightButton ? -1 : 1); });
        connect(m_waiting, &LineList::rowChosen, this, &CompleteEntryWindow::choosePlayer);
        connect(m_grid, &Grid::rightClicked, this, &CompleteEntryWindow::removePair);
    }

    void connectPlayerBox(QLineEdit *box, QLabel *name)
    {
        // textChanged also follows setText and clear, so the name keeps up when a player is picked
        // from the list or the box is emptied. Text that is not a whole number looks up player 0.
        connect(box, &QLineEdit::textChanged, this, [this, name](const QString &text) {
            name->setText(tournament().nameOf(parseWholeNumber(text).value_or(0)));
            beepIfOutside(text, tournament().playerCount());
        });
    }

    void beepIfOutside(const QString &text, int highest)
    {
        // The beep only warns: the text stays, and enterPair judges it later. With 20 as the
        // highest, 0 and 21 beep, 1 and 20 do not, and text that gives no number stays silent.
        if (const std::optional<double> number = parseNumber(text);
            number && (*number < 1 || *number > highest))
            prompter().beep();
    }

    void showSheet()
    {
        m_round->setText(QString::number(m_sheet.round()));
        m_waiting->showRecords(waitingLines(tournament(), m_sheet, texts()));
        showBye();
        showTables();
    }

    void showBye()
    {
        const std::optional<int> bye = m_sheet.bye();
        for (QWidget *control : std::initializer_list<QWidget *>{m_bye, m_enterBye, m_deleteBye})
            control->setHidden(!m_sheet.needsBye());
        // The box is emptied when its player no longer has the bye, but not while a number is being typed.
        if (!bye && (m_bye->isReadOnly() || !m_sheet.needsBye()))
            m_bye->clear();
        // Read-only also records that the box shows a bye already given. The test above reads the
        // old state, so this line must follow it. If player 7 had the bye and loses it, the box is
        // still read-only there and is emptied; a 7 just being typed is in an open box and stays.
        m_bye->setReadOnly(bye.has_value());
        paint(m_bye, bye ? colours::green : colours::lightGrey);
        if (m_sheet.needsBye())
            m_byeName->setText(bye ? tournament().player(*bye).name : QString());
        else
            m_byeName->setText(texts()[Msg::NoBye]);
    }

    void showTables()
    {
        // Read before the table is filled again, so that the same row can be put back on top. The
        // scroll value serves as a row number, which holds while the grid scrolls by whole rows.
        const int topRow = m_grid->verticalScrollBar()->value();
        m_grid->setTable(sheetTable(tournament(), m_sheet, texts()));
        m_grid->scrollTo(m_grid->model()->index(topRow, 0), Grid::PositionAtTop);
    }

    void selectTable(int table)
    {
        // Tables count from 1 and rows from 0, so table 5 is row 4. The selection starts at column
        // 1 and leaves column 0 out.
        m_grid->selectRange({table - 1, table - 1, 1, m_grid->model()->columnCount() - 1});
        m_grid->scrollTo(m_grid->currentIndex());
    }

    void stepTable(int step)
    {
        const std::optional<int> table = parseWholeNumber(m_table->text());
        // An empty box starts at 1 in either direction. A step to a table that the sheet does not
        // have, or from text that is no whole number, changes nothing.
        if (m_table->text().isEmpty())
            m_table->setText("1");
        else if (table && m_sheet.hasTable(*table + step))
            m_table->setText(QString::number(*table + step));
    }

    void choosePlayer()
    {
        // Record 0 means that no player is chosen. The first pick fills the first box and the next
        // one the second; a further pick replaces the second player, as the first box is no longer
        // empty.
        if (const int player = m_waiting->currentRecord()) {
            (m_playerA->text().isEmpty() ? m_playerA : m_playerB)->setText(QString::number(player));
            focusBox(m_playerB);
        }
    }

    QLineEdit *boxOf(PairField field) const
    {
        switch (field) {
        case PairField::Table: return m_table;
        case PairField::PlayerA: return m_playerA;
        case PairField::PlayerB: return m_playerB;
        }
        // Each field returns above. Without a default case the compiler can warn when a new field
        // has no box yet.
        Q_UNREACHABLE();
    }

    void seatPair()
    {
        // The texts are copied here, so entry.table still names the table just filled after
        // stepTable has changed the box.
        const PairEntry entry{m_table->text(), m_playerA->text(), m_playerB->text(), m_bye->text()};
        if (const std::optional<PairField> fault = enterPair(session(), m_sheet, entry)) {
            focusBox(boxOf(*fault));
            return;
        }
        showSheet();
        // An accepted entry must have a whole number as its table, since value() throws when there
        // is none. The selection follows showSheet because that fills the grid anew.
        selectTable(parseWholeNumber(entry.table).value());
        stepTable(1);
        m_playerA->clear();
        m_playerB->clear();
        focusBox(m_table);
    }

    void removePair()
    {
        if (!m_grid->selectionModel()->hasSelection())
            return;
        // The selected row 4 is table 5. The same table is selected again after the refill, so the
        // organiser keeps his place.
        const int table = m_grid->selectedRange().firstRow + 1;
        m_sheet.clearTable(table);
        showSheet();
        selectTable(table);
    }

    void giveBye()
    {
        if (enterBye(session(), m_sheet, m_bye->text()))
            showSheet();
        else
            focusBox(m_bye);
    }

    void takeByeBack()
    {
        m_sheet.clearBye();
        // showBye would leave a number that was typed but never entered, because the box is then
        // not read-only.
        m_bye->clear();
        showSheet();
        m_bye->setFocus();
    }

    void startAgain()
    {
        m_sheet = PairingSheet(tournament());
        m_bye->clear();
        showSheet();
        m_waiting->scrollToTop();
        // Has to follow showSheet, which puts the grid back to the row it was scrolled to before.
        m_grid->scrollToTop();
        m_table->setText("1");
        focusBox(m_table);
    }

    void saveAndExit()
    {
        // Only a saved sheet changes what the status window shows. With the bye missing or the
        // save failed, the window stays open with its sheet, so the organiser can go on from
        // there.
        switch (saveSheet(session(), m_sheet)) {
        case SheetOutcome::Saved:
            refreshStatus(desk());
            close();
            break;
        case SheetOutcome::Abandoned: close(); break;
        case SheetOutcome::ByeMissing: focusBox(m_bye); break;
        case SheetOutcome::NotSaved: break;
        }
    }

    // The base class is constructed before the members, so tournament() can be called in these
    // initialisers, as texts() is further down.
    PairingSheet m_sheet{tournament()};
    QLineEdit *m_round = makeBox("round", 2);
    LineList *m_waiting = new LineList("waiting");
    QLineEdit *m_bye = makeBox("bye", numberLength);
    QLabel *m_byeName = makeHint({}, "byeName");
    QLineEdit *m_table = makeBox("table", numberLength);
    QLabel *m_stepper = makeHint("Click = ±1", "stepper");
    QLineEdit *m_playerA = makeBox("playerA", numberLength);
    QLabel *m_nameA = makeHint({}, "nameA");
    QLineEdit *m_playerB = makeBox("playerB", numberLength);
    QLabel *m_nameB = makeHint({}, "nameB");
    QPushButton *m_enterBye = makeButton("enterBye", texts()[Msg::EnterByeButton], [this] { giveBye(); });
    QPushButton *m_deleteBye =
        makeButton("deleteBye", texts()[Msg::DeleteByeButton], [this] { takeByeBack(); });
    Grid *m_grid = new Grid("tables");
};

} // namespace

// Does nothing without a session or when prepareCompleteEntry returns false.
void showCompleteEntry(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !prepareCompleteEntry(*session))
        return;
    refreshStatus(desk);
    desk.show<CompleteEntryWindow>();
}

} // namespace tornivo
