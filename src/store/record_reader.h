#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tornivo {

/// Whether a text may hold control characters. A binary file is full of them; a file that another program
/// wrote may hold a few, such as a tab in a name.
enum class ControlCharacters { Refused, Kept };

/// What a text file may begin with to say that it is in UTF-8. It is no part of the text.
inline constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

/// Reads comma-separated text as a stream of fields: a line break ends a field just as a comma does.
/// Takes each field in UTF-8 or else in Windows-1252, with CR, LF or CR LF, and passes over a byte-order
/// mark.
///
/// Each read consumes one field and gives nothing if that field is missing or not of the kind asked for.
class RecordReader {
public:
    explicit RecordReader(const QByteArray &bytes);

    /// True when nothing but white space is left.
    bool atEnd() const { return m_position >= m_contentEnd; }
    /// True when the next field is the first of its line.
    bool atLineStart() const;
    /// True when the line of the field last read holds no other after it.
    bool atLineEnd() const { return atEnd() || atLineStart(); }

    /// A quoted text as it stands, or a bare one without the blanks around it; a bare empty one is null.
    /// Fails on a quote that its line does not close, and on a control character unless it is `Kept`.
    std::optional<QString> text(ControlCharacters controlCharacters = ControlCharacters::Refused);
    /// A finite decimal number with a period.
    std::optional<double> number();
    /// A whole number from `lowest` to `highest`.
    std::optional<int> integer(int lowest = smallestInteger, int highest = largestInteger);

    /// The range of the whole numbers in the tournament's files.
    static constexpr int smallestInteger = -32768;
    static constexpr int largestInteger = 32767;

private:
    struct Field {
        QByteArrayView bytes; ///< Not yet decoded: within the quotes, or with the blanks that end a bare one.
        bool quoted = false;
        bool ascii = true; ///< Then it reads the same in either encoding, and needs no decoder.
    };

    std::optional<Field> nextField();
    std::optional<Field> quotedField();
    Field bareField();
    qsizetype afterBlanks(qsizetype position) const;
    bool endsField(qsizetype position) const;
    void skipSeparator();
    qsizetype lastFieldStart(qsizetype lineEnd);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    qsizetype m_contentEnd = 0;
};

/// The fields of one line, each as RecordReader::text() reads it: for a file in which a line is a record.
using FieldLine = QList<std::optional<QString>>;

/// The lines that hold more than blanks, in their order.
QList<FieldLine> readFieldLines(const QByteArray &bytes, ControlCharacters controlCharacters);

} // namespace tornivo
