#include "store/record_reader.h"

#include <QStringDecoder>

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

QString decodedLine(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(line);
    return utf8.hasError() ? fromWindows1252(line) : text;
}

/// Line by line, so that a line that another program wrote in the old code page garbles no other, and a name
/// that was right stays right when the file is written back.
QString decoded(QByteArrayView bytes)
{
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    QString text;
    text.reserve(bytes.size());
    qsizetype lineStart = 0;
    // Neither encoding has a CR or LF byte inside a character.
    for (qsizetype position = 0; position <= bytes.size(); ++position) {
        if (position < bytes.size() && bytes[position] != '\r' && bytes[position] != '\n')
            continue;
        text += decodedLine(bytes.sliced(lineStart, position - lineStart));
        if (position < bytes.size())
            text += QLatin1Char(bytes[position]);
        lineStart = position + 1;
    }
    return text;
}

bool isLineBreak(QChar character)
{
    return character == u'\r' || character == u'\n';
}

bool isBinary(QChar character)
{
    return character < u' ' && character != u'\t';
}

} // namespace

RecordReader::RecordReader(const QByteArray &bytes) : m_text(decoded(bytes))
{
    constexpr char16_t endOfFileMark = 0x1A; // Some old programs end a text file with it.
    if (m_text.endsWith(endOfFileMark))
        m_text.chop(1);
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 && m_text.at(m_contentEnd - 1).isSpace())
        --m_contentEnd;
}

bool RecordReader::atLineStart() const
{
    return m_position == 0 || m_position > m_text.size() || isLineBreak(m_text[m_position - 1]);
}

qsizetype RecordReader::afterBlanks(qsizetype position) const
{
    while (position < m_text.size() && (m_text[position] == u' ' || m_text[position] == u'\t'))
        ++position;
    return position;
}

bool RecordReader::endsField(qsizetype position) const
{
    return position >= m_text.size() || m_text[position] == u',' || isLineBreak(m_text[position]);
}

void RecordReader::skipSeparator()
{
    m_position += QStringView(m_text).mid(m_position).startsWith(u"\r\n") ? 2 : 1;
}

RecordReader::Field RecordReader::bareField()
{
    const qsizetype start = m_position;
    while (!endsField(m_position))
        ++m_position;
    return {QStringView(m_text).mid(start, m_position - start).trimmed(), false};
}

std::optional<RecordReader::Field> RecordReader::quotedField()
{
    const QStringView text(m_text);
    const qsizetype start = ++m_position;
    for (; m_position < text.size() && !isLineBreak(text[m_position]); ++m_position) {
        if (text[m_position] != u'"')
            continue;
        // A lone quote inside the text is taken as it stands, as hand-written files have them.
        if (text.mid(m_position + 1).startsWith(u'"')) {
            ++m_position;
        } else if (const qsizetype next = afterBlanks(m_position + 1); endsField(next)) {
            const Field field{text.mid(start, m_position - start), true};
            m_position = next;
            return field;
        }
    }
    return std::nullopt;
}

std::optional<RecordReader::Field> RecordReader::nextField()
{
    if (m_position >= m_text.size())
        return std::nullopt;
    m_position = afterBlanks(m_position);
    const bool quoted = m_position < m_text.size() && m_text.at(m_position) == u'"';
    const std::optional<Field> field = quoted ? quotedField() : bareField();
    skipSeparator();
    return field;
}

std::optional<QString> RecordReader::text(ControlCharacters controlCharacters)
{
    const std::optional<Field> field = nextField();
    if (!field
        || (controlCharacters == ControlCharacters::Refused
            && std::ranges::any_of(field->characters, isBinary)))
        return std::nullopt;
    if (field->quoted)
        return field->characters.toString().replace("\"\"", "\"");
    return field->characters.isEmpty() ? QString() : field->characters.toString();
}

std::optional<double> RecordReader::number()
{
    const std::optional<Field> field = nextField();
    if (!field)
        return std::nullopt;
    bool ok = false;
    const double value = field->characters.toDouble(&ok);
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
