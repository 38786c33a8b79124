#pragma once

#include "reports/report_context.h"

#include <QStringList>

#include <vector>

namespace tornivo {

/// Pages of lines, for a fixed-pitch font.
struct Printout {
    std::vector<QStringList> pages;
};

/// A page is full when its count of lines exceeds this.
inline constexpr int linesPerPage = 50;

/// The heading line and the blank lines around it, for the printouts that count them towards a full page.
inline constexpr int pageHeadingLineCount = 3;

/// The line at the top of each page. All name the program and the tournament.
enum class PageHeading {
    Dated,            ///< With date, time and page number.
    DatedEnglishPage, ///< The same, but "Page" in every language.
    DatedSinglePage,  ///< The same, for a printout of one page.
    Undated,          ///< With the page number.
    UndatedWide,      ///< The same, more widely spaced.
};

/// A number printed as an item of its own: a blank before it and one after it.
QString bareNumber(double value);

/// Lays lines out on pages, each under the heading and the title lines. A line may hold line breaks.
class PrintoutBuilder {
public:
    /// The count of lines is `startCount` at the top of each page.
    PrintoutBuilder(const ReportContext &context, PageHeading heading, QStringList titleLines,
                    int startCount = 0);

    /// Adds a line that does not count towards a full page.
    void add(const QString &line = {});
    /// Adds a line, counts it, and ends the page if that is full.
    void addCounted(const QString &line = {});
    /// Raises the count without ending the page.
    void count(int lines) { m_count += lines; }
    /// Ends the page if its count leaves no room for `lines` more.
    void breakUnlessRoomFor(int lines);
    /// What follows goes on a new page.
    void breakPage();

    /// Pages with nothing under their titles are left out.
    Printout finish() const;

private:
    QString headingLine(int page) const;

    ReportContext m_context;
    PageHeading m_heading;
    QStringList m_titleLines;
    int m_startCount;
    int m_count;
    std::vector<QStringList> m_bodies;
};

} // namespace tornivo
