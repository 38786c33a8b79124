/*
 * Takes the results of playoff matches and shows the bracket beside the boxes. Each entry goes
 * from the match number through the two game counts to enterPlayoffResult(), whose answer decides
 * whether the list is redrawn and which box comes next. The bracket is read from the session for
 * each drawing, so the window keeps no copy of it, only the length of the separators. Without a
 * usable bracket the user is led to the pairing window.
 */
#include "ui/playoff/playoff_results_window.h"

#include "reports/playoff_reports.h"
#include "rounds/playoff_results.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"
#include "ui/playoff/playoff_window.h"

namespace tornivo {

namespace {

constexpr int shortSeparator = 34;
constexpr int longSeparator = 39;
constexpr int helpLineLength = 34;

QString instructions(const Texts &texts)
{
    return texts[Msg::PlayoffInstructions] + '\n' + texts[Msg::PlayoffInstructionsEnd] + "\n\n"
           + texts[Msg::NextRoundIsPaired] + "\n\n" + texts[Msg::ThirdPlaceNotPlayedHint];
}

class PlayoffResultsWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::PlayoffResults;

    explicit PlayoffResultsWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::PlayoffResultsTitle], {{483, 460}, colours::teal})
    {
        m_list->setColumns(longSeparator + 1);
        QLabel *heading = makeLabel(texts()[Msg::BracketListHeading]);
        heading->setFont(fixedFont());
        QLabel *help = makeHint(instructions(texts()));
        help->setWordWrap(true);
        // A wrapping label has no natural width, so it gets one of about 34 average characters in
        // its own font.
        help->setFixedWidth(help->fontMetrics().averageCharWidth() * helpLineLength);
        QPushButton *enterButton = makeButton("enter", texts()[Msg::EnterButton], [this] { enter(); });
        setContent(row({
            column({row({column({makeLabel(texts()[Msg::Match]), m_match}),
                         column({makeLabel(texts().caption(Msg::ResultHeading, "Result")),
                                 row({m_gamesA, m_gamesB})}),
                         Stretch()}),
                    row({enterButton, makeButton("exit", texts()[Msg::ExitButton], [this] { close(); })}),
                    help, Stretch()}),
            column({heading, m_list}),
        }));
        setDefaultButton(enterButton);

        // A new match number makes the games typed for the previous one meaningless. Because
        // textEdited reports typing only, clearing the box in startNextEntry() does not lead here.
        connect(m_match, &QLineEdit::textEdited, this, &PlayoffResultsWindow::clearGames);
        connect(m_gamesA, &QLineEdit::textEdited, this, [this](const QString &games) {
            // One character fills this box, so the cursor moves on by itself. Deleting it leaves
            // the cursor where it is.
            if (!games.isEmpty())
                focusBox(m_gamesB);
        });
    }

    // The bracket is checked on each activation, not just at the first opening. If it is refused,
    // the pairing window is opened before this one closes.
    void activated() override
    {
        if (!requirePlayoffBracket(session())) {
            showPlayoffPairing(desk());
            close();
            return;
        }
        fill(shortSeparator);
        focusBox(m_match);
    }

    void tournamentChanged() override { fill(m_separatorLength); }

private:
    /// The list is drawn with short separators when the window is opened and long ones after a result, and
    /// keeps them when it follows a change.
    void fill(int separatorLength)
    {
        m_separatorLength = separatorLength;
        if (const std::optional<PlayoffBracket> bracket = readablePlayoff(session()))
            m_list->showRecords(bracketLines(ReportContext::of(session()), *bracket, separatorLength));
        else
            m_list->clear();
    }

    // Scrolls to the second line of the match so that both players are in view: a match at row 6
    // scrolls to row 7. Without a line the row is negative, nothing scrolls and no line is marked.
    void pointOut(int match)
    {
        const int row = m_list->rowOf(match);
        // A match has a line for each player, or none if it is not played.
        if (row >= 0)
            m_list->scrollToItem(m_list->item(row + 1));
        m_list->selectOnly(row);
    }

    void clearGames()
    {
        m_gamesA->clear();
        m_gamesB->clear();
    }

    void startNextEntry()
    {
        m_match->clear();
        clearGames();
        focusBox(m_match);
    }

    // All three boxes must hold whole numbers; otherwise the cursor goes to the first that does
    // not, and nothing is entered.
    void enter()
    {
        const std::optional<int> match = parseWholeNumber(m_match->text());
        const std::optional<int> gamesA = parseWholeNumber(m_gamesA->text());
        const std::optional<int> gamesB = parseWholeNumber(m_gamesB->text());
        if (!match || !gamesA || !gamesB) {
            focusBox(!match ? m_match : !gamesA ? m_gamesA : m_gamesB);
            return;
        }

        // A result that was taken redraws the list before the match is looked up, as its row
        // belongs to the new lines. A declined one also clears the boxes. A bad match or bad games
        // keep what was typed, so it can be corrected, and a failure changes nothing in the
        // window.
        switch (enterPlayoffResult(session(), *match, *gamesA, *gamesB)) {
        case PlayoffEntry::Taken:
            fill(longSeparator);
            pointOut(*match);
            startNextEntry();
            break;
        case PlayoffEntry::Declined: startNextEntry(); break;
        case PlayoffEntry::BadMatch: focusBox(m_match); break;
        case PlayoffEntry::BadGames: focusBox(m_gamesA); break;
        case PlayoffEntry::Failed: break;
        }
    }

    QLineEdit *m_match = makeBox("match", 2);
    QLineEdit *m_gamesA = makeBox("gamesA", 1);
    QLineEdit *m_gamesB = makeBox("gamesB", 1);
    LineList *m_list = new LineList("bracket");
    int m_separatorLength = shortSeparator;
};

} // namespace

void enterPlayoffResults(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session)
        return;
    // A playoff that is not paired yet leads to the pairing; if there is no step to take, no
    // window opens.
    switch (nextPlayoffStep(*session)) {
    case PlayoffStep::None: break;
    case PlayoffStep::Pairing: showPlayoffPairing(desk); break;
    case PlayoffStep::Results: desk.show<PlayoffResultsWindow>(); break;
    }
}

} // namespace tornivo
