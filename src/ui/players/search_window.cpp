/*
 * Finds players by the start of their name and shows the data of one of them. Typing only moves
 * the mark in the list of names; choosing a row there shows that player. The number shown is
 * remembered, so that a change in the tournament redraws the same player.
 */
#include "ui/players/search_window.h"

#include "reports/registration.h"
#include "rounds/conditions.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class SearchWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::PlayerSearch;

    explicit SearchWindow(Desk &desk) : ChildWindow(desk, id, desk.texts()[Msg::SearchTitle], {{483, 247}})
    {
        constexpr int dataLineLength = 39;
        constexpr int mostDataLines = 11;
        m_data->setColumns(dataLineLength);
        m_data->setMinimumLines(mostDataLines);
        m_names->setColumns(maxNameLength);
        setContent(row({column({m_data, m_search, makeHint(texts()[Msg::EnterSearchString])}),
                        column({m_names, makeHint(texts()[Msg::DoubleClickForPlayerData])})}));
        fill();

        connect(m_search, &QLineEdit::textChanged, this, [this](const QString &start) {
            m_names->selectStartingWith(start);
            // Emptying the box also empties the data. Other text leaves the last chosen player on
            // show.
            if (start.isEmpty())
                showPlayer(0);
        });
        connect(m_names, &LineList::rowChosen, this, [this](int row) { showPlayer(m_names->recordAt(row)); });
    }

    void activated() override { m_search->setFocus(); }
    void tournamentChanged() override { fill(); }

private:
    // Shows the remembered player again, since his data may have changed with the list.
    void fill()
    {
        m_names->showRecords(playerNameLines(tournament()));
        showPlayer(m_player);
    }

    // Accepts a number that no player has, such as 0 or that of a player who is gone, and then
    // shows no lines.
    void showPlayer(int number)
    {
        m_player = number;
        m_data->setLines(tournament().hasPlayer(number) ? playerDataLines(tournament(), number, texts())
                                                        : QStringList());
    }

    LineList *m_data = new LineList("data");
    LineList *m_names = new LineList("names", LineList::ExtendedSelection);
    QLineEdit *m_search = makeBox("search", maxNameLength);
    int m_player = 0; ///< Whose data are shown; 0 for nobody's.
};

} // namespace

void searchPlayer(Desk &desk)
{
    if (Session *session = desk.requireSession(); session && requirePlayers(*session))
        desk.show<SearchWindow>();
}

} // namespace tornivo
