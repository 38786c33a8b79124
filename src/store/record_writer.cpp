/*
 * Builds the records in one string; m_inRecord, set by a record's first field and cleared by
 * endRecord, decides whether a comma goes before the next field.
 */
#include "store/record_writer.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tornivo {

void RecordWriter::startField()
{
    if (m_inRecord)
        m_bytes += ',';
    m_inRecord = true;
}

RecordWriter &RecordWriter::field(int value)
{
    startField();
    // For a 32-bit int digits10 is 9, one short of the digits in -2147483648; the 2 adds that
    // digit and the sign.
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    m_bytes.append(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    return *this;
}

RecordWriter &RecordWriter::field(double value)
{
    if (value == std::trunc(value) && std::abs(value) < std::numeric_limits<int>::max())
        return field(static_cast<int>(value));
    startField();
    m_bytes += QByteArray::number(value, 'f', QLocale::FloatingPointShortest).toStdString();
    return *this;
}

RecordWriter &RecordWriter::field(const QString &text)
{
    startField();
    m_bytes += '"';
    for (const char byte : text.toUtf8()) {
        if (byte == '"')
            m_bytes += '"';
        // Without the cast, the bytes of non-ASCII letters would be negative where char is signed,
        // and become blanks.
        const bool isControl = static_cast<unsigned char>(byte) < ' ' && byte != '\t';
        m_bytes += isControl ? ' ' : byte;
    }
    m_bytes += '"';
    return *this;
}

RecordWriter &RecordWriter::endRecord()
{
    m_bytes += "\r\n";
    m_inRecord = false;
    return *this;
}

} // namespace tornivo
