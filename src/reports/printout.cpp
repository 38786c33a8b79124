/*
 * Records what a printout consists of and lays it out on pages on demand. PrintoutBuilder merely
 * appends steps to a Printout; pages() replays them through a PageLayout, so one printout can be
 * laid out for sheets of different lengths. Two limits work side by side: the count, which the
 * maker of the printout controls, and the real number of lines on the sheet.
 */
#include "reports/printout.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

/// Fills pages step by step, and starts a new one where the count or the sheet says so.
class PageLayout {
public:
    // There is a body from the start, so back() is valid before the first line arrives.
    PageLayout(int headLines, int startCount, int linesPerSheet)
        : m_headLines(headLines), m_startCount(startCount), m_linesPerSheet(linesPerSheet), m_bodies(1),
          m_count(startCount)
    {
    }

    /// Lines that may part between sheets.
    void add(const QStringList &lines)
    {
        for (const QString &line : lines)
            addEntry({line});
    }

    /// Lines that stay on one sheet, unless they are more than one holds.
    void addEntry(const QStringList &lines)
    {
        // An entry longer than a sheet gets a page of its own and is put there whole, beyond
        // `linesPerSheet`.
        if (!hasRoomFor(static_cast<int>(lines.size())))
            breakPage();
        m_bodies.back() += lines;
    }

    void count(int lines) { m_count += lines; }

    void breakUnlessRoomFor(int lines)
    {
        // With a count of 48, three more lines would make 51, so the page ends; with 47 they just
        // fit. For 0 lines the page ends once the count itself exceeds 50.
        if (m_count > linesPerPage - lines || !hasRoomFor(lines))
            breakPage();
    }

    // Breaks in a row, or one at the very end, leave empty bodies behind, which pages() drops.
    void breakPage()
    {
        m_bodies.emplace_back();
        m_count = m_startCount;
    }

    const std::vector<QStringList> &bodies() const { return m_bodies; }

private:
    /// An empty page takes whatever comes, so that no page is left without a line.
    bool hasRoomFor(int lines) const
    {
        const auto used = static_cast<qsizetype>(m_headLines) + m_bodies.back().size();
        return m_bodies.back().isEmpty() || used + lines <= m_linesPerSheet;
    }

    int m_headLines;
    int m_startCount;
    int m_linesPerSheet;
    std::vector<QStringList> m_bodies;
    // Independent of the size of the body: add() fills the body without raising it, and count()
    // raises it without adding a line.
    int m_count;
};

} // namespace

QString bareNumber(double value)
{
    return ' ' + numberText(value) + ' ';
}

Printout::Printout(const std::vector<QStringList> &pages)
{
    for (const QStringList &page : pages) {
        // The layout opens with a page, so a break is needed only between pages.
        if (!m_steps.empty())
            m_steps.push_back({Step::NewPage});
        m_steps.push_back({Step::Lines, page});
    }
}

std::vector<QStringList> Printout::pages(int linesPerSheet) const
{
    // A printout from the builder has a heading and so yields at least one page, even without
    // steps.
    if (m_heading.isEmpty() && m_steps.empty())
        return {};
    // Three lines, as pageHeadingLineCount says. The heading stands at index 1, where the page
    // number is appended below.
    const QStringList headingBlock =
        m_heading.isEmpty() ? QStringList() : QStringList{QString(), m_heading, {}};
    PageLayout layout(static_cast<int>(headingBlock.size() + m_titleLines.size()), m_startCount,
                      linesPerSheet);
    for (const Step &step : m_steps) {
        switch (step.kind) {
        case Step::Lines: layout.add(step.lines); break;
        // An entry counts as one however many lines it has, and the page ends after the entry that
        // takes the count past the limit.
        case Step::CountedLines:
            layout.addEntry(step.lines);
            layout.count(1);
            layout.breakUnlessRoomFor(0);
            break;
        case Step::Count: layout.count(step.number); break;
        case Step::RoomFor: layout.breakUnlessRoomFor(step.number); break;
        case Step::NewPage: layout.breakPage(); break;
        }
    }

    std::vector<QStringList> pages;
    const std::vector<QStringList> &bodies = layout.bodies();
    for (const QStringList &body : bodies) {
        // Skipped before a number is given out, so the page numbers have no gaps. A sole body is
        // kept even if blank, so that the titles still appear.
        if (body.join(QString()).trimmed().isEmpty() && bodies.size() != 1)
            continue;
        QStringList page = headingBlock;
        if (!page.isEmpty())
            page[1] += ' ' + QString::number(pages.size() + 1);
        pages.push_back(page + m_titleLines + body);
    }
    return pages;
}

namespace {

QString headingLine(const ReportContext &context, PageHeading heading)
{
    const QString &name = context.tournament.settings.tournamentName;
    const QString dated = versionTitle + "  " + name + ' ' + dateText(context.openedOn) + context.atTime();
    const QString &pageWord = context.texts[Msg::Page];
    switch (heading) {
    case PageHeading::Dated: return dated + pageWord;
    case PageHeading::DatedEnglishPage: return dated + " Page ";
    case PageHeading::DatedSinglePage: return dated + " Page";
    case PageHeading::Undated: return versionTitle + blanks(3) + name + blanks(3) + pageWord;
    case PageHeading::UndatedWide: return versionTitle + blanks(8) + name + blanks(5) + pageWord;
    }
    Q_UNREACHABLE();
}

} // namespace

PrintoutBuilder::PrintoutBuilder(const ReportContext &context, PageHeading heading, QStringList titleLines,
                                 int startCount)
{
    m_printout.m_heading = headingLine(context, heading);
    m_printout.m_titleLines = std::move(titleLines);
    m_printout.m_startCount = startCount;
}

void PrintoutBuilder::add(const QString &line)
{
    // Splitting here lets the layout measure real lines against the sheet. An empty text still
    // gives one blank line.
    m_printout.m_steps.push_back({Printout::Step::Lines, line.split('\n')});
}

void PrintoutBuilder::addCounted(const QString &line)
{
    m_printout.m_steps.push_back({Printout::Step::CountedLines, line.split('\n')});
}

void PrintoutBuilder::count(int lines)
{
    m_printout.m_steps.push_back({Printout::Step::Count, {}, lines});
}

void PrintoutBuilder::breakUnlessRoomFor(int lines)
{
    m_printout.m_steps.push_back({Printout::Step::RoomFor, {}, lines});
}

void PrintoutBuilder::breakPage()
{
    m_printout.m_steps.push_back({Printout::Step::NewPage});
}

} // namespace tornivo
