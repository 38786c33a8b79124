#pragma once

#include "rounds/session.h"
#include "ui/kit/colours.h"
#include "ui/kit/window_id.h"

#include <QMdiSubWindow>

#include <optional>

class QPushButton;

namespace tornivo {

class Desk;

/// A window inside the main window. A subclass makes its controls in its constructor, hands their layout to
/// setContent(), and is opened with Desk::show().
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    /// How the window first appears, in pixels. It grows to fit its controls and shrinks to fit the
    /// workspace.
    struct Look {
        QSize size;
        QColor background = colours::lightGrey;
        std::optional<QPoint> position; ///< Centred without one.
    };

    WindowId windowId() const { return m_id; }

    /// Gives the window its size and position, the first time it is shown.
    void takePlace();
    /// Makes the window large enough for its controls as they now are, within the workspace.
    void fitToContent();

    /// The organiser has opened the window, or come to it from another child window. Not called when a
    /// message box closes or the desktop's focus returns.
    virtual void activated() {}
    /// The open tournament may have changed, here or elsewhere. Must neither change it nor show a message.
    virtual void tournamentChanged() {}

signals:
    /// The window has left the workspace; it is deleted shortly.
    void leaving();

protected:
    ChildWindow(Desk &desk, WindowId id, const QString &title, Look look);

    Desk &desk() const { return m_desk; }
    const Texts &texts() const;
    Prompter &prompter() const;
    /// Only for a window that needs a tournament: those are closed before it is.
    Session &session() const;
    Tournament &tournament() const { return session().tournament(); }

    /// The Tab key visits the controls in the order in which they stand in the layout.
    void setContent(QLayout *layout);
    /// Shown as it is, whatever the organiser typed into it.
    void setTitle(const QString &title);
    /// The button that Enter presses, unless another button has the focus.
    void setDefaultButton(QPushButton *button);
    /// The button that Escape presses.
    void setEscapeButton(QPushButton *button) { m_escapeButton = button; }

    /// Asked before the window closes, whoever closes it.
    virtual bool mayClose() { return true; }
    /// Called once, when the window has closed.
    virtual void closed() {}

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Desk &m_desk;
    WindowId m_id;
    Look m_look;
    bool m_hasPlace = false;
    bool m_hasClosed = false;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_escapeButton = nullptr;
};

} // namespace tornivo
