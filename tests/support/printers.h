/*
 * Prints Qt texts and bytes in GoogleTest failures, found by argument-dependent lookup and so kept
 * in the global namespace of the Qt types.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// So that a failed comparison shows the texts.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}
