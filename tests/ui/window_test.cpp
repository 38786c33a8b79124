/*
 * Puts the whole program on screen for a test and works it by menu, keyboard and mouse, with
 * scripted answers in place of modal dialogs. Each action is followed by settle(), so a test can
 * look at the windows as soon as a helper returns. Helpers that return a value throw when there is
 * nothing to return, because a fatal gtest assertion only works in a void function.
 */
#include "ui/window_test.h"

#include "ui/tournament/selection_window.h"
#include "ui/tournament/tournament_commands.h"

#include <QApplication>
#include <QMetaEnum>
#include <QTest>

namespace tornivo {

namespace {

// Deferred deletions are sent separately because processEvents() leaves them waiting when no event
// loop runs. Without the second call, closed windows could still be found.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Scrolls first, since a row out of view has no usable place. The cell is cut to the visible part,
// so that the centre of a wide one still lies inside the view.
QPoint centreOfRow(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, qobject_cast<Grid *>(view) ? 1 : 0);
    view->scrollTo(index);
    return view->visualRect(index).intersected(view->viewport()->rect()).center();
}

} // namespace

// A path is improvised only when none is queued, and only at the moment a dialog asks for it.
std::optional<QString> ScriptedDialogs::nextPath()
{
    if (paths.empty() && improvisePath)
        paths.push_back(improvisePath());
    const QString path = next(paths, "a file dialog").value_or(QString());
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

// The proposal is noted before the answer is taken, so a cancelled dialog leaves its proposal too.
std::optional<QString> ScriptedDialogs::chooseFileToSave(const QString &proposedPath)
{
    proposedPaths << proposedPath;
    return nextPath();
}

// An empty job stands for Cancel. Otherwise the job keeps each printout in this object, which must
// therefore outlive it.
Dialogs::PrintJob ScriptedDialogs::choosePrinter(const QString & /*outputDirectory*/)
{
    if (cancelsPrinting)
        return {};
    return [this](const Printout &printout) {
        printouts.push_back(printout);
        return std::optional<QString>();
    };
}

// The window is built from the directories and the dialogs, so those members must stay declared
// before it. It has to be active before keys and focus work as they do for a user.
WindowTest::WindowTest() : mainWindow({directory.path(), driveA.path(), testTime, &directory.disk}, dialogs)
{
    mainWindow.resize(800, 600);
    mainWindow.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    showSelection(desk());
    settle();
}

// Everything is closed before the files are stored, so that no open tournament can save over them.
void WindowTest::open(const Tournament &stored)
{
    ASSERT_TRUE(closeEverything(desk()));
    directory.put(stored);
    openStored(stored.code);
}

void WindowTest::openStored(const QString &code)
{
    openTournament(desk(), code);
    settle();
    // Throws rather than asserts, as an assertion would only leave this function and the test
    // would go on to use a null session. Messages shown while opening are dropped afterwards, so a
    // test sees just its own.
    if (!desk().session())
        throw std::runtime_error("The tournament did not open");
    dialogs.takeTexts();
}

// Relies on each action's object name being the key of its MenuItem; without a match the result is
// null.
QAction *WindowTest::action(MenuItem item) const
{
    return mainWindow.findChild<QAction *>(
        QMetaEnum::fromType<MenuItem>().valueToKey(static_cast<int>(item)));
}

void WindowTest::choose(MenuItem item)
{
    ASSERT_TRUE(action(item)->isEnabled()) << action(item)->objectName();
    action(item)->trigger();
    settle();
}

bool WindowTest::isShown(WindowId id)
{
    const ChildWindow *window = desk().workspace().find(id);
    return window && window->isVisible();
}

void WindowTest::switchTo(WindowId id)
{
    ASSERT_TRUE(isShown(id));
    desk().workspace().setActiveSubWindow(desk().workspace().find(id));
    settle();
}

ChildWindow *WindowTest::currentWindow()
{
    if (!desk().workspace().current())
        throw std::runtime_error("No window is open");
    return desk().workspace().current();
}

QString WindowTest::focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Enter and Tab go through the window, other characters straight to the focused widget, which is
// looked up for each key because the focus may move. Qt names letter keys by their capitals: 'a'
// is sent as Key_A with the text "a".
void WindowTest::type(const QString &keys)
{
    for (const QChar key : keys) {
        if (key == u'\n') {
            press(Qt::Key_Return);
        } else if (key == u'\t') {
            press(Qt::Key_Tab);
        } else {
            QTest::sendKeyEvent(QTest::Click, mainWindow.focusWidget(), Qt::Key(key.toUpper().unicode()), key,
                                {});
            settle();
        }
    }
}

// Sent to the window and not to a widget, so that menu access keys such as Alt+F are recognised.
void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(mainWindow.windowHandle(), key, modifiers);
    settle();
}

void WindowTest::fill(const QString &name, const QString &text)
{
    focusBox(control<QLineEdit>(name));
    // Typing an empty text would press no key and leave the old content, so Delete has to remove
    // it.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void WindowTest::click(const QString &name, Qt::MouseButton button)
{
    QWidget *target = control(name);
    ASSERT_TRUE(target->isVisible()) << name;
    // Near the left edge, where a check box has its mark.
    QTest::mouseClick(target, button, {}, QPoint(6, target->height() / 2));
    settle();
}

void WindowTest::clickRow(const QString &name, int row, Qt::MouseButton button)
{
    auto *view = control<QAbstractItemView>(name);
    QTest::mouseClick(view->viewport(), button, {}, centreOfRow(view, row));
    settle();
}

void WindowTest::doubleClickRow(const QString &name, int row)
{
    auto *view = control<QAbstractItemView>(name);
    // Through the window, as the desktop sends it, so that Qt makes of it what it makes of a real one: a
    // press, a release, the double-click and a release, this last to whatever is under the mouse by then.
    QWidget *window = view->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       view->viewport()->mapTo(window, centreOfRow(view, row)));
    settle();
}

} // namespace tornivo
