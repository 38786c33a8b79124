#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <variant>

namespace tornivo {

// The controls that windows are made of. Each `name` is the object name by which a test finds the control;
// the layout that a control is put into takes it over.

QFont fixedFont();
void makeBold(QWidget *widget);
void keepPlaceWhenHidden(QWidget *widget);

/// Shows plain text: a player's name is never taken for markup.
QLabel *makeLabel(const QString &text = {}, const QString &name = {});
/// A label in large, bold italics.
QLabel *makeHeading(const QString &text = {}, const QString &name = {});
/// A label whose long lines are wrapped.
QLabel *makeNote(const QString &text = {}, const QString &name = {});
/// A label in a thin frame.
QLabel *makeHint(const QString &text = {}, const QString &name = {});
/// A grey, sunken label in the fixed-pitch font, for lines that are aligned by blanks.
QLabel *makePanel(const QString &name);
/// A warning sign that starts hidden, and keeps its place while it is.
QLabel *makeWarningSign(const QString &name);

/// A box for at most `maxLength` characters, and just wide enough for them if they are few.
QLineEdit *makeBox(const QString &name, int maxLength);
QPushButton *makeButton(const QString &name, const QString &caption, std::function<void()> onClick);
QCheckBox *makeCheckBox(const QString &name, const QString &caption);
QRadioButton *makeOption(const QString &name, const QString &caption);

/// Shows the text whole, even if it is longer than the `maxLength` characters that may otherwise be typed.
void fillBox(QLineEdit *box, const QString &text, int maxLength);

/// A box that already holds the text is left alone, so that it keeps its cursor.
void updateBox(QLineEdit *box, const QString &text);
/// Puts the focus into the box and selects its text, so that typing replaces it.
void focusBox(QLineEdit *box);

/// Either of the keyboard's two Enter keys.
bool isEnter(const QKeyEvent &event);

/// Calls `handler` after a mouse button was pressed and released on a control that has no signal for that.
void onMouseClick(QWidget *widget, std::function<void(Qt::MouseButton)> handler);

/// In a row() or a column(), the space that is left over.
struct Stretch {};
using LayoutItem = std::variant<QWidget *, QLayout *, Stretch>;
QBoxLayout *row(std::initializer_list<LayoutItem> items);
QBoxLayout *column(std::initializer_list<LayoutItem> items);

} // namespace tornivo
