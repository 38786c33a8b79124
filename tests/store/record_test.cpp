/*
 * Checks RecordWriter and RecordReader against each other and against bytes spelled out by hand.
 * The reader is pulled one field at a time, and a field that does not fit the kind asked for is
 * consumed all the same, so a test can list a whole file or ask for different kinds in turn.
 * Numbers are held against Qt's own conversion instead of a table of answers.
 */
#include "store/record_reader.h"
#include "store/record_writer.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

// Joins the fields of all records into one list, so a blank line shows up only as an empty text. A
// field that text() refuses becomes "?" and so keeps its place.
QStringList textsIn(const QByteArray &bytes)
{
    QStringList texts;
    for (RecordReader reader(bytes); !reader.atEnd();)
        texts << reader.text().value_or("?");
    return texts;
}

TEST(Records, WhatIsWrittenIsReadBack)
{
    EXPECT_EQ(RecordWriter().record(-7, 1.0, 0.5, QString("Ann \"Ace\" Lee")).bytes(),
              "-7,1,0.5,\"Ann \"\"Ace\"\" Lee\"\r\n");

    const QStringList texts{"Søren Ærø", "Lee, Bo", "\"", "a\",\"b", "\"\"x\"", " ", "", "ends\" "};
    RecordWriter writer;
    for (const QString &text : texts)
        writer.field(text);
    EXPECT_EQ(textsIn(writer.endRecord().bytes()), texts);
    // The line feed, the vertical tab and 0x1A each come back as one blank, so a text cannot break
    // its record in two.
    EXPECT_THAT(textsIn(RecordWriter().record(QString("a\nb\vc\x1A")).bytes()), ElementsAre("a b c "));
}

TEST(Records, ReadsWhatOtherProgramsWrite)
{
    // The encoding is settled field by field: one that is not valid UTF-8 as a whole is read as
    // Windows-1252, even beside UTF-8 fields in the same record. An unclosed quote costs only its
    // own line. The explicit length 5 keeps the bytes after the zero, where a plain literal would
    // end.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"a,b\rc\nd\r\ne", {"a", "b", "c", "d", "e"}},
        {"\xEF\xBB\xBF S\xC3\xB8ren , \" x \" \r\n\r\n", {"Søren", " x "}},
        {"S\xF8ren,\x80\x9C\r\n\x1A", {"Søren", "€œ"}},
        {"\xEF\xBB\xBF\xC6r\xF8\rS\xC3\xB8ren\n\x93S\xC3\xB8\x94", {"Ærø", "Søren", "“SÃ¸”"}},
        {"S\xC3\xB8ren,\xA0\xD8\xA0,\"\xC6r\xF8, S\xC3\xB8\",Voil\xC3\xA0\r\n\xA0,\xC3\x85\r\n\xA0",
         {"Søren", "Ø", "Ærø, SÃ¸", "Voilà", "", "Å"}},
        {"a\r\n\r\n,007", {"a", "", "", "007"}},
        {"\"Ann \"Ace\" Lee\",1", {"Ann \"Ace\" Lee", "1"}},
        {"\"open\r\nnext", {"?", "next"}},
        {QByteArray("a\0b,c", 5), {"?", "c"}},
    };
    for (const auto &[bytes, texts] : cases)
        EXPECT_EQ(textsIn(bytes), texts) << bytes.toStdString();
}

TEST(Records, AFieldOfTheWrongKindIsPassedOver)
{
    // The literal is split because the escape would otherwise take in the digit and become \xA08.
    RecordReader reader("x,40000,1.5,nan,.5,12\n7\xC2\xA0\n\xA0"
                        "8");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reader.integer(), std::nullopt);
    EXPECT_EQ(reader.number(), std::nullopt);
    EXPECT_EQ(reader.number(), 0.5);
    EXPECT_EQ(reader.integer(), 12);
    // No-break spaces, in UTF-8 and in Windows-1252, as a spreadsheet may leave them.
    EXPECT_EQ(reader.integer(), 7);
    EXPECT_EQ(reader.integer(), 8);
    EXPECT_EQ(reader.text(), std::nullopt);
}

TEST(Records, ANumberIsReadAsTheFullReadingHasItWhateverItsSpelling)
{
    // Every short spelling of what a number is made of, and whole numbers at the length where a quick
    // reading must give way, bare and quoted.
    constexpr QByteArrayView characters = "09-+.e \t";
    // The list grows while it is read: each spelling shorter than four characters is extended by
    // each of the eight characters, which gives 1 + 8 + 64 + 512 + 4096 = 4681 spellings. The
    // first one of length four ends the loop.
    QList<QByteArray> spellings{""};
    for (qsizetype shorter = 0; spellings.at(shorter).size() < 4; ++shorter) {
        for (const char character : characters)
            spellings.push_back(spellings.at(shorter) + character);
    }
    spellings << "123456789"
              << "-999999999"
              << "1234567890"
              << "9999999999"
              << "0000000007";
    const auto fullReading = [](const QByteArray &spelling) -> std::optional<double> {
        bool ok = false;
        const double value = QString::fromLatin1(spelling).toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
    for (const QByteArray &spelling : spellings) {
        for (const QByteArray &field : {spelling, '"' + spelling + '"'}) {
            const std::optional<double> expected = fullReading(spelling);
            const std::optional<double> value = RecordReader(field).number();
            EXPECT_EQ(value, expected) << field.toStdString();
            // The sign of a zero, too.
            if (value && expected) {
                // Comparing the values is not enough, since -0.0 == 0.0 holds.
                EXPECT_EQ(std::signbit(*value), std::signbit(*expected)) << field.toStdString();
            }
        }
    }
}

} // namespace

} // namespace tornivo
