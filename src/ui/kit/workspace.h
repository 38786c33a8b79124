#pragma once

#include "ui/kit/child_window.h"

#include <QMdiArea>

#include <vector>

namespace tornivo {

/// Holds the child windows, and knows which one the organiser is working in.
class Workspace : public QMdiArea {
    Q_OBJECT

public:
    Workspace();

    /// The open windows, hidden ones too, oldest first.
    const std::vector<ChildWindow *> &windows() const { return m_windows; }
    /// Null if that window is not open.
    ChildWindow *find(WindowId id) const;
    /// Null if no window shows.
    ChildWindow *current() const { return m_current; }

    /// Takes a new window over, without showing it yet.
    void add(ChildWindow *window);
    /// Shows the window in front and makes it the current one.
    void present(ChildWindow *window);
    /// Shows the window without disturbing the current one.
    void presentBehind(ChildWindow *window);
    void hideWindow(WindowId id);

    /// True if the window is not open, or no longer.
    bool closeWindow(WindowId id);
    /// Closes the windows, oldest first. Stops and returns false at one that declines.
    bool tryCloseAll();
    /// Asks a window that declines until it agrees.
    void closeAll();

    void announceTournamentChange();

signals:
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void enter(QMdiSubWindow *window);
    void remove(ChildWindow *window);
    void leave(ChildWindow *window);
    bool pressAccessKey(QObject *watched, QKeyEvent *event);

    std::vector<ChildWindow *> m_windows;
    ChildWindow *m_current = nullptr;
    /// While windows are shuffled, whichever comes to the top has not been chosen by the organiser.
    bool m_shuffling = false;
};

} // namespace tornivo
