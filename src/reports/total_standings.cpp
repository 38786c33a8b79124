/*
 * Shows the combined result of a double tournament, once as a grid and once as a printout. Both go
 * through the combined standings in the order given and number them as ranks, so the list must
 * arrive sorted. The grid sets the total and both halves side by side, while the printout adds the
 * halves only under a point system. Headings and values come from separate functions that follow
 * the same settings, and they must agree in number and order.
 */
#include "reports/total_standings.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

QString titleOf(const ReportContext &context)
{
    return context.texts[Msg::CombinedStandingsFor] + context.tournament.partnerCode + context.texts[Msg::And]
           + context.tournament.code;
}

/// For point conversion.
QStringList tiebreakersOf(const Standing &s, const TournamentSettings &settings)
{
    // Three values here, two otherwise. valueHeadings() must name as many after the points, and
    // printedValues() picks them by index.
    if (settings.usesWinPercentage())
        return {fixedText(s.matchTiebreak, 4, 2), fixedText(s.ownDuelValue, 4, 2),
                fixedText(s.duelTiebreak, 4, 2)};
    return {fixedText(100 * s.matchTiebreak), fixedText(100 * s.duelTiebreak)};
}

// The headings of one group; totalStandingsTable() repeats them for the total and for each event.
QStringList valueHeadings(const TournamentSettings &settings, const Texts &texts)
{
    if (!settings.pointConversion)
        return {texts[Msg::Points], texts[Msg::Resist]};
    if (settings.usesWinPercentage())
        return {texts[Msg::Points], "M-Win%", "PD-Win%", "D-Win%"};
    return {texts[Msg::Points], "M-Ratio", "D-Ratio"};
}

/// For a point system: the points and the resistance of tournament 1, then of tournament 2.
QStringList halvesOf(const CombinedStanding &entry, int width)
{
    QStringList fields;
    // Gives four fields. The printout joins them without a separator, so its width must leave room
    // for the gaps.
    for (const Standing *half : {&entry.first, &entry.second})
        fields << rightAligned(half->points, width) << rightAligned(rounded(half->resistance, 2), width);
    return fields;
}

QStringList valueCells(const CombinedStanding &entry, const TournamentSettings &settings)
{
    const auto points = [&](double value) { return pointsField(value, settings.halfPoints(), 3); };
    // Two totals and four fields of the halves make six cells, to match three groups of two
    // headings.
    if (!settings.pointConversion)
        return QStringList{points(entry.total.points), points(rounded(entry.total.resistance, 1))}
               + halvesOf(entry, 3);
    QStringList cells;
    // The order must be that of the heading groups: total, first, second. This gives 3 * 4 cells
    // with win percentages and 3 * 3 with ratios.
    for (const Standing *standing : {&entry.total, &entry.first, &entry.second})
        cells << points(standing->points) << tiebreakersOf(*standing, settings);
    return cells;
}

QString printedValues(const CombinedStanding &entry, const TournamentSettings &settings)
{
    const Standing &total = entry.total;
    // With values that fit their fields, this part of the line is 5 + 7 + 4 * 7 = 40 characters
    // wide.
    if (!settings.pointConversion)
        return rightAligned(total.points, 5) + rightAligned(rounded(total.resistance, 1), 7)
               + halvesOf(entry, 7).join(QString());

    const QString points = rightAligned(pointsField(total.points, settings.halfPoints(), 5), 5);
    const QStringList values = tiebreakersOf(total, settings);
    if (settings.usesWinPercentage())
        return points + rightAligned(values[0], 11) + rightAligned(values[1], 10) + ' ' + values[2];
    return points + rightAligned(values[0], 12) + rightAligned(values[1], 9);
}

// Always two lines, which totalStandingsPrintout() takes by index.
QStringList printedHeadings(const TournamentSettings &settings, const Texts &texts)
{
    if (!settings.pointConversion)
        return {texts[Msg::TotalsPointColumns], texts[Msg::TotalsPointUnits]};
    if (settings.usesWinPercentage())
        return {texts[Msg::TotalsPercentColumns], texts[Msg::TotalsPercentUnits]};
    return {texts[Msg::TotalsRatioColumns], texts[Msg::TotalsRatioUnits]};
}

} // namespace

Table totalStandingsTable(const ReportContext &context, const CombinedStandings &combined)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    // Starts with the three columns that identify a player; the second heading row is blank below
    // them.
    Table table{
        .title = titleOf(context) + context.atTime(),
        .columns = {Align::Left, Align::Centre, Align::Left},
        .headings = {{texts[Msg::Rank], texts[Msg::NumberHeading], texts[Msg::Name]}, QStringList(3)}};
    for (const QString &group :
         QStringList{texts[Msg::Total], texts[Msg::Event] + '1', texts[Msg::Event] + '2'}) {
        // The alignments and both heading rows grow together, so that they keep the same length.
        for (const QString &value : valueHeadings(settings, texts)) {
            table.columns.push_back(Align::Centre);
            table.headings[0] << group;
            table.headings[1] << value;
        }
    }

    int rank = 0;
    for (const CombinedStanding &entry : combined) {
        const int player = entry.total.player;
        // Ranks are positions in the list, so players with equal figures still get different
        // ranks.
        const QStringList who{rightAligned(++rank, 3), rightAligned(player, 3),
                              nameField(context.tournament.player(player).name)};
        // The player number is also the row's record, which ties the row to him without reading
        // the cells.
        table.rows.push_back({who + valueCells(entry, settings), player});
    }
    return table;
}

Printout totalStandingsPrintout(const ReportContext &context, const CombinedStandings &combined)
{
    const Tournament &tournament = context.tournament;
    const QString title = blanks(6) + titleOf(context) + context.texts[Msg::AfterRoundSuffix]
                          + bareNumber(tournament.completedRound());
    const QStringList headings = printedHeadings(tournament.settings, context.texts);
    // The empty strings put a blank line before and after the two lines of column headings.
    PrintoutBuilder printout(context, PageHeading::DatedEnglishPage,
                             {title, QString(), headings[0], headings[1], QString()});
    int rank = 0;
    for (const CombinedStanding &entry : combined) {
        const int player = entry.total.player;
        printout.addCounted(rightAligned(++rank, 3) + rightAligned(player, 5) + ' '
                            + nameField(tournament.player(player).name)
                            + printedValues(entry, tournament.settings));
    }
    return printout.finish();
}

} // namespace tornivo
