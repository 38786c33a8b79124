#pragma once

#include <QDateTime>
#include <QLocale>

#include <functional>

namespace tornivo {

/// Tells the time. Tests give one that stands still.
using Clock = std::function<QDateTime()>;

inline QString dateText(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

inline QString timeText(const QDateTime &moment)
{
    return QLocale().toString(moment.time(), QLocale::ShortFormat);
}

} // namespace tornivo
