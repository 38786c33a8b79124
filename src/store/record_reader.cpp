#include "store/record_reader.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace tornivo {

namespace {

QString fromWindows1252(QByteArrayView bytes)
{
    // Latin-1, but for the 32 characters from 0x80 on.
    constexpr char16_t first = 0x80;
    constexpr QStringView replacements = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    QString text = QString::fromLatin1(bytes);
    for (QChar &character : text) {
        if (character.unicode() >= first && character.unicode() - first < replacements.size())
            character = replacements[character.unicode() - first];
    }
    return text;
}

/// Field by field, so that a text that another program wrote in the old code page garbles no other, even on
/// its own line, and a name that was right stays right when the file is written back.
QString decoded(QByteArrayView field)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(field);
    return utf8.hasError() ? fromWindows1252(field) : text;
}

bool isAscii(char byte)
{
    return static_cast<uchar>(byte) < 0x80;
}

/// The value of a whole number of a few digits, with a minus sign or none, which is how the program writes
/// nearly every number in its files. Anything else is left to the full reading, which agrees on these.
std::optional<double> plainWholeNumber(QByteArrayView bytes)
{
    constexpr qsizetype mostDigits = 9; // Fewer than overflow an int.
    const bool negative = bytes.startsWith('-');
    const QByteArrayView digits = bytes.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > mostDigits)
        return std::nullopt;
    int magnitude = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - '0');
    }
    // "-0" is the negative zero, as the full reading has it.
    return negative ? -double(magnitude) : double(magnitude);
}

bool isLineBreak(char byte)
{
    return byte == '\r' || byte == '\n';
}

/// As QChar::isSpace() has it for ASCII.
bool isAsciiBlank(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

bool isBinary(QChar character)
{
    return character < u' ' && character != u'\t';
}

} // namespace

RecordReader::RecordReader(const QByteArray &bytes)
    : m_bytes(bytes.startsWith(byteOrderMark) ? bytes.sliced(byteOrderMark.size()) : bytes)
{
    constexpr char endOfFileMark = 0x1A; // Some old programs end a text file with it.
    if (m_bytes.endsWith(endOfFileMark))
        m_bytes.chop(1);
    m_contentEnd = m_bytes.size();
    // A blank beyond ASCII, such as a no-break space, is known to be one only once its field is decoded.
    for (;;) {
        while (m_contentEnd > 0 && isAsciiBlank(m_bytes[m_contentEnd - 1]))
            --m_contentEnd;
        if (m_contentEnd == 0 || isAscii(m_bytes[m_contentEnd - 1]))
            break;
        const qsizetype fieldStart = lastFieldStart(m_contentEnd);
        if (!decoded(QByteArrayView(m_bytes).sliced(fieldStart, m_contentEnd - fieldStart))
                 .trimmed()
                 .isEmpty())
            break;
        m_contentEnd = fieldStart;
    }
    m_position = 0; // Finding the last field moved it.
}

/// Past the blanks before it. A field never goes on past its line.
qsizetype RecordReader::lastFieldStart(qsizetype lineEnd)
{
    qsizetype lineStart = lineEnd;
    while (lineStart > 0 && !isLineBreak(m_bytes[lineStart - 1]))
        --lineStart;
    qsizetype fieldStart = lineStart;
    for (m_position = lineStart; m_position < lineEnd; nextField())
        fieldStart = afterBlanks(m_position);
    return fieldStart;
}

bool RecordReader::atLineStart() const
{
    return m_position == 0 || m_position > m_bytes.size() || isLineBreak(m_bytes[m_position - 1]);
}

qsizetype RecordReader::afterBlanks(qsizetype position) const
{
    while (position < m_bytes.size() && (m_bytes[position] == ' ' || m_bytes[position] == '\t'))
        ++position;
    return position;
}

bool RecordReader::endsField(qsizetype position) const
{
    return position >= m_bytes.size() || m_bytes[position] == ',' || isLineBreak(m_bytes[position]);
}

void RecordReader::skipSeparator()
{
    const bool crLf =
        m_position + 1 < m_bytes.size() && m_bytes[m_position] == '\r' && m_bytes[m_position + 1] == '\n';
    m_position += crLf ? 2 : 1;
}

RecordReader::Field RecordReader::bareField()
{
    const qsizetype start = m_position;
    uchar bitsSeen = 0; // Whether any byte is beyond ASCII, found on the one pass that finds the field.
    for (; !endsField(m_position); ++m_position)
        bitsSeen |= static_cast<uchar>(m_bytes[m_position]);
    return {QByteArrayView(m_bytes).sliced(start, m_position - start), false,
            isAscii(static_cast<char>(bitsSeen))};
}

std::optional<RecordReader::Field> RecordReader::quotedField()
{
    const QByteArrayView bytes(m_bytes);
    const qsizetype start = ++m_position;
    uchar bitsSeen = 0;
    for (; m_position < bytes.size() && !isLineBreak(bytes[m_position]); ++m_position) {
        bitsSeen |= static_cast<uchar>(bytes[m_position]);
        if (bytes[m_position] != '"')
            continue;
        // A lone quote inside the text is taken as it stands, as hand-written files have them.
        if (bytes.sliced(m_position + 1).startsWith('"')) {
            ++m_position;
        } else if (const qsizetype next = afterBlanks(m_position + 1); endsField(next)) {
            const Field field{bytes.sliced(start, m_position - start), true,
                              isAscii(static_cast<char>(bitsSeen))};
            m_position = next;
            return field;
        }
    }
    return std::nullopt;
}

std::optional<RecordReader::Field> RecordReader::nextField()
{
    if (m_position >= m_bytes.size())
        return std::nullopt;
    m_position = afterBlanks(m_position);
    const bool quoted = m_position < m_bytes.size() && m_bytes.at(m_position) == '"';
    const std::optional<Field> field = quoted ? quotedField() : bareField();
    skipSeparator();
    return field;
}

std::optional<QString> RecordReader::text(ControlCharacters controlCharacters)
{
    const std::optional<Field> field = nextField();
    if (!field)
        return std::nullopt;
    // Plain ASCII, as nearly every field is, is the same in UTF-8, Windows-1252 and Latin-1, and its blanks
    // are those of ASCII.
    QString text;
    if (field->ascii)
        text = QString::fromLatin1(field->quoted ? field->bytes : field->bytes.trimmed());
    else if (field->quoted)
        text = decoded(field->bytes);
    else
        text = decoded(field->bytes).trimmed();
    if (controlCharacters == ControlCharacters::Refused && std::ranges::any_of(text, isBinary))
        return std::nullopt;
    if (field->quoted)
        return text.replace("\"\"", "\"");
    return text.isEmpty() ? QString() : text;
}

std::optional<double> RecordReader::number()
{
    const std::optional<Field> field = nextField();
    if (!field)
        return std::nullopt;
    bool ok = false;
    double value = 0;
    if (!field->ascii) {
        value = decoded(field->bytes).toDouble(&ok);
    } else if (const std::optional<double> whole = plainWholeNumber(field->bytes)) {
        return whole;
    } else {
        // Any other spelling, which needs neither decoding nor a copy on the heap.
        const QVarLengthArray<char16_t, 32> characters(field->bytes.begin(), field->bytes.end());
        value = QStringView(characters.data(), characters.size()).toDouble(&ok);
    }
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> RecordReader::integer(int lowest, int highest)
{
    const std::optional<double> value = number();
    if (!value || *value < lowest || *value > highest || *value != std::trunc(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

QList<FieldLine> readFieldLines(const QByteArray &bytes, ControlCharacters controlCharacters)
{
    QList<FieldLine> lines;
    for (RecordReader reader(bytes); !reader.atEnd();) {
        if (reader.atLineStart())
            lines.emplace_back();
        lines.back().push_back(reader.text(controlCharacters));
    }
    const auto isBlank = [](const FieldLine &line) {
        return line.size() == 1 && line.front() && line.front()->isEmpty();
    };
    lines.removeIf(isBlank);
    return lines;
}

} // namespace tornivo
