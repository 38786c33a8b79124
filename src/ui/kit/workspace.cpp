/*
 * Manages the child windows inside the main area: which exist, which one is current, and which
 * follows when that one goes. Windows are told that they became active only through enter(),
 * whether the change came from Qt or from present(). Showing, hiding and raising make Qt report
 * activations of their own, so m_shuffling is set meanwhile and enter() ignores them. Closing goes
 * through the leaving() signal to remove(), and on to leave().
 */
#include "ui/kit/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace tornivo {

Workspace::Workspace()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setActivationOrder(ActivationHistoryOrder);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::enter);
}

ChildWindow *Workspace::find(WindowId id) const
{
    const auto found = std::ranges::find(m_windows, id, &ChildWindow::windowId);
    return found == m_windows.end() ? nullptr : *found;
}

void Workspace::add(ChildWindow *window)
{
    m_windows.push_back(window);
    addSubWindow(window, window->windowFlags());
    window->hide();
    connect(window, &ChildWindow::leaving, this, [this, window] { remove(window); });
    // Only controls that exist by now are watched for access keys, so a window should be built up
    // before it is added.
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

void Workspace::present(ChildWindow *window)
{
    {
        const QScopedValueRollback shuffling(m_shuffling, true);
        window->takePlace();
        window->showNormal();
        window->raise();
        setActiveSubWindow(window);
    }
    // Outside the block, since enter() does nothing while the flag is set. It also does nothing if
    // the window was current already.
    enter(window);
}

void Workspace::presentBehind(ChildWindow *window)
{
    if (!m_current) {
        present(window);
    } else if (window->isHidden()) {
        const QScopedValueRollback shuffling(m_shuffling, true);
        // Showing the other window can take the focus away, so the control that had it is
        // remembered and gets it back at the end.
        QWidget *focused = m_current->focusWidget();
        window->takePlace();
        window->show();
        setActiveSubWindow(m_current);
        window->lower();
        if (focused)
            focused->setFocus();
    }
}

void Workspace::enter(QMdiSubWindow *window)
{
    // No window at all is reported whenever a message box opens or the desktop's focus leaves.
    if (m_shuffling || window == m_current || std::ranges::find(m_windows, window) == m_windows.end())
        return;
    // Membership in m_windows, checked above, is what makes the cast valid. The window is current
    // before it is told, so a repeated report from within activated() is ignored.
    m_current = static_cast<ChildWindow *>(window);
    m_current->activated();
}

void Workspace::leave(ChildWindow *window)
{
    {
        const QScopedValueRollback shuffling(m_shuffling, true);
        window->hide();
        // If another window is current it stays so, and is not told again that it was activated.
        if (m_current && m_current != window) {
            setActiveSubWindow(m_current);
            return;
        }
    }
    m_current = nullptr;
    const QList<QMdiSubWindow *> stack = subWindowList(StackingOrder);
    // Stacking order runs from bottom to top, so the search from the end finds the topmost window
    // still visible.
    const auto top =
        std::find_if(stack.rbegin(), stack.rend(), [](QWidget *other) { return !other->isHidden(); });
    // The guard above has ended, so a flag still set comes from a caller such as tryCloseAll(),
    // where no next window is wanted.
    if (top != stack.rend() && !m_shuffling)
        present(static_cast<ChildWindow *>(*top));
}

void Workspace::remove(ChildWindow *window)
{
    std::erase(m_windows, window);
    leave(window);
}

void Workspace::hideWindow(WindowId id)
{
    // The window stays in m_windows, so find() still returns it and present() can show it again.
    if (ChildWindow *window = find(id))
        leave(window);
}

bool Workspace::closeWindow(WindowId id)
{
    ChildWindow *window = find(id);
    return !window || window->close();
}

bool Workspace::tryCloseAll()
{
    const QScopedValueRollback shuffling(m_shuffling, true);
    // The loop relies on each closed window leaving the list through remove(). At the first
    // refusal it stops, and those closed before stay closed.
    while (!m_windows.empty()) {
        if (!m_windows.front()->close())
            return false;
    }
    return true;
}

void Workspace::closeAll()
{
    while (!tryCloseAll()) {
    }
}

void Workspace::announceTournamentChange()
{
    // A window may close itself, or another, on hearing of it.
    for (ChildWindow *window : std::vector(m_windows)) {
        if (find(window->windowId()) == window)
            window->tournamentChanged();
    }
}

/// The current window's access keys come before the menu bar's, with which Qt would have them take turns.
bool Workspace::pressAccessKey(QObject *watched, QKeyEvent *event)
{
    if (event->modifiers() != Qt::AltModifier || !m_current
        || !m_current->isAncestorOf(qobject_cast<QWidget *>(watched)))
        return false;
    for (QAbstractButton *button : m_current->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || !button->isEnabled()
            || button->shortcut() != QKeySequence(event->keyCombination()))
            continue;
        event->accept();
        // Accepting the ShortcutOverride makes Qt send the key as an ordinary KeyPress, not as a
        // shortcut. Both events come through here, and clicking on the second alone gives one
        // click per press.
        if (event->type() == QEvent::KeyPress)
            button->click();
        return true;
    }
    return false;
}

bool Workspace::eventFilter(QObject *watched, QEvent *event)
{
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (isKey && pressAccessKey(watched, static_cast<QKeyEvent *>(event)))
        return true;
    return QMdiArea::eventFilter(watched, event);
}

void Workspace::mouseDoubleClickEvent(QMouseEvent * /*event*/)
{
    emit doubleClicked();
}

} // namespace tornivo
