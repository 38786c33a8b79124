#pragma once

#include <QString>

#include <optional>

namespace tornivo {

// Numbers as the organiser reads and types them: the locale's decimal separator, no grouping.

/// The shortest form: "3", "2.5".
QString numberText(double value);

/// The shortest form after rounding to two decimals: "3", "2.5", "2.67".
QString roundedText(double value);

/// Exactly `decimals` decimals, with zeros in front up to `wholeDigits` digits: "050.00".
QString fixedText(double value, int decimals = 2, int wholeDigits = 1);

/// Points in a column: two decimals in a tournament with half points, else right-aligned in `width`.
QString pointsField(double points, bool halfPoints, int width);

/// The value in units of its last decimal, rounded as fixedText() rounds: halves away from zero.
qint64 roundedUnits(double value, int decimals);

/// Rounded to `decimals` decimals in that way.
double rounded(double value, int decimals = 0);

/// The value of a plain decimal number, with a period or the locale's separator, blanks around it or not.
/// What is too large for an int is no number, so the result can be narrowed safely.
std::optional<double> parseNumber(const QString &text);

/// As parseNumber(), but a fraction is no number.
std::optional<int> parseWholeNumber(const QString &text);

/// The nearest whole number; a half goes to the even neighbour.
int roundToEven(double value);

} // namespace tornivo
