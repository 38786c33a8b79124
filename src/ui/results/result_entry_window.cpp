/*
 * Takes match results typed one after another, for the current round or as corrections to an
 * earlier one. The round buttons and the round and table boxes alone say which match is meant:
 * chosenRound() and chosenMatch() work it out from them at each call. Typing a table or picking a
 * row leads to loadTable(), which brings the scores, search and lists into line with the table
 * box. enterPressed() hands the typed text to enterResult() and lets the outcome decide where the
 * focus goes.
 */
#include "ui/results/result_entry_window.h"

#include "reports/result_lists.h"
#include "rounds/result_entry.h"
#include "texts/fields.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/results/score_boxes.h"
#include "ui/tournament/status_window.h"

#include <QGridLayout>

namespace tornivo {

namespace {

// The order decides: UK scoring comes before point conversion, and point validation matters only
// when neither is set.
std::vector<Msg> scoringNotes(const TournamentSettings &settings)
{
    using enum Msg;
    if (settings.ukScoring)
        return {UkScoringActive, EnterDuels, DrawnDuelsLegend, UnfinishedLegend};
    if (settings.pointConversion)
        return {PointConversionActive, ResultValidationActive, EnterDuels, DrawnDuelsLegend};
    return {Empty, settings.pointValidation() ? PointValidationActive : PointValidationOff, EnterPoints};
}

QString informationText(const TournamentSettings &settings, const Texts &texts)
{
    constexpr int englishIndent = 8; // The other languages' lines need the room.
    const QString indent = blanks(texts.language() == Language::English ? englishIndent : 0);
    QString text = texts[Msg::AutoSaveOffIsMuchFaster];
    for (const Msg note : scoringNotes(settings))
        text += '\n' + indent + texts[note];
    return text;
}

class ResultEntryWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::ResultEntry;

    explicit ResultEntryWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::ResultEntryTitle], {{566, 403}})
    {
        QPushButton *enter = makeButton("enter", texts()[Msg::EnterButton], [this] { enterPressed(); });
        QPushButton *exit = makeButton("exit", texts().caption(Msg::SaveAndExitButton, "Save and E&xit"),
                                       [this] { close(); });
        QBoxLayout *content = row({column({m_autoSave, m_outstanding, m_information, makeMatchChoice(),
                                           m_scores, Stretch(), row({enter, exit})}),
                                   makeLists()});
        content->setStretch(1, 1);
        setContent(content);
        setDefaultButton(enter);
        // Follows setContent(), since Qt can order only widgets that are in the same window.
        arrangeTabOrder(enter, exit);

        m_autoSave->setChecked(true);
        m_outstanding->setChecked(true);
        m_currentRound->setChecked(true);
        connectOptions();
        connectEntry();
        // Fills the window for the first time by the same path as later changes. It reads the
        // options, so they must be set by now.
        tournamentChanged();
    }

    void activated() override
    {
        desk().workspace().hideWindow(WindowId::Status);
        focusTableBox();
    }

    void tournamentChanged() override
    {
        const bool hasPreviousRound = tournament().currentRound() > 1;
        // Goes back to the current round before the button is disabled; otherwise a disabled
        // button could stay checked and correctsPreviousRound() would remain true.
        if (!hasPreviousRound)
            m_currentRound->setChecked(true);
        m_previousRound->setEnabled(hasPreviousRound);
        m_information->setText(informationText(tournament().settings, texts()));
        showMode();
        fillLists();
        // The boxes keep their text, so the match is looked up again in the changed tournament.
        m_scores->showMatch(chosenMatch());
    }

protected:
    void closed() override
    {
        // Comes first, so that the status is refreshed from the session as finishing leaves it.
        // Both the exit button and the last outstanding result lead here, through close().
        finishResultEntry(session());
        refreshStatus(desk());
    }

private:
    QLayout *makeMatchChoice()
    {
        m_currentNumber->setFixedWidth(m_roundBox->maximumWidth());
        auto *grid = new QGridLayout;
        grid->addWidget(m_previousRound, 0, 0);
        grid->addWidget(m_roundBox, 0, 1);
        grid->addWidget(m_currentRound, 1, 0);
        grid->addWidget(m_currentNumber, 1, 1);
        grid->addWidget(makeLabel(texts()[Msg::SearchName].trimmed()), 2, 0);
        grid->addWidget(m_searchBox, 2, 1);
        grid->addWidget(makeHeading(texts()[Msg::Table]), 3, 0);
        grid->addWidget(m_tableBox, 3, 1);
        return grid;
    }

    QLayout *makeLists()
    {
        constexpr int tableLineLength = 12;
        m_tables->setColumns(tableLineLength);
        // Keeps the table list at the width of its columns, which leaves spare room to the names.
        m_tables->setFixedWidth(m_tables->sizeHint().width());
        m_players->setColumns(maxNameLength);
        QLabel *hint = makeHint(texts()[Msg::DoubleClickForCrossReference]);
        hint->setWordWrap(true);
        return column({makeLabel(' ' + texts()[Msg::ResultListsHeading]), row({m_tables, m_players}), hint});
    }

    /// The search is one step back from the table box, and the names it finds one step further.
    void arrangeTabOrder(QPushButton *enter, QPushButton *exit)
    {
        QList<QWidget *> order{m_autoSave, m_outstanding, m_previousRound, m_roundBox, m_currentRound};
        order << m_tables << m_players << m_searchBox << m_tableBox;
        order << m_scores->boxA() << m_scores->boxB() << m_scores->drawnDuelsBox() << enter << exit;
        // Goes from front to back, because each call places the second widget after the first:
        // linking b to c before a to b would break the chain.
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }

    void connectOptions()
    {
        connect(m_autoSave, &QCheckBox::clicked, this, [this] { focusTableBox(); });
        // Listens to clicked, not toggled, because fillLists() unchecks this box itself and must
        // not set off this handler.
        connect(m_outstanding, &QCheckBox::clicked, this, [this] {
            if (correctsPreviousRound())
                return;
            fillLists();
            m_tables->selectOnly(0);
            focusTableBox();
        });
        // One button of the pair is enough, as it emits toggled both on gaining and on losing its
        // check.
        connect(m_previousRound, &QRadioButton::toggled, this, [this] { switchMode(); });
        onMouseClick(m_currentNumber, [this](Qt::MouseButton) {
            // If a correction was under way, this unchecks the other button and so runs
            // switchMode(); otherwise only the focus moves.
            m_currentRound->setChecked(true);
            focusTableBox();
        });
        connect(m_roundBox, &QLineEdit::textEdited, this, [this] {
            // The table typed so far belonged to the round before the edit, so it is dropped
            // before the lists are filled anew.
            clearEntry();
            fillLists();
        });
    }

    void connectEntry()
    {
        // textEdited reports typing but not setText(). With textChanged, searchName() would reach
        // loadTable() by emptying this box, and loadTable() would wipe the name being typed.
        connect(m_tableBox, &QLineEdit::textEdited, this, [this] { loadTable(); });
        onMouseClick(m_tableBox, [this](Qt::MouseButton) {
            clearEntry();
            m_tables->selectOnly(-1);
        });
        connect(m_searchBox, &QLineEdit::textEdited, this, [this] { searchName(); });
        connect(m_scores, &ScoreBoxes::nameClicked, this, [this] { focusTableBox(); });
        connect(m_scores, &ScoreBoxes::scoreBoxEntered, this, [this] {
            // Scores need a table first. This only tests for a number; whether the table exists
            // shows when the match is looked up.
            if (!parseNumber(m_tableBox->text()))
                focusTableBox();
        });
        connect(m_tables, &LineList::rowChosen, this,
                [this](int row) { chooseTable(m_tables->recordAt(row)); });
        connect(m_players, &LineList::rowChosen, this,
                [this](int row) { choosePlayer(m_players->recordAt(row)); });
    }

    bool correctsPreviousRound() const { return m_previousRound->isChecked(); }

    TypedMatch typedMatch() const
    {
        // No round stands for the current one. In a correction the text is passed even when empty,
        // so a round not yet typed is not mistaken for the current round.
        return {correctsPreviousRound() ? std::optional(m_roundBox->text()) : std::nullopt,
                m_tableBox->text()};
    }

    std::optional<int> chosenRound() const { return findRound(tournament(), typedMatch()); }
    const Match *chosenMatch() const { return findMatch(tournament(), typedMatch()); }
    void focusTableBox() { focusBox(m_tableBox); }

    void showMode()
    {
        paint(m_previousRound, correctsPreviousRound() ? colours::red : colours::lightGrey);
        m_roundBox->setEnabled(correctsPreviousRound());
        m_currentNumber->setText(correctsPreviousRound() ? QString()
                                                         : numberText(tournament().currentRound()));
    }

    // The button has changed by now, so correctsPreviousRound() gives the new mode. The round box
    // is emptied first because the later steps read it through chosenRound().
    void switchMode()
    {
        m_roundBox->clear();
        showMode();
        clearEntry();
        fillLists();
        m_tables->selectOnly(0);
        focusBox(correctsPreviousRound() ? m_roundBox : m_tableBox);
    }

    void fillLists()
    {
        const std::optional<int> round = chosenRound();
        // A correction concerns results already entered, which the filter would hide, so it is
        // switched off once the round is found. It stays off on return to the current round until
        // the user checks it.
        if (round && correctsPreviousRound())
            m_outstanding->setChecked(false);
        // Without a valid round both lists are shown empty.
        const ResultLists lists =
            round ? resultLists(tournament(), *round, m_outstanding->isChecked()) : ResultLists();
        m_tables->showRecords(lists.tables);
        m_players->showRecords(lists.players);
    }

    void clearEntry()
    {
        m_tableBox->setText({});
        // Called by hand, as setText() does not emit textEdited. With no table number this also
        // clears the scores, the search and the selected names.
        loadTable();
    }

    // Runs at each keystroke: typing 12 loads table 1 and then table 12.
    void loadTable()
    {
        m_searchBox->setText({});
        m_players->selectOnly(-1);
        const Match *match = chosenMatch();
        m_scores->showMatch(match);
        // In the list of outstanding results a typed table selects no row; in the full list its
        // own row is selected. If a table is typed for a correction whose round is not found, the
        // focus goes back to the round.
        if (match)
            m_tables->selectOnly(m_outstanding->isChecked() ? -1 : m_tables->rowOf(match->table));
        else if (correctsPreviousRound() && !chosenRound() && !m_tableBox->text().isEmpty())
            focusBox(m_roundBox);
    }

    // A search takes the place of the table number, so the table, its scores and its selected row
    // are cleared. It must not use loadTable() for that, which would empty the search box as well.
    void searchName()
    {
        m_tableBox->setText({});
        m_scores->showMatch(nullptr);
        m_tables->selectOnly(-1);
        m_players->selectStartingWith(m_searchBox->text());
    }

    // Acts as if the table's number had been typed, then moves on to the first score.
    void chooseTable(int table)
    {
        m_tableBox->setText(numberText(table));
        loadTable();
        focusBox(m_scores->boxA());
    }

    void choosePlayer(int player)
    {
        // Relies on the list: it has rows only when fillLists() found a round, and a listed player
        // must have a match in it.
        const Match *match = tournament().round(chosenRound().value()).matchOf(player);
        chooseTable(match->table);
        // loadTable() selects no row while only outstanding results are listed, so the player's
        // table is selected here for either list.
        m_tables->selectOnly(m_tables->rowOf(match->table));
        // chooseTable() has put the focus on box A; player B's score belongs in the other box.
        if (player == match->playerB)
            focusBox(m_scores->boxB());
    }

    void enterPressed()
    {
        // Asked for every entry, as the tournament may have changed since the window was opened.
        if (!mayEnterResults(session()))
            return;
        // After a refusal, Enter only removes the warning and the refused result. The table stays,
        // and typing resumes at the first score.
        if (m_scores->showsWarning()) {
            m_scores->clearResult();
            focusBox(m_scores->boxA());
            return;
        }
        m_searchBox->setText({});

        // Enter after a table's number leads on to its boxes, also when they show an earlier result.
        const bool onlyChoseTable = focusWidget() == m_tableBox && !m_scores->isEdited();
        const AutoSave autoSave = m_autoSave->isChecked() ? AutoSave::On : AutoSave::Off;
        // For a table only just chosen, an empty result replaces the scores on display, which
        // would otherwise be entered again.
        switch (enterResult(session(), typedMatch(), onlyChoseTable ? TypedResult() : m_scores->typed(),
                            autoSave)) {
        case EntryOutcome::Stored:
            // Tested after the result is stored, so isRoundInProgress() already takes it into
            // account.
            if (isLastOutstanding())
                close();
            else
                finishEntry();
            break;
        // A result that could not be saved is typed again from its table on, as every other entry is: left
        // half in the boxes, the next keys would complete another result than the organiser means.
        case EntryOutcome::TakenBack:
        case EntryOutcome::Cancelled: finishEntry(); break;
        case EntryOutcome::Refused: m_scores->showWarning(); break;
        case EntryOutcome::NeedsRound: focusBox(m_roundBox); break;
        case EntryOutcome::NeedsTable: focusTableBox(); break;
        case EntryOutcome::NeedsScoreA: focusBox(m_scores->boxA()); break;
        case EntryOutcome::NeedsScoreB: focusBox(m_scores->boxB()); break;
        }
    }

    // The window closes by itself only for someone working through the outstanding results of the
    // current round. In a correction or with the full list it stays open, even when no result is
    // missing.
    bool isLastOutstanding() const
    {
        return !correctsPreviousRound() && m_outstanding->isChecked() && !tournament().isRoundInProgress();
    }

    /// The entry is as before it was begun. The lists were refilled, through tournamentChanged(), as the
    /// result was stored or taken back.
    void finishEntry()
    {
        // Read before clearEntry() empties the box that chosenMatch() depends on. Only outcomes
        // for which a match was found may lead here, as the pointer is used at once.
        const int table = chosenMatch()->table;
        clearEntry();
        focusTableBox();
        // Keeps the row just handled marked in the full list; a stored result is no longer among
        // the outstanding ones.
        if (!m_outstanding->isChecked())
            m_tables->selectOnly(m_tables->rowOf(table));
    }

    QCheckBox *m_autoSave =
        makeCheckBox("autoSave", texts().caption(Msg::AutoSaveOption, "&Auto Save back-up"));
    QCheckBox *m_outstanding =
        makeCheckBox("outstanding", texts().caption(Msg::OutstandingResultsOption, "&Outstanding results"));
    QLabel *m_information = makeHint({}, "information");
    QRadioButton *m_previousRound =
        makeOption("previousRound", texts().caption(Msg::PreviousRoundOption, "&Previous round"));
    QLineEdit *m_roundBox = makeBox("round", 2);
    QRadioButton *m_currentRound =
        makeOption("currentRound", texts().caption(Msg::CurrentRoundOption, "&Current round"));
    QLabel *m_currentNumber = makePanel("currentNumber");
    QLineEdit *m_searchBox = makeBox("search", 15);
    QLineEdit *m_tableBox = makeBox("table", numberLength);
    // May use session(), because the ChildWindow base is built before the members.
    ScoreBoxes *m_scores = new ScoreBoxes(session());
    LineList *m_tables = new LineList("tables");
    // Allows several selected rows, which a search needs when more than one name begins with the
    // typed text.
    LineList *m_players = new LineList("players", QAbstractItemView::ExtendedSelection);
};

} // namespace

void enterResults(Desk &desk)
{
    Session *session = desk.requireSession(Msg::NoMatchProgram);
    if (session && mayEnterResults(*session))
        desk.show<ResultEntryWindow>();
}

} // namespace tornivo
