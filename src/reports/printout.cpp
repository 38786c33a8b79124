#include "reports/printout.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

QString bareNumber(double value)
{
    return ' ' + numberText(value) + ' ';
}

PrintoutBuilder::PrintoutBuilder(const ReportContext &context, PageHeading heading, QStringList titleLines,
                                 int startCount)
    : m_context(context), m_heading(heading), m_titleLines(std::move(titleLines)), m_startCount(startCount),
      m_count(startCount), m_bodies(1)
{
}

void PrintoutBuilder::add(const QString &line)
{
    m_bodies.back() += line.split('\n');
}

void PrintoutBuilder::addCounted(const QString &line)
{
    add(line);
    count(1);
    breakUnlessRoomFor(0);
}

void PrintoutBuilder::breakUnlessRoomFor(int lines)
{
    if (m_count > linesPerPage - lines)
        breakPage();
}

void PrintoutBuilder::breakPage()
{
    m_bodies.emplace_back();
    m_count = m_startCount;
}

QString PrintoutBuilder::headingLine(int page) const
{
    const QString &name = m_context.tournament.settings.tournamentName;
    const QString dated =
        versionTitle + "  " + name + ' ' + dateText(m_context.openedOn) + m_context.atTime();
    const QString number = ' ' + QString::number(page);
    const QString &pageWord = m_context.texts[Msg::Page];
    switch (m_heading) {
    case PageHeading::Dated: return dated + pageWord + number;
    case PageHeading::DatedEnglishPage: return dated + " Page " + number;
    case PageHeading::DatedSinglePage: return dated + " Page 1";
    case PageHeading::Undated: return versionTitle + blanks(3) + name + blanks(3) + pageWord + number;
    case PageHeading::UndatedWide: return versionTitle + blanks(8) + name + blanks(5) + pageWord + number;
    }
    Q_UNREACHABLE();
}

Printout PrintoutBuilder::finish() const
{
    Printout printout;
    for (const QStringList &body : m_bodies) {
        const bool isOnlyPage = m_bodies.size() == 1;
        if (body.join(QString()).trimmed().isEmpty() && !isOnlyPage)
            continue;
        const int page = static_cast<int>(printout.pages.size()) + 1;
        printout.pages.push_back(QStringList{QString(), headingLine(page), QString()} + m_titleLines + body);
    }
    return printout;
}

} // namespace tornivo
