#pragma once

#include <QString>

namespace tornivo {

/// Negative, zero or positive, by the locale's collation and without regard to case.
int compareNames(const QString &left, const QString &right);

/// For std::ranges::stable_sort with a projection to the name.
inline bool nameLess(const QString &left, const QString &right)
{
    return compareNames(left, right) < 0;
}

} // namespace tornivo
