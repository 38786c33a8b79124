/*
 * Turns numbers into text and typed text into numbers. Fixed and rounded output both go through
 * roundedUnits(), so they agree on halves; whole-number input goes through parseNumber() and
 * inherits its limits.
 */
#include "texts/numbers.h"

#include "texts/fields.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tornivo {

QString numberText(double value)
{
    // Whole values skip the 'g' format, which would write 1e15 with an exponent. Negative zero
    // becomes "0".
    if (value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives 0.3.
    constexpr int significantDigits = 15;
    return QString::number(value, 'g', significantDigits).replace('.', QLocale().decimalPoint());
}

qint64 roundedUnits(double value, int decimals)
{
    // A decimal half such as 1.005 is held just below the half, and must round up all the same.
    constexpr double nudge = 1e-6;
    double scaled = value;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    // 1.005 scales to just under 100.5 and the nudge lifts it to 101; copysign makes -1.005 give
    // -101.
    return std::llround(scaled + std::copysign(nudge, scaled));
}

double rounded(double value, int decimals)
{
    return static_cast<double>(roundedUnits(value, decimals)) / std::pow(10, decimals);
}

QString roundedText(double value)
{
    return numberText(rounded(value, 2));
}

QString fixedText(double value, int decimals, int wholeDigits)
{
    const qint64 units = roundedUnits(value, decimals);
    // For 50 with 2 decimals and 3 whole digits, "5000" is filled to "05000", then split into
    // "050.00".
    QString digits = QString::number(std::abs(units)).rightJustified(wholeDigits + decimals, '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLocale().decimalPoint());
    // The sign comes from the rounded units, so -0.001 gives "0.00" without a minus.
    return units < 0 ? '-' + digits : digits;
}

QString pointsField(double points, bool halfPoints, int width)
{
    return halfPoints ? fixedText(points) : rightAligned(points, width);
}

std::optional<double> parseNumber(const QString &text)
{
    static const QRegularExpression plainDecimal(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)$)");
    const QString number = text.trimmed().replace(QLocale().decimalPoint(), ".");
    if (!plainDecimal.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::abs(value) < std::numeric_limits<int>::max() ? std::optional(value) : std::nullopt;
}

std::optional<int> parseWholeNumber(const QString &text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || *value != std::trunc(*value))
        return std::nullopt;
    // The cast cannot overflow, as parseNumber() bounds the value.
    return static_cast<int>(*value);
}

int roundToEven(double value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace tornivo
