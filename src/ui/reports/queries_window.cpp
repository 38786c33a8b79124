/*
 * Answers a fixed set of questions about the tournament, with a radio button for each and one list
 * for the answers. A click passes through choose(), which turns down a query that is not
 * answerable, and on to start(), which brings m_query, the buttons, the list and the player box
 * into step. Who met whom is the one query that needs a player's number, and showOpponents()
 * answers it.
 */
#include "ui/reports/queries_window.h"

#include "reports/queries.h"
#include "rounds/conditions.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

#include <map>

namespace tornivo {

namespace {

class QueriesWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Queries;

    explicit QueriesWindow(Desk &desk) : ChildWindow(desk, id, desk.texts()[Msg::QueriesTitle], {{539, 399}})
    {
        constexpr int lineLength = 60; // An entry of the log of cuts, in any language.
        m_answer->setColumns(lineLength);
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        setContent(column(
            {row({m_answer, makeOptions()}), row({m_prompt, m_player, m_show, Stretch{}, exit}), m_hint}));
        setDefaultButton(m_show);
        // The hint keeps its room, so that the list does not jump from one query to the next.
        m_hint->setMinimumHeight(2 * m_hint->fontMetrics().lineSpacing());
        // The prompt is empty for queries without a player; its minimum width keeps the boxes
        // beside it from shifting.
        m_prompt->setMinimumWidth(m_prompt->fontMetrics().horizontalAdvance(texts()[Msg::EnterPlayerNo]));
    }

    void activated() override
    {
        // If who met whom cannot be answered yet, the reliable rounds are shown. If it is already
        // the current query, only the focus moves, so the list and the typed number stay.
        if (!isAnswerable(tournament(), Query::WhoMetWho))
            start(Query::ReliableRounds);
        else if (m_query != Query::WhoMetWho)
            start(Query::WhoMetWho);
        else
            focusBox(m_player);
    }

private:
    QLayout *makeOptions()
    {
        // English captions carry their own mnemonic, as in "Regular &Byes"; other languages get it
        // on the first letter of the translated text.
        const auto caption = [this](const QString &english, const QString &translated) {
            return texts().language() == Language::English ? english : '&' + translated;
        };
        // Some texts have one character more than the caption needs: mid(1) drops the first,
        // chopped(1) the last. A text without the extra character would lose a letter here.
        return column({
            addOption(Query::WhoMetWho, "whoMetWho", '&' + texts()[Msg::WhoMetWho]),
            addOption(Query::RegularByes, "regularByes",
                      caption("Regular &Byes", texts()[Msg::ByesUpToNow].mid(1))),
            addOption(Query::DropOuts, "dropOuts", '&' + texts()[Msg::DropOuts].chopped(1)),
            addOption(Query::AwardedByes, "awardedByes", caption("&Awarded Byes", texts()[Msg::AwardedByes])),
            addOption(Query::CutLog, "cutLog", '&' + texts()[Msg::LogOfCuts].chopped(1)),
            addOption(Query::ReliableRounds, "reliableRounds", '&' + texts()[Msg::RoundsForReliableResults]),
            Stretch{},
        });
    }

    QRadioButton *addOption(Query query, const QString &name, const QString &caption)
    {
        QRadioButton *option = makeOption(name, caption);
        // The button that loses its check also emits toggled, hence the test of `checked`. The
        // comparison with m_query stops the buttons that start() and choose() check themselves
        // from starting a query again.
        connect(option, &QRadioButton::toggled, this, [this, query](bool checked) {
            if (checked && query != m_query)
                choose(query);
        });
        return m_options[query] = option;
    }

    void choose(Query query)
    {
        if (isAnswerable(tournament(), query)) {
            start(query);
        } else {
            prompter().beep();
            // The click has already checked the refused button, so the check goes back to the
            // query still on display.
            m_options.at(m_query)->setChecked(true);
        }
    }

    void start(Query query)
    {
        // Must come before setChecked(), which emits toggled at once: with the old m_query, the
        // handler would start the query a second time.
        m_query = query;
        m_options.at(query)->setChecked(true);
        m_answer->setLines(queryLines(session(), query));

        const bool asksForPlayer = query == Query::WhoMetWho;
        m_prompt->setText(asksForPlayer ? texts()[Msg::EnterPlayerNo] : QString());
        m_hint->setText(asksForPlayer ? whoMetWhoHint(tournament(), texts()) : QString());
        m_player->clear();
        m_player->setEnabled(asksForPlayer);
        m_show->setEnabled(asksForPlayer);
        if (asksForPlayer)
            focusBox(m_player);
        else
            m_options.at(query)->setFocus();
    }

    // Passes the number on as typed, so empty or unknown numbers are left to whoMetWho().
    void showOpponents()
    {
        m_answer->setLines(whoMetWho(tournament(), texts(), m_player->text()));
        focusBox(m_player);
    }

    // The query on display. It starts as something other than WhoMetWho, so that the first
    // activation starts that query instead of only moving the focus.
    Query m_query = Query::ReliableRounds;
    std::map<Query, QRadioButton *> m_options;
    LineList *m_answer = new LineList("answer", LineList::ExtendedSelection);
    QLabel *m_prompt = makeLabel({}, "prompt");
    QLineEdit *m_player = makeBox("player", 5);
    QPushButton *m_show = makeButton("show", texts()[Msg::ShowButton], [this] { showOpponents(); });
    QLabel *m_hint = makeLabel({}, "hint");
};

} // namespace

void viewQueries(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && requirePlayers(*session))
        desk.show<QueriesWindow>();
}

} // namespace tornivo
