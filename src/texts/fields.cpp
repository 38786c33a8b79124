/*
 * Pads text to fixed columns. The aligning functions and toColumn() measure with widthOf() and
 * fill with blanks(), which turns a negative count into none, so an overlong text passes through
 * whole.
 */
#include "texts/fields.h"

#include "model/player.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

int widthOf(QStringView text)
{
    // A surrogate pair counts once, by its high half, and a combining accent adds nothing: "e"
    // with U+0301 takes one column.
    return static_cast<int>(std::ranges::count_if(text, [](QChar character) {
        return !character.isLowSurrogate() && character.category() != QChar::Mark_NonSpacing;
    }));
}

QString blanks(int count)
{
    return {std::max(count, 0), QChar::Space};
}

QString rightAligned(const QString &text, int width)
{
    return blanks(width - widthOf(text)) + text;
}

QString rightAligned(double value, int width)
{
    return rightAligned(numberText(value), width);
}

QString leftAligned(const QString &text, int width)
{
    return text + blanks(width - widthOf(text));
}

QString nameField(const QString &name)
{
    return leftAligned(name, maxNameLength);
}

QString underline(const QString &heading, QChar stroke)
{
    return {widthOf(heading), stroke};
}

QString toColumn(const QString &line, int column)
{
    const int used = widthOf(QStringView(line).mid(line.lastIndexOf('\n') + 1));
    return used < column ? line + blanks(column - 1 - used) : line + '\n' + blanks(column - 1);
}

} // namespace tornivo
