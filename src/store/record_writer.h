#pragma once

#include <QByteArray>
#include <QString>

namespace tornivo {

/// Builds a file of comma-separated records: texts in double quotes, numbers bare, UTF-8, CR LF.
class RecordWriter {
public:
    RecordWriter &field(int value);
    RecordWriter &field(double value);
    /// A double quote is written doubled. A control character, which a pasted text can hold and which would
    /// make the file unreadable, is written as a blank.
    RecordWriter &field(const QString &text);
    RecordWriter &endRecord();

    template<typename... Fields>
    RecordWriter &record(const Fields &...fields)
    {
        (field(fields), ...);
        return endRecord();
    }

    QByteArray bytes() const { return QByteArray::fromStdString(m_bytes); }

private:
    void startField();

    std::string m_bytes;
    bool m_inRecord = false;
};

} // namespace tornivo
