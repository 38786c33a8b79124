/*
 * Puts the state of a draw into words and rows: the report after a round is drawn, the lists of
 * tables and of waiting players, and the sheet on which pairings are filled in. The functions only
 * read the tournament and the sheet. Lines and rows that stand for a table or a player carry its
 * number beside the text, so a choice can be traced back without parsing the text.
 */
#include "reports/pairing_views.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

QStringList methodLines(const Tournament &tournament, const DrawOptions &options, const Texts &texts)
{
    // Round 1 has no earlier results to pair by, so the match point option is looked at only from
    // round 2 on. In round 1, forceRandom overrides the split that rating adjusting would bring.
    if (tournament.currentRound() == 1) {
        const bool split = tournament.settings.ratingAdjusting && !options.forceRandom;
        return {texts[split ? Msg::SplitMethodUsed : Msg::RandomDrawUsed], {}};
    }
    if (options.matchPointPairing)
        return {texts[Msg::MatchPointPairingUsed], {}};
    return {texts[Msg::SwissMethodUsed]};
}

} // namespace

QStringList drawReport(const Tournament &tournament, const DrawOptions &options, int iterationLevel,
                       const Texts &texts)
{
    QStringList lines{QString(), texts[Msg::MatchProgramCompleted], QString()};
    lines << methodLines(tournament, options, texts);
    if (options.randomTables)
        lines << texts[Msg::TablesAssignedRandomly];
    if (iterationLevel > 1)
        lines << QString() << texts[Msg::IterationLevel] + QString::number(iterationLevel);
    return lines << QString() << texts[Msg::UpdatingFiles] + texts[Msg::Finished];
}

QString numberAndName(const PlayerRecord &player)
{
    return rightAligned(player.number, numberLength) + ' ' + player.name;
}

// Adds up completed rounds only, so a round in progress does not count. Rounds of 6, 3 and 0
// points give 9, and before any round is completed the sum is 0.
QString pointsScoredText(const Tournament &tournament, int player)
{
    const int completed = tournament.completedRound();
    double points = 0;
    for (int round = 1; round <= completed; ++round)
        points += tournament.round(round).schedule(player).roundPoints;
    return ' ' + numberText(points);
}

std::vector<RecordLine> tableLines(const Tournament &tournament)
{
    std::vector<RecordLine> lines;
    if (!tournament.isRoundInProgress())
        return lines;
    for (const Match &match : tournament.latestRound().matches) {
        lines.push_back({rightAligned(match.table, numberLength) + ' '
                             + nameField(tournament.nameOf(match.playerA)) + " - "
                             + tournament.nameOf(match.playerB),
                         match.table});
    }
    return lines;
}

std::vector<RecordLine> waitingLines(const Tournament &tournament, const PairingSheet &sheet,
                                     const Texts &texts)
{
    // This line carries no player number, unlike those below, as there is nobody to choose.
    if (sheet.waiting().empty())
        return {{texts[Msg::PairingComplete]}};
    std::vector<RecordLine> lines;
    for (const auto &[player, points] : sheet.waiting()) {
        lines.push_back({rightAligned(points, numberLength) + " pts " + tournament.nameOf(player) + " ("
                             + QString::number(player) + ')',
                         player});
    }
    return lines;
}

Table sheetTable(const Tournament &tournament, const PairingSheet &sheet, const Texts &texts)
{
    using enum Align;
    const QString &number = texts[Msg::NumberHeading];
    Table table{.columns = {Centre, Centre, Left, Centre, Left},
                .headings = {{texts[Msg::Table], number, texts[Msg::Player], number, texts[Msg::Player]}}};
    // Every table gets its row first, with its number as the only cell. A table without a match
    // keeps that single cell, so readers of the rows must allow for missing ones.
    for (int tableNumber = 1; tableNumber <= sheet.tableCount(); ++tableNumber)
        table.rows.push_back({{QString::number(tableNumber)}, tableNumber});
    for (const Match &match : sheet.tables().matches) {
        // Player A must come first, since the cells are appended in heading order. Table 1 is row
        // 0, and a match whose table lies outside 1 to tableCount would index past the rows.
        for (const int player : {match.playerA, match.playerB})
            table.rows[match.table - 1].cells << QString::number(player) << tournament.player(player).name;
    }
    return table;
}

} // namespace tornivo
