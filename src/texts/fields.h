#pragma once

#include <QString>

namespace tornivo {

// Fields of fixed width, for lists, grids and printouts. A text that is too long is never cut.

/// The number of columns a text takes in a fixed-pitch font.
int widthOf(QStringView text);

QString blanks(int count);
QString rightAligned(const QString &text, int width);
/// The number in its shortest form.
QString rightAligned(double value, int width);
QString leftAligned(const QString &text, int width);
/// A player's name, filled to the greatest length of a name.
QString nameField(const QString &name);
/// A row of `stroke` as long as `heading`.
QString underline(const QString &heading, QChar stroke);

/// `line`, filled so that what follows starts in `column`, counted from 1. If the line has passed that
/// column, it goes on below.
QString toColumn(const QString &line, int column);

} // namespace tornivo
