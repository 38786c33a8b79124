/*
 * Gives the windows inside the main window their common behaviour: title, palette, first placing,
 * fitting, closing, and the Enter and Escape keys. Until takePlace() has run, fitToContent() does
 * nothing, so a subclass may call it while still filling its controls. Both need a parent to
 * measure and the layout handed to setContent().
 */
#include "ui/kit/child_window.h"

#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMetaEnum>
#include <QPushButton>

#include <utility>

namespace tornivo {

ChildWindow::ChildWindow(Desk &desk, WindowId id, const QString &title, Look look)
    : m_desk(desk), m_id(id), m_look(look)
{
    setObjectName(QMetaEnum::fromType<WindowId>().valueToKey(static_cast<int>(id)));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setTitle(title);
}

const Texts &ChildWindow::texts() const
{
    return m_desk.texts();
}

Prompter &ChildWindow::prompter() const
{
    return m_desk.dialogs();
}

Session &ChildWindow::session() const
{
    return *m_desk.session();
}

void ChildWindow::setContent(QLayout *layout)
{
    auto *content = new QWidget;
    content->setPalette(windowPalette(m_look.background));
    content->setAutoFillBackground(true);
    content->setLayout(layout);
    setWidget(content);
}

void ChildWindow::setTitle(const QString &title)
{
    // Qt takes one "[*]" for the place of its modified-mark, and two for the text.
    setWindowTitle(QString(title).replace("[*]", "[*][*]"));
}

void ChildWindow::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void ChildWindow::takePlace()
{
    // Set before the calls below, as fitToContent() returns at once while it is false.
    if (std::exchange(m_hasPlace, true))
        return;
    resize(m_look.size);
    fitToContent();
    const QSize spare = parentWidget()->size() - size();
    move(m_look.position.value_or(QPoint(spare.width() / 2, spare.height() / 2)));
    // Fits again because the position just given may reach beyond the workspace.
    fitToContent();
}

void ChildWindow::fitToContent()
{
    if (!m_hasPlace)
        return;
    const QSize room = parentWidget()->size();
    // Brings both layouts up to date, or the hints below could still describe the controls as they
    // were.
    widget()->layout()->activate();
    layout()->invalidate();
    QSize wanted = size().expandedTo(sizeHint()).boundedTo(room);
    if (hasHeightForWidth())
        wanted.setHeight(std::min(std::max(wanted.height(), heightForWidth(wanted.width())), room.height()));
    // The minimum size wins over the workspace: a width of 300 with a hint of 500 and room for 400
    // becomes 400, but 450 if that is the minimum.
    resize(wanted.expandedTo(minimumSizeHint()));
    // The outer max keeps the top left corner in view when the window is larger than the room: 400
    // less 450 gives 0, not -50.
    move(std::max(0, std::min(x(), room.width() - width())),
         std::max(0, std::min(y(), room.height() - height())));
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    // deleteLater() leaves the window alive for a while, and a second close event must not call
    // closed() again.
    if (m_hasClosed)
        return;
    if (!mayClose()) {
        event->ignore();
        return;
    }
    m_hasClosed = true;
    emit leaving();
    closed();
    deleteLater();
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = nullptr;
    if (isEnter(*event)) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        button = focused ? focused : m_defaultButton;
    } else if (event->key() == Qt::Key_Escape) {
        button = m_escapeButton;
    }

    // A disabled button ignores click(), but the key is used up all the same.
    if (button && button->isVisible())
        button->click();
    else
        QMdiSubWindow::keyPressEvent(event);
}

} // namespace tornivo
