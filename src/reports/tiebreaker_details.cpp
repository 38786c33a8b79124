/*
 * Builds the table that shows how one player's tiebreakers come about, and the help text that goes
 * with it. The settings choose between win percentages, sums of ratios and the resistance of a
 * point system; each scheme has one function for its headings and one for its rows. detailsOf()
 * gathers the standings of the player and his counted opponents, and the row functions turn them
 * into text cells. The closing rows hold the results and become the table's selection. Cells are
 * placed by position, so the headings and rows of a scheme must change together.
 */
#include "reports/tiebreaker_details.h"

#include "reports/standings_table.h"
#include "texts/fields.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

/// The standings of a player and of his opponents in the rounds that count.
struct Details {
    // References to what the report context holds, so a Details must not outlive it.
    const Tournament &tournament;
    const Texts &texts;
    CountedRounds counted;
    Standing player;
    // In the order of countedOpponents(); a number that it returns twice gives two rows.
    Standings opponents;

    QString number() const { return rightAligned(player.player, 3); }

    TableRow rowOf(const Standing &standing, const QStringList &figures) const
    {
        return {
            QStringList{rightAligned(standing.player, 3), nameField(tournament.player(standing.player).name)}
            + figures};
    }
};

Details detailsOf(const ReportContext &context, StandingsScope scope, int player)
{
    // Looked up by player number, not by rank. The player must have an entry here.
    const Standings byPlayer = standingsByPlayer(context.tournament, scope);
    Details details{context.tournament, context.texts, countedRounds(context.tournament, scope),
                    byPlayer.at(player)};
    for (const int opponent : countedOpponents(context.tournament, details.counted, player))
        details.opponents.push_back(byPlayer[opponent]);
    return details;
}

/// Headings only: the number and the name, then a column for each pair of words.
Table tableWith(const Texts &texts, const QStringList &upper, const QStringList &lower)
{
    Table table{.title = texts[Msg::Tiebreakers]};
    // Two blank cells stand above the number and the name. Both lists must have the same length,
    // since the columns are counted from the upper row alone.
    table.headings = {QStringList(2) + upper,
                      QStringList{texts[Msg::NumberHeading], texts[Msg::PlayerAndOpponents]} + lower};
    table.columns.assign(table.headings[0].size(), Align::Centre);
    table.columns[1] = Align::Left;
    return table;
}

/// From the label to the last figure.
void selectLastRows(Table &table, int count)
{
    const auto rows = static_cast<int>(table.rows.size());
    // The last column comes from the last row, not from the headings: with 10 rows, a count of 2
    // and 5 cells in the last row, rows 8 to 9 and columns 1 to 4 are selected. The count must be
    // from 1 to the number of rows.
    table.selection = {rows - count, rows - 1, 1, static_cast<int>(table.rows.back().cells.size()) - 1};
}

/// For a ratio or factor that there is nothing to work out from.
QString noFigure()
{
    return rightAligned(0, 6);
}

// Point systems

Table resistanceHeadings(const Texts &t)
{
    return tableWith(t, {t[Msg::Tourney], t[Msg::Matches], t[Msg::Match], t[Msg::Uplift], t[Msg::Resistance]},
                     {t[Msg::Rounds], t[Msg::Played], t[Msg::Points], t[Msg::Factor], t[Msg::Points]});
}

/// Each row is rounded by itself, so the total can differ a little from the standings' resistance.
void addResistanceRows(Table &table, const Details &details)
{
    const QString rounds = rightAligned(details.counted.lastRound, 2);
    // Scales points up to the last round that counts: 4 rounds played of 6 give 1.5. Without a
    // played round the factor is 1, which avoids a division by zero.
    const auto upliftOf = [&](const Standing &s) {
        return s.roundsPlayed > 0 ? static_cast<double>(details.counted.lastRound) / s.roundsPlayed : 1;
    };
    const double uplift = upliftOf(details.player);
    table.rows.push_back(details.rowOf(
        details.player, {rounds, rightAligned(details.player.roundsPlayed, 2), {}, fixedText(uplift)}));

    double points = 0;
    double subTotal = 0;
    // Each opponent's points are scaled by his own factor, so 6 points at 1.5 count as 9. Their
    // sum is scaled once more below, by the player's factor.
    for (const Standing &opponent : details.opponents) {
        const double uplifted = rounded(opponent.playedPoints * upliftOf(opponent));
        points += opponent.playedPoints;
        subTotal += uplifted;
        // An opponent without played rounds shows 0 as his factor, although his points were
        // multiplied by 1.
        table.rows.push_back(details.rowOf(
            opponent, {rounds, rightAligned(opponent.roundsPlayed, 2), rightAligned(opponent.playedPoints, 2),
                       opponent.roundsPlayed > 0 ? fixedText(upliftOf(opponent)) : noFigure(),
                       rightAligned(uplifted, 2)}));
    }

    const auto addSum = [&](const QString &number, const QString &label, const QString &matchPoints,
                            const QString &factor, double resistance) {
        table.rows.push_back({{number, label, {}, {}, matchPoints, factor, rightAligned(resistance, 2)}});
    };
    addSum({}, details.texts[Msg::SubTotal], rightAligned(points, 2), {}, subTotal);
    // The factor here is only the part above 1. With a subtotal of 40 and an uplift of 1.25, this
    // row has a factor of 0.25 and 10 points, and the total below is 50.
    addSum({}, "Uplift", {}, uplift > 1 ? fixedText(uplift - 1) : noFigure(),
           rounded(subTotal * (uplift - 1)));
    addSum(details.number(), "Total", {}, {}, rounded(subTotal * uplift));
    selectLastRows(table, 1);
}

// Sum of Ratios

Table ratioHeadings(const Texts &t)
{
    return tableWith(
        t, {t[Msg::Matches], t[Msg::Matches], t[Msg::Match], t[Msg::Duels], t[Msg::Duels], t[Msg::Duel]},
        {t[Msg::Played], t[Msg::Won], t[Msg::Ratio], t[Msg::Played], t[Msg::Won], t[Msg::Ratio]});
}

QStringList ratioCells(int played, double score, double ratio)
{
    // The ratio is a fraction and is shown as a percentage, 0.5 as 50.
    return {rightAligned(played, 2), fixedText(score), played > 0 ? fixedText(ratio * 100) : noFigure()};
}

void addRatioRows(Table &table, const Details &details)
{
    const auto addPlayer = [&](const Standing &s) {
        table.rows.push_back(
            details.rowOf(s, ratioCells(s.own.matchesPlayed, s.own.matchScore(), s.own.matchRatio())
                                 + ratioCells(s.own.duelsPlayed, s.own.duelScore(), s.own.duelRatio())));
    };
    addPlayer(details.player);
    std::ranges::for_each(details.opponents, addPlayer);

    // Both sums are taken from the standing, not added up from the rows, so they agree with the
    // standings.
    const QString matchSum = fixedText(details.player.matchTiebreak * 100);
    const QString duelSum = fixedText(details.player.duelTiebreak * 100);
    table.rows.emplace_back();
    // The blanks put the sums in columns 4 and 7, below the two ratios.
    table.rows.push_back({{{}, details.texts[Msg::Tiebreakers], {}, {}, matchSum, {}, {}, duelSum}});
    selectLastRows(table, 1);
}

// Win Percentage

Table winPercentageHeadings(const Texts &t)
{
    return tableWith(
        t, {t[Msg::Matches], t[Msg::Match], t[Msg::Match], t[Msg::Duels], t[Msg::Duel], t[Msg::Duel]},
        {"Played/W/D", t[Msg::Points], t[Msg::WinPercent], t[Msg::Played], t[Msg::Points],
         t[Msg::WinPercent]});
}

QStringList duelCells(const Tally &tally, const TournamentSettings &settings)
{
    return {rightAligned(tally.duelsPlayed, 3), rightAligned(duelTbPoints(tally, settings), 3)};
}

/// Empty where the percentage would divide by zero.
QString duelWinCell(const Tally &tally, const TournamentSettings &settings, const QString &unit = {})
{
    const bool exists = tally.duelsPlayed * settings.tbDuelWinPoints > 0;
    return exists ? fixedText(duelWinPct(tally, settings), 4) + unit : QString();
}

void addWinPercentageSums(Table &table, const Details &details, int roundCount)
{
    const TournamentSettings &settings = details.tournament.settings;
    const Standing &player = details.player;
    const Tally &opponents = player.opponents;
    const bool countsMatches = settings.matchWinVariant == MatchWinVariant::Own;
    const QString matches = numberText(opponents.matchesPlayed);
    // Explains the possible points in words. With 3 points for a win, 12 matches read as 12*3
    // under the Own variant, and 4 rounds read as 4^2 * 3 otherwise. The text must stay in step
    // with possibleMatchTbPoints(), which supplies the number.
    const QString formula = (countsMatches ? matches + '*' : numberText(roundCount) + "^2 * ")
                            + numberText(settings.tbMatchWinPoints);
    const int possible = possibleMatchTbPoints(opponents, settings, roundCount);
    const QString matchWin = possible > 0 ? fixedText(player.matchTiebreak, 4) : QString();

    const auto addRow = [&](const QStringList &cells) { table.rows.push_back({cells}); };
    addRow(QStringList{"", "Totals", countsMatches ? matches + "/--/--" : "",
                       rightAligned(player.oppMatchTbPoints, 2), ""}
           + duelCells(opponents, settings));
    // Below the number of duels stand the points they could have brought: 30 duels at 3 points
    // give 90.
    addRow({"", "Point equivalence/Win%", formula, rightAligned(possible, 2), matchWin,
            rightAligned(opponents.duelsPlayed * settings.tbDuelWinPoints, 3), "",
            duelWinCell(opponents, settings)});
    addRow({"", "", "Tie 1", "Tie 2", "Tie 3"});
    // The second figure is from the player's own duels, the third from those of his opponents.
    addRow({details.number(), details.texts[Msg::Tiebreakers], matchWin,
            duelWinCell(player.own, settings, "%"), duelWinCell(opponents, settings, "%")});
}

void addWinPercentageRows(Table &table, const Details &details)
{
    const TournamentSettings &settings = details.tournament.settings;
    // At least 1, so that the formula text does not show 0^2 when no round counts yet.
    const int roundCount = std::max(details.counted.tbRoundCount, 1);
    const QString ownDuelWin = duelWinCell(details.player.own, settings);
    // The three match cells stay blank for the player himself. The + binds tighter than <<, so the
    // percentage is appended after the duel cells; it reads as 0, not blank, when there is none.
    table.rows.push_back(
        details.rowOf(details.player, QStringList(3) + duelCells(details.player.own, settings)
                                          << (ownDuelWin.isEmpty() ? fixedText(0) : ownDuelWin)));
    table.rows.emplace_back();

    for (const Standing &opponent : details.opponents) {
        // The counted points can be higher than those earned. If 3 are counted and 0 were earned,
        // the row is marked in the win percentage column.
        const int points = countedMatchTbPoints(opponent.own, settings, roundCount);
        const QStringList matchCells{matchRecordText(opponent.own), rightAligned(points, 2),
                                     points > matchTbPoints(opponent.own, settings) ? "<-minimum" : ""};
        table.rows.push_back(details.rowOf(opponent, matchCells + duelCells(opponent.own, settings)));
    }
    addWinPercentageSums(table, details, roundCount);
    selectLastRows(table, 2);
}

} // namespace

Table tiebreakerDetails(const ReportContext &context, StandingsScope scope, std::optional<int> player)
{
    // Pairs the headings of a scheme with its rows. The standings are worked out only if there is
    // a player.
    const auto make = [&](auto headings, auto addRows) {
        Table table = headings(context.texts);
        if (player)
            addRows(table, detailsOf(context, scope, *player));
        return table;
    };
    const TournamentSettings &settings = context.tournament.settings;
    // Tested before point conversion, as in tiebreakerExplanation(), so that table and help text
    // describe the same scheme.
    if (settings.usesWinPercentage())
        return make(winPercentageHeadings, addWinPercentageRows);
    return settings.pointConversion ? make(ratioHeadings, addRatioRows)
                                    : make(resistanceHeadings, addResistanceRows);
}

QString tiebreakerExplanation(const ReportContext &context)
{
    const TournamentSettings &settings = context.tournament.settings;
    const Texts &texts = context.texts;
    QStringList paragraphs{
        texts[Msg::ShowsCalculationOf]
        + texts[settings.pointConversion ? Msg::TiebreakersOfPlayer : Msg::ResistanceOfPlayer]};
    if (settings.usesWinPercentage()) {
        const bool own = settings.matchWinVariant == MatchWinVariant::Own;
        paragraphs << texts[own ? Msg::OwnMatchWinExplanation : Msg::SanctionedMatchWinExplanation]
                   << texts[Msg::DuelWinExplanation];
    } else if (settings.pointConversion) {
        paragraphs << texts[Msg::MatchRatioExplanation] << texts[Msg::DuelRatioExplanation];
    } else {
        paragraphs << texts[Msg::ResistanceExplanation];
    }
    paragraphs << texts[Msg::EnterNumberAndPressEnter];
    return paragraphs.join("\n\n");
}

} // namespace tornivo
