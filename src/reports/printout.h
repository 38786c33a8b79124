#pragma once

#include "reports/report_context.h"

#include <QStringList>

#include <limits>
#include <vector>

namespace tornivo {

/// A page is full when its count of lines exceeds this.
inline constexpr int linesPerPage = 50;

/// The heading line and the blank lines around it, for the printouts that count them towards a full page.
inline constexpr int pageHeadingLineCount = 3;

/// Room for every line of a page on one sheet.
inline constexpr int unlimitedLines = std::numeric_limits<int>::max();

/// Pages of lines, for a fixed-pitch font.
class Printout {
public:
    /// Pages laid out by hand, without a heading. A page that does not fit its sheet goes on on another.
    Printout(const std::vector<QStringList> &pages = {}); // NOLINT(google-explicit-constructor)

    /// The pages for a sheet of `linesPerSheet` lines. Each begins with the heading and the title lines, and
    /// ends before an entry or a block that would pass the foot of the sheet; its heading has its number.
    std::vector<QStringList> pages(int linesPerSheet = unlimitedLines) const;

private:
    friend class PrintoutBuilder;

    /// What the maker asked for, in order, so that the pages can be laid out again for another sheet.
    struct Step {
        enum Kind { Lines, CountedLines, Count, RoomFor, NewPage } kind;
        QStringList lines;
        int number = 0;
    };

    QString m_heading; ///< The page number follows it. Empty for pages laid out by hand.
    QStringList m_titleLines;
    int m_startCount = 0;
    std::vector<Step> m_steps;
};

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

    /// Adds lines that do not count towards a full page. A sheet may end between them.
    void add(const QString &line = {});
    /// Adds an entry, counts it, and ends the page if that is full. Its lines stay on one sheet.
    void addCounted(const QString &line = {});
    /// Raises the count without ending the page.
    void count(int lines);
    /// Ends the page if its count, or its sheet, leaves no room for `lines` more.
    void breakUnlessRoomFor(int lines);
    /// What follows goes on a new page.
    void breakPage();

    /// Pages with nothing under their titles are left out.
    Printout finish() const { return m_printout; }

private:
    Printout m_printout;
};

} // namespace tornivo
