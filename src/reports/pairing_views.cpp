#include "reports/pairing_views.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

QStringList methodLines(const Tournament &tournament, const DrawOptions &options, const Texts &texts)
{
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

QString pointsScoredText(const Tournament &tournament, int player)
{
    const int completed = tournament.completedRound();
    double points = 0;
    for (int round = 1; round <= completed; ++round)
        points += tournament.round(round).schedule(player).roundPoints;
    return ' ' + numberText(points);
}

QString tableLine(const Tournament &tournament, const Match &match)
{
    return rightAligned(match.table, numberLength) + ' ' + nameField(tournament.player(match.playerA).name)
           + " - " + tournament.player(match.playerB).name;
}

QString waitingLine(const Tournament &tournament, const Contender &contender)
{
    return rightAligned(contender.points, numberLength) + " pts " + tournament.player(contender.player).name
           + " (" + QString::number(contender.player) + ')';
}

Table sheetTable(const Tournament &tournament, const PairingSheet &sheet, const Texts &texts)
{
    using enum Align;
    const QString &number = texts[Msg::NumberHeading];
    Table table{.columns = {Centre, Centre, Left, Centre, Left},
                .headings = {{texts[Msg::Table], number, texts[Msg::Player], number, texts[Msg::Player]}}};
    for (int tableNumber = 1; tableNumber <= sheet.tableCount(); ++tableNumber)
        table.rows.push_back({{QString::number(tableNumber)}, tableNumber});
    for (const Match &match : sheet.tables().matches) {
        for (const int player : {match.playerA, match.playerB})
            table.rows[match.table - 1].cells << QString::number(player) << tournament.player(player).name;
    }
    return table;
}

} // namespace tornivo
