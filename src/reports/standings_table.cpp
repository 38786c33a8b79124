/*
 * Builds the standings as a table, with its headings, its rows and the legend below it. Each
 * column after the name is a Column, and both the headings and the cells are made from one list of
 * them, so that they can't fall out of step. The columns that decide the ranking come before those
 * shown for information, because the initial selection stops at the last deciding one. The cell
 * functions refer to the tournament instead of copying it, and are used up before standingsTable
 * returns.
 */
#include "reports/standings_table.h"

#include "texts/fields.h"
#include "texts/numbers.h"

#include <functional>

namespace tornivo {

namespace {

constexpr int numberWidth = 3;
// Counted from 0. The number of fixed columns, nameColumn + 1, and the end of the selection are
// derived from it, but the order of the cells in rankedRows and of the first headings has to be
// kept in line by hand.
constexpr int nameColumn = 2;

// A column after the name. The cell function is called once for every row, with the standing of
// that row.
struct Column {
    QString group; ///< The upper of the two headings.
    QString heading;
    std::function<QString(const Standing &)> cell;
};
using Columns = QList<Column>;

QString pointsCell(const Tournament &tournament, double points)
{
    return pointsField(points, tournament.settings.halfPoints(), numberWidth);
}

Column resistanceColumn(const Tournament &tournament, const QString &group, const QString &heading)
{
    // Capturing by reference works because the tournament is itself a reference parameter and
    // outlives this call. A local value captured in the same way would dangle by the time the rows
    // are filled.
    return {group, heading, [&](const Standing &s) { return pointsCell(tournament, s.resistance); }};
}

Columns pointsColumns(const Tournament &tournament, const Texts &texts)
{
    const QString &heading = texts[Msg::Points];
    const auto total = [&](const Standing &s) { return pointsCell(tournament, s.points); };
    // The split needs the upper headings, which the table shows only with point conversion.
    // Without them three columns with the same heading could not be told apart.
    if (!tournament.semiDouble || !tournament.settings.pointConversion)
        return {{{}, heading, total}};
    // With 30 points and a rating of 18 the cells show 30, 12 and 18, since the rating of a
    // semi-double player is what was carried over.
    return {
        {"Total", heading, total},
        {"Swiss", heading,
         [&](const Standing &s) {
             return pointsCell(tournament, s.points - tournament.player(s.player).rating);
         }},
        {"Carried", heading,
         [&](const Standing &s) { return pointsCell(tournament, tournament.player(s.player).rating); }},
    };
}

Columns tiebreakerColumns(const Tournament &tournament, const Texts &texts)
{
    if (!tournament.settings.pointConversion)
        return {resistanceColumn(tournament, {}, texts[Msg::Resist])};
    // Ratios are fractions and are scaled for display, 0.625 to 62.5, while the win percentages
    // further down are shown unscaled with four decimals.
    if (!tournament.settings.usesWinPercentage()) {
        const QString &heading = texts[Msg::Ratio];
        return {
            {texts[Msg::Match], heading, [](const Standing &s) { return fixedText(s.matchTiebreak * 100); }},
            {texts[Msg::Duel], heading, [](const Standing &s) { return fixedText(s.duelTiebreak * 100); }},
        };
    }
    const QString &heading = texts[Msg::WinPercent];
    return {
        {texts[Msg::Match], heading, [](const Standing &s) { return fixedText(s.matchTiebreak, 4); }},
        {"P-" + texts[Msg::Duel], heading, [](const Standing &s) { return fixedText(s.ownDuelValue, 4); }},
        {texts[Msg::Duel], heading, [](const Standing &s) { return fixedText(s.duelTiebreak, 4); }},
    };
}

// Asked for both the column and its line in the legend, so that the two appear together. Without
// point conversion the resistance is already among the deciding columns and would be shown twice.
bool showsResistanceForInformation(const Tournament &tournament)
{
    return tournament.settings.pointConversion && !tournament.semiDouble;
}

Columns informationColumns(const Tournament &tournament, const Texts &texts)
{
    Columns columns;
    if (showsResistanceForInformation(tournament))
        columns << resistanceColumn(tournament, texts[Msg::Resistance], texts[Msg::Points]);
    if (tournament.settings.usesWinPercentage())
        columns << Column{"Matches", "P/W/D", [](const Standing &s) { return matchRecordText(s.own); }};
    return columns;
}

QString titleOf(const ReportContext &context, StandingsScope scope)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    // Each scope names a different round: the current one, which may still be in progress, the
    // round of the cut, or the last completed one.
    if (scope == StandingsScope::Provisional)
        return texts[Msg::ProvisionalStandingsInRound] + numberText(tournament.currentRound());
    if (scope == StandingsScope::BeforeCut)
        return texts[Msg::StandingsBeforeCut] + numberText(tournament.cutRound);
    return texts[Msg::StandingsAfterRound] + numberText(tournament.completedRound());
}

/// By player number: whether the standings lack the player's result of the current round.
std::vector<bool> awaitedPlayers(const Tournament &tournament, StandingsScope scope)
{
    // The extra element lets the highest player number serve as an index. For any scope but the
    // provisional one all the marks stay false.
    std::vector<bool> awaited(tournament.playerCount() + 1);
    if (scope == StandingsScope::Provisional) {
        // A match without a result marks both of its players. Someone who is in no match of the
        // round stays unmarked.
        for (const Match &match : tournament.latestRound().matches)
            awaited[match.playerA] = awaited[match.playerB] = !match.result;
    }
    return awaited;
}

std::vector<TableRow> rankedRows(const Tournament &tournament, StandingsScope scope, const Columns &columns)
{
    const std::vector<bool> awaited = awaitedPlayers(tournament, scope);
    std::vector<TableRow> rows;
    int rank = 0;
    for (const Standing &standing : rankedStandings(tournament, scope)) {
        // The star is added after the alignment, so the digits stay in line: rank 7 gives "  7" or
        // "  7*".
        QStringList cells{rightAligned(++rank, numberWidth) + (awaited[standing.player] ? "*" : ""),
                          rightAligned(standing.player, numberWidth),
                          nameField(tournament.player(standing.player).name)};
        for (const Column &column : columns)
            cells << column.cell(standing);
        rows.push_back({cells, standing.player});
    }
    return rows;
}

} // namespace

Table standingsTable(const ReportContext &context, StandingsScope scope)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    const Columns deciding = pointsColumns(tournament, texts) + tiebreakerColumns(tournament, texts);
    const Columns columns = deciding + informationColumns(tournament, texts);

    // Starts with an empty group for each of the three fixed columns, so that the upper headings
    // stay level with the lower ones.
    QStringList groups(nameColumn + 1);
    QStringList headings{texts[Msg::Rank], texts[Msg::NumberHeading], texts[Msg::Name]};
    for (const Column &column : columns) {
        groups << column.group;
        headings << column.heading;
    }

    Table table{.title = titleOf(context, scope) + context.atTime()};
    // Sized from the finished headings, so this has to come after the loop that adds them.
    table.columns.assign(headings.size(), Align::Centre);
    table.columns[nameColumn] = Align::Left;
    if (tournament.settings.pointConversion)
        table.headings.push_back(groups);
    table.headings.push_back(headings);
    table.rows = rankedRows(tournament, scope, columns);
    // The last number is the index of the last deciding column: one points column and three
    // percentages give 2 + 4 = 6. An empty table gets no selection.
    if (!table.rows.empty())
        table.selection = {0, 0, 1, nameColumn + static_cast<int>(deciding.size())};
    // Comes last, so that the empty rows it appends don't count as content in the test above.
    if (scope == StandingsScope::BeforeCut)
        table.rows.resize(tournament.playerCount() + 1); // A row for every record, and one to spare.
    return table;
}

QString standingsLegend(const ReportContext &context, StandingsScope scope)
{
    QStringList lines{context.texts[Msg::DoubleClickForTiebreakers]};
    if (showsResistanceForInformation(context.tournament))
        lines << context.texts[Msg::ResistanceForInformation];
    if (scope == StandingsScope::Provisional)
        lines << context.texts[Msg::ProvisionalMarkLegend];
    return lines.join('\n');
}

QString matchRecordText(const Tally &tally)
{
    return numberText(tally.matchesPlayed) + '/' + numberText(tally.matchWins) + '/'
           + numberText(tally.matchDraws);
}

} // namespace tornivo
