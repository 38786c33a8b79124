/*
 * Lays out the sanctioned matches in two forms: a table for viewing and a printout in one or three
 * columns. Both take Swiss matches from reportedMatches() and receive the playoff ready-made from
 * the caller. The table runs up to the current round and so shows results as they come in, whereas
 * the printout holds completed rounds only. inRows() sets the grouping by three for the table and
 * for the three-column layout.
 */
#include "reports/sanctioned_report.h"

#include "rounds/conditions.h"
#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

constexpr size_t matchesPerRow = 3;

// Seven matches give rows of 3, 3 and 1. Without matches there are no rows, so a row is never
// empty.
std::vector<ReportedMatches> inRows(const ReportedMatches &matches)
{
    std::vector<ReportedMatches> rows;
    for (const ReportedMatch &match : matches) {
        if (rows.empty() || rows.back().size() == matchesPerRow)
            rows.emplace_back();
        rows.back().push_back(match);
    }
    return rows;
}

QString memberField(const Tournament &tournament, int player, int width)
{
    return rightAligned(tournament.player(player).memberNumber, width);
}

void addRows(Table &table, const Tournament &tournament, int round, const ReportedMatches &matches)
{
    for (const ReportedMatches &row : inRows(matches)) {
        // The round number is repeated on each row. A row that is not full has fewer cells than
        // the heading: one match gives 4 cells against 10.
        QStringList cells{rightAligned(round, 2)};
        for (const ReportedMatch &match : row) {
            cells << memberField(tournament, match.winner, maxMemberNumberLength)
                  << memberField(tournament, match.loser, maxMemberNumberLength) << match.drawMark();
        }
        table.rows.push_back({cells});
    }
}

/// A round ends on a row that is not full. If that holds no match, it is labelled only while tables remain.
void addSwissRows(Table &table, const Tournament &tournament, int round)
{
    const ReportedMatches matches = reportedMatches(tournament.round(round));
    addRows(table, tournament, round, matches);
    // Zero also divides evenly, so a round without results gets the extra row too.
    if (matches.size() % matchesPerRow != 0)
        return;
    // The table numbered half the player count stands for the end of the round. With 14 players
    // and 6 results, table 7 is examined: if it has no result or does not exist, the extra row
    // carries the round number, otherwise it has no cells.
    const Match *lastTable = tournament.round(round).matchAt(tournament.playerCount() / 2);
    table.rows.push_back(
        {lastTable && lastTable->result ? QStringList() : QStringList{rightAligned(round, 2)}});
}

QString drawField(const ReportedMatch &match)
{
    // Six characters wide. For a decisive match the three-column layout pads the empty text to the
    // same width, so that the next pair stays in line.
    return match.isDraw ? "   X  " : QString();
}

void addOneColumn(PrintoutBuilder &pages, const Tournament &tournament, const QString &label,
                  const ReportedMatches &matches)
{
    for (const ReportedMatch &match : matches) {
        pages.addCounted(label + memberField(tournament, match.winner, 9)
                         + memberField(tournament, match.loser, 9) + drawField(match));
    }
}

void addThreeColumns(PrintoutBuilder &pages, const Tournament &tournament, const QString &label,
                     const ReportedMatches &matches)
{
    for (const ReportedMatches &row : inRows(matches)) {
        QString line = label + blanks(3);
        for (const ReportedMatch &match : row) {
            // Each match takes 19 characters if its member numbers fit: 6, a space, 6 and the draw
            // field of 6.
            line += memberField(tournament, match.winner, 6) + ' ' + memberField(tournament, match.loser, 6)
                    + leftAligned(drawField(match), 6);
        }
        pages.addCounted(line);
    }
}

} // namespace

bool mayReportSanctionedMatches(Session &session)
{
    return requireSanctioned(session) && requireCompletedRound(session);
}

std::optional<ReportLayout> askReportLayout(Session &session)
{
    const Texts &texts = session.texts();
    // Repeats until the answer is 1, 3 or empty. Text that is not a whole number gives no value,
    // which equals neither, so the question comes again.
    while (true) {
        const QString answer =
            session.prompter().ask(texts[Msg::ReportLayoutPrompt] + "\n\n" + texts[Msg::EnterOneOrThree]);
        if (answer.isEmpty())
            return std::nullopt;
        const std::optional<int> columns = parseWholeNumber(answer);
        if (columns == 1)
            return ReportLayout::OneColumn;
        if (columns == 3)
            return ReportLayout::ThreeColumns;
    }
}

Table sanctionedReportTable(const ReportContext &context, const ReportedMatches &playoff)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    QStringList heading{texts[Msg::Round]};
    // One group of three headings per match in a row, after the round column. It follows
    // matchesPerRow, so the headings and the rows change together.
    for (size_t group = 0; group < matchesPerRow; ++group)
        heading << texts[Msg::Winner] << texts[Msg::Loser] << texts[Msg::Draw];

    Table table;
    table.title = texts[Msg::ReportForEventCaption] + tournament.settings.eventId + context.atTime();
    table.headings = {heading};
    table.columns.assign(heading.size(), Align::Centre);
    // Must come after assign(), which would set the first column back to centred.
    table.columns.front() = Align::Left;
    for (int round = 1; round <= tournament.currentRound(); ++round)
        addSwissRows(table, tournament, round);
    // An empty row sets the playoff apart; it is there even when no playoff rows follow.
    table.rows.emplace_back();
    addRows(table, tournament, tournament.completedRound() + 1, playoff);
    return table;
}

Printout sanctionedReportPrintout(const ReportContext &context, const ReportedMatches &playoff,
                                  ReportLayout layout)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    const bool oneColumn = layout == ReportLayout::OneColumn;
    PrintoutBuilder pages(context, PageHeading::Undated,
                          {blanks(15) + texts[Msg::ReportForEventHeading] + tournament.settings.eventId,
                           QString(), texts[oneColumn ? Msg::ReportOneColumn : Msg::ReportThreeColumns],
                           QString()});

    for (int round = 1; round <= tournament.completedRound(); ++round) {
        const ReportedMatches matches = reportedMatches(tournament.round(round));
        if (oneColumn) {
            // Each round starts a new page, except the first, which would otherwise be preceded by
            // a break.
            if (round > 1)
                pages.breakPage();
            addOneColumn(pages, tournament, blanks(15) + rightAligned(round, 3) + blanks(3), matches);
        } else {
            addThreeColumns(pages, tournament, rightAligned(round, 3), matches);
            pages.addCounted();
        }
    }
    pages.add();

    if (oneColumn) {
        // The playoff gets its own page here, whether or not it has matches.
        pages.breakPage();
        addOneColumn(pages, tournament, blanks(13) + texts[Msg::Playoff] + ' ', playoff);
    } else {
        // The label has three characters, the same width as the round numbers above, so the
        // columns line up.
        addThreeColumns(pages, tournament, "P/O", playoff);
    }
    return pages.finish();
}

} // namespace tornivo
