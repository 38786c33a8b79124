/*
 * Builds the controls and layouts of windows, and holds small helpers for fonts, boxes and clicks.
 * Controls are created without a parent and get one when their layout is put to use. The label
 * makers all start from makeLabel(), and so share its plain text format, while row() and column()
 * differ only in the direction they give to boxLayout(). Mouse clicks on controls without a signal
 * are caught by an event filter that belongs to the control.
 */
#include "ui/kit/widgets.h"

#include "ui/kit/colours.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QStyle>

namespace tornivo {

namespace {

// Reports mouse releases on a widget to a handler. As a child of the widget it is destroyed along
// with it, so nobody has to keep a pointer to it.
class ClickWatcher : public QObject {
public:
    ClickWatcher(QWidget *widget, std::function<void(Qt::MouseButton)> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        // The control has the click first, so that the handler's changes are not undone by it.
        watched->event(event);
        // Calling event() directly passes by the event filters, so the release does not come back
        // here before the handler runs.
        m_handler(static_cast<QMouseEvent *>(event)->button());
        event->accept();
        // The control has handled the release already; returning false would deliver it a second
        // time.
        return true;
    }

private:
    std::function<void(Qt::MouseButton)> m_handler;
};

template<typename Control>
Control *makeNamed(const QString &name, const QString &text)
{
    auto *control = new Control(text);
    control->setObjectName(name);
    return control;
}

QBoxLayout *boxLayout(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items)
{
    auto *layout = new QBoxLayout(direction);
    for (const LayoutItem &item : items) {
        // A variant holds one of three kinds, so whatever is neither a widget nor a layout is a
        // Stretch.
        if (QWidget *const *widget = std::get_if<QWidget *>(&item))
            layout->addWidget(*widget);
        else if (QLayout *const *inner = std::get_if<QLayout *>(&item))
            layout->addLayout(*inner);
        else
            layout->addStretch();
    }
    return layout;
}

} // namespace

QFont fixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    // The system's fixed font can have a size of its own; this one follows the application's font.
    font.setPointSizeF(QApplication::font().pointSizeF());
    return font;
}

void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // Layouts then keep the space free, and the controls around do not move when the widget comes
    // and goes.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QLabel *makeLabel(const QString &text, const QString &name)
{
    auto *label = makeNamed<QLabel>(name, {});
    // Set before the text, so that the text is never examined for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *makeHeading(const QString &text, const QString &name)
{
    constexpr qreal enlargement = 1.25;
    QLabel *label = makeLabel(text, name);
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(true);
    // A label font of 10 points becomes 12.5.
    font.setPointSizeF(font.pointSizeF() * enlargement);
    label->setFont(font);
    return label;
}

QLabel *makeNote(const QString &text, const QString &name)
{
    QLabel *label = makeLabel(text, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *makeHint(const QString &text, const QString &name)
{
    QLabel *label = makeLabel(text, name);
    label->setFrameShape(QFrame::Box);
    label->setMargin(2);
    return label;
}

QLabel *makePanel(const QString &name)
{
    QLabel *panel = makeLabel({}, name);
    panel->setFont(fixedFont());
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setMargin(4);
    paint(panel, colours::lightGrey);
    return panel;
}

QLabel *makeWarningSign(const QString &name)
{
    constexpr int side = 28;
    QLabel *sign = makeLabel({}, name);
    sign->setPixmap(sign->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side));
    sign->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keepPlaceWhenHidden(sign);
    // A child that was not hidden explicitly would appear together with its window.
    sign->hide();
    return sign;
}

QLineEdit *makeBox(const QString &name, int maxLength)
{
    constexpr int fewCharacters = 8;
    auto *box = makeNamed<QLineEdit>(name, {});
    box->setMaxLength(maxLength);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // A box for 4 characters gets the width of six Ms. Above 8 characters the width is left to the
    // layout.
    if (maxLength <= fewCharacters)
        box->setFixedWidth(box->fontMetrics().horizontalAdvance('M') * (maxLength + 2));
    return box;
}

QPushButton *makeButton(const QString &name, const QString &caption, std::function<void()> onClick)
{
    auto *button = makeNamed<QPushButton>(name, caption);
    // The button is also the context of the connection, which therefore ends with it.
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    return button;
}

QCheckBox *makeCheckBox(const QString &name, const QString &caption)
{
    return makeNamed<QCheckBox>(name, caption);
}

QRadioButton *makeOption(const QString &name, const QString &caption)
{
    return makeNamed<QRadioButton>(name, caption);
}

void fillBox(QLineEdit *box, const QString &text, int maxLength)
{
    // The limit is raised first because a line edit cuts off text beyond it. With a limit of 10, a
    // text of 12 characters sets it to 12; a shorter text leaves it at 10.
    box->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box->setText(text);
}

void updateBox(QLineEdit *box, const QString &text)
{
    // Setting even the same text would move the cursor to the end.
    if (box->text() != text)
        box->setText(text);
}

void focusBox(QLineEdit *box)
{
    box->setFocus();
    box->selectAll();
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void onMouseClick(QWidget *widget, std::function<void(Qt::MouseButton)> handler)
{
    // Not a leak: the watcher makes itself a child of the widget.
    new ClickWatcher(widget, std::move(handler));
}

QBoxLayout *row(std::initializer_list<LayoutItem> items)
{
    return boxLayout(QBoxLayout::LeftToRight, items);
}

QBoxLayout *column(std::initializer_list<LayoutItem> items)
{
    return boxLayout(QBoxLayout::TopToBottom, items);
}

} // namespace tornivo
