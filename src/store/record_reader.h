#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tornivo {

/// Reads comma-separated text as a stream of fields: a line break ends a field just as a comma does.
/// Takes UTF-8 or else Windows-1252, with CR, LF or CR LF.
///
/// Each read consumes one field and gives nothing if that field is missing or not of the kind asked for.
class RecordReader {
public:
    explicit RecordReader(const QByteArray &bytes);

    /// True when nothing but white space is left.
    bool atEnd() const { return m_position >= m_contentEnd; }
    /// True when the next field is the first of its line.
    bool atLineStart() const;

    /// A quoted text as it stands, or a bare one without the blanks around it; a bare empty one is null.
    /// Fails on a quote that its line does not close and on the control characters of a binary file.
    std::optional<QString> text();
    /// A finite decimal number with a period.
    std::optional<double> number();
    /// A whole number from `lowest` to `highest`.
    std::optional<int> integer(int lowest = smallestInteger, int highest = largestInteger);

    /// The range of the whole numbers in the tournament's files.
    static constexpr int smallestInteger = -32768;
    static constexpr int largestInteger = 32767;

private:
    struct Field {
        QStringView characters;
        bool quoted = false;
    };

    std::optional<Field> nextField();
    std::optional<Field> quotedField();
    Field bareField();
    qsizetype afterBlanks(qsizetype position) const;
    bool endsField(qsizetype position) const;
    void skipSeparator();

    QString m_text;
    qsizetype m_position = 0;
    qsizetype m_contentEnd = 0;
};

} // namespace tornivo
