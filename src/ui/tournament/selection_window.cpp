/*
 * Lets the organiser choose the data directory and open one of its tournaments. The chooser's
 * signal sets the desk's data directory, and listTournaments() then reads it into m_listing and
 * the list; activation lists anew as well. Row numbers index m_listing.tournaments, except that an
 * empty listing puts a message in row 0. Enter, a chosen row and a right click end in
 * openSelected().
 */
#include "ui/tournament/selection_window.h"

#include "store/data_directory.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/directory_chooser.h"
#include "ui/tournament/tournament_commands.h"

#include <QKeyEvent>

namespace tornivo {

namespace {

class SelectionWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Selection;

    explicit SelectionWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts().caption(Msg::SelectTournamentTitle, "Select Tournament "),
                      {{302, 282}, colours::teal})
    {
        constexpr int entryLength = 35;
        auto *chooser = new DirectoryChooser;
        m_tournaments->setColumns(entryLength);
        m_hint->setAlignment(Qt::AlignCenter);
        paint(m_hint, colours::olive);
        setContent(column({makeHeading(texts()[Msg::Welcome]), chooser, m_tournaments, m_hint}));

        const Environment &environment = desk.environment();
        // Leaves a directory that cannot be used or lies on drive A for the home directory; this
        // comes before the chooser is filled, so that both start from the same place.
        if (!DirectoryChooser::canBeChosen(desk.dataDirectory())
            || liesWithin(desk.dataDirectory(), environment.driveA))
            desk.setDataDirectory(environment.home);
        chooser->showDirectory(desk.dataDirectory());

        connect(chooser, &DirectoryChooser::directoryChosen, this, [this](const QString &directory) {
            this->desk().setDataDirectory(directory);
            listTournaments();
        });
        connect(m_tournaments, &LineList::rowChosen, this, &SelectionWindow::openSelected);
        connect(m_tournaments, &LineList::rightClicked, this, &SelectionWindow::openSelected);
    }

    void activated() override { listTournaments(); }

    void listTournaments()
    {
        // The qualifier is needed, as the member function of the same name hides the free one.
        m_listing = tornivo::listTournaments(desk().dataDirectory());
        m_tournaments->clear();
        for (const TournamentEntry &entry : m_listing.tournaments)
            m_tournaments->addLine(entry.code + ' ' + entry.name);
        if (m_listing.tournaments.empty())
            m_tournaments->addLine(texts()[m_listing.hasFiles ? Msg::NoTournamentFiles : Msg::NoFiles]);
        m_hint->setText(
            texts()[m_listing.tournaments.empty() ? Msg::CreateFromFileMenu : Msg::DoubleClickToOpen]);
        m_hint->setVisible(m_listing.hasFiles);
        m_tournaments->selectOnly(0);
        m_tournaments->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isEnter(*event))
            openSelected();
        else
            ChildWindow::keyPressEvent(event);
    }

private:
    void openSelected()
    {
        const int row = m_tournaments->currentRow();
        if (!m_listing.hasFiles)
            prompter().warn(texts()[Msg::UnknownTournamentCode], {}, Icon::Critical);
        else if (row >= 0 && row < std::ssize(m_listing.tournaments))
            openTournament(desk(), QString(m_listing.tournaments[row].code));
    }

    LineList *m_tournaments = new LineList("tournaments");
    QLabel *m_hint = makeHint({}, "hint");
    DirectoryListing m_listing;
};

} // namespace

void showSelection(Desk &desk)
{
    auto *selection = desk.window<SelectionWindow>();
    selection->listTournaments();
    desk.workspace().present(selection);
}

} // namespace tornivo
