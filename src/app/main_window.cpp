/*
 * Builds the menu bar from menuTable() and keeps it in step with the desk. Each entry with an item
 * becomes an action whose text, visibility, enabling and check mark are set anew whenever the desk
 * reports a change, and after the action's own command has run. The window also lists the open
 * child windows in the File menu, writes the date and time in its title, and lets
 * closeEverything() decide whether it may close. The constructor makes the menus before it
 * installs the event filter, which has to sit on the menu bar and on each menu in it.
 */
#include "app/main_window.h"

#include "texts/fields.h"
#include "ui/tournament/selection_window.h"
#include "ui/tournament/tournament_commands.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMetaEnum>
#include <QShortcutEvent>

namespace tornivo {

MainWindow::MainWindow(Environment environment, Dialogs &dialogs)
    : m_desk(std::move(environment), dialogs, *m_workspace)
{
    setWindowTitle("Tornivo");
    setCentralWidget(m_workspace);
    for (const MenuEntry &entry : menuTable())
        addEntry(menuBar(), entry);
    menuBar()->installEventFilter(this);
    for (const QAction *title : menuBar()->actions()) {
        if (QMenu *menu = title->menu())
            menu->installEventFilter(this);
    }

    connect(&m_desk, &Desk::languageSet, this, [this] {
        m_hasStartupCaptions = false;
        translateQt();
    });
    connect(&m_desk, &Desk::statusActivated, this, [this] { showTitle({.beforeDate = 5, .beforeTime = 5}); });
    connect(&m_desk, &Desk::quitRequested, this, &MainWindow::close);
    connect(m_workspace, &Workspace::doubleClicked, this, [this] {
        const ChildWindow *selection = m_workspace->find(WindowId::Selection);
        if (!m_desk.session() && (!selection || selection->isHidden()))
            showSelection(m_desk);
    });
}

MainWindow::~MainWindow()
{
    // The child windows must not outlive the desk.
    m_workspace->disconnect();
    // Left to QWidget, the workspace would be deleted with the other children, which happens only
    // after m_desk, a member, is gone.
    delete m_workspace;
}

void MainWindow::addEntry(QWidget *parent, const MenuEntry &entry)
{
    auto *action = new QAction(parent);
    parent->addAction(action);
    if (!entry.item) {
        action->setSeparator(true);
        return;
    }

    action->setObjectName(QMetaEnum::fromType<MenuItem>().valueToKey(static_cast<int>(*entry.item)));
    action->setShortcut(entry.shortcut);
    action->setAutoRepeat(false);
    action->setCheckable(entry.checkedIn.has_value());
    if (!entry.entries.empty()) {
        auto *menu = new QMenu(parent);
        action->setMenu(menu);
        for (const MenuEntry &inner : entry.entries)
            addEntry(menu, inner);
        if (entry.item == MenuItem::FileMenu)
            addWindowList(menu);
    }

    // The lambda copies the entry and does not keep the reference: the table is a temporary of the
    // constructor's loop, but the connections last longer.
    const auto update = [=, this] { updateAction(action, entry); };
    update();
    connect(&m_desk, &Desk::changed, this, update);
    if (entry.command) {
        connect(action, &QAction::triggered, this, [=, this] {
            entry.command(m_desk);
            // Qt flips the mark of a checkable action when it is chosen. Choosing the language
            // already in use would clear its mark, and this sets it again.
            update();
        });
    }
}

void MainWindow::updateAction(QAction *action, const MenuEntry &entry) const
{
    const Tournament *tournament = m_desk.session() ? &m_desk.session()->tournament() : nullptr;
    action->setText(captionOf(*entry.item));
    action->setVisible(!entry.shownWhen || entry.shownWhen(tournament));
    action->setEnabled(!entry.enabledWhen || entry.enabledWhen(tournament));
    // An entry without checkedIn holds an empty optional, which equals no language, so it stays
    // unchecked.
    action->setChecked(entry.checkedIn == m_desk.texts().language());
}

QString MainWindow::captionOf(MenuItem item) const
{
    const bool listsByRating =
        item == MenuItem::ViewPlayersByRating || item == MenuItem::PrintPlayersByRating;
    if (listsByRating && m_desk.session() && m_desk.session()->tournament().semiDouble)
        return m_desk.texts()[Msg::PlayersByPointsCarried];
    return m_hasStartupCaptions ? Texts::startupMenuCaption(item) : m_desk.texts().menuCaption(item);
}

void MainWindow::addWindowList(QMenu *menu)
{
    auto *list = new QActionGroup(menu);
    menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, [=, this] {
        // Deleting an action also takes it out of the menu and the group. actions() returns a copy
        // of the list, so the deletions do not disturb the loop.
        qDeleteAll(list->actions());
        for (ChildWindow *window : m_workspace->windows()) {
            if (window->isHidden())
                continue;
            // An access key is one character, so the entries after the ninth have none.
            constexpr int lastWithAccessKey = 9;
            // Counts the actions made so far, so hidden windows leave no gap. A second window
            // titled "A&B" becomes "&2 A&&B", which Qt shows as "2 A&B" with 2 as the access key.
            const qsizetype number = list->actions().size() + 1;
            const QString accessKey = number <= lastWithAccessKey ? "&" : "";
            QAction *action = list->addAction(accessKey + QString::number(number) + ' '
                                              + window->windowTitle().replace('&', "&&"));
            action->setCheckable(true);
            action->setChecked(window == m_workspace->current());
            connect(action, &QAction::triggered, window, [=, this] { m_workspace->present(window); });
            menu->addAction(action);
        }
    });
}

/// Two menus may share an access key. Qt would give it to each in turn, so that the same keys would set up
/// the tournament one time and draw a round the next. Here it opens the first, and the second when pressed
/// again.
bool MainWindow::openMenuWithSharedKey(const QKeySequence &key)
{
    QList<QAction *> menus = menuBar()->actions();
    menus.removeIf([&](const QAction *menu) { return QKeySequence::mnemonic(menu->text()) != key; });
    if (key.isEmpty() || menus.size() < 2)
        return false;
    // With none of these menus open, indexOf() gives -1 and the first is taken. Of two, an open
    // first one leads to index 1, and an open second one to 2 % 2 = 0, so the key goes round.
    QAction *next = menus.at((menus.indexOf(menuBar()->activeAction()) + 1) % menus.size());
    menuBar()->setActiveAction(next);
    next->menu()->setActiveAction(next->menu()->actions().first());
    return true;
}

void MainWindow::translateQt()
{
    // Removed first, because loading replaces the translator's contents. If no file is found for
    // the language, nothing is installed and Qt falls back on its built-in English.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (m_qtTranslator.load("qtbase_" + languageCode(m_desk.texts().language()),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

void MainWindow::showTitle(TitleGaps gaps)
{
    const QDateTime now = m_desk.environment().clock();
    setWindowTitle(versionTitle + blanks(gaps.beforeDate) + dateText(now.date()) + blanks(gaps.beforeTime)
                   + timeText(now));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // False lets Qt go on with the event, so a key that belongs to one menu or none works as
    // usual.
    if (event->type() == QEvent::Shortcut)
        return openMenuWithSharedKey(static_cast<QShortcutEvent *>(event)->key());
    // An open menu gets the key itself.
    if (event->type() == QEvent::KeyPress)
        return openMenuWithSharedKey(static_cast<QKeyEvent *>(event)->keyCombination());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // The event comes on losing activation too, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showTitle({.beforeDate = 3, .beforeTime = 10});
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(closeEverything(m_desk));
}

} // namespace tornivo
