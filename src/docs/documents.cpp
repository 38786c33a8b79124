/*
 * Turns a text compiled into the program into a list of lines ready to show, with the headings
 * indented and numbered as chapters.
 */
#include "docs/documents.h"

#include "texts/texts.h"

#include <QFile>
#include <QTextStream>

namespace tornivo {

namespace {

constexpr QStringView headingMark = u"# ";
constexpr QStringView ruleMark = u"---";
constexpr int headingIndent = 40;
constexpr int ruleLength = 160;

Document load(const QString &name)
{
    QFile file(":/docs/" + name + ".txt");
    file.open(QIODevice::ReadOnly);
    QTextStream stream(&file);

    Document document;
    int chapter = 0;
    for (QString line; stream.readLineInto(&line);) {
        // A first heading "# Points" becomes 40 blanks and "Points" with chapter 1. The numbers
        // follow the order in the file, so moving a heading renumbers it.
        if (line.startsWith(headingMark))
            document.push_back({QString(headingIndent, u' ') + line.mid(headingMark.size()), ++chapter});
        else if (line == ruleMark)
            document.push_back({QString(ruleLength, u'-')});
        else
            document.push_back({line.isEmpty() ? QStringLiteral(" ") : line});
    }
    return document;
}

} // namespace

Document readMe(Language language)
{
    return load("readme_" + languageCode(language == Language::German ? Language::English : language));
}

Document hints()
{
    return load("hints");
}

} // namespace tornivo
