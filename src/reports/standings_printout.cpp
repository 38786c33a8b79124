/*
 * Lays out the standings in character columns for a paged printout. One Figures value, chosen once
 * from the settings and the wish for tiebreakers, decides the margin, the headings and the figures
 * of each row, so a change to one of these has to be matched in the others. The rows come ranked
 * from rankedStandings and pass through the builder one by one.
 */
#include "reports/standings_printout.h"

#include "texts/fields.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

/// What follows the points.
enum class Figures { None, Resistance, Ratios, Percentages };

// The order of the tests matters. Without point conversion the resistance is printed whatever
// withTiebreakers says, so None can only come up with conversion.
Figures figuresFor(const TournamentSettings &settings, bool withTiebreakers)
{
    if (!settings.pointConversion)
        return Figures::Resistance;
    if (!withTiebreakers)
        return Figures::None;
    return settings.usesWinPercentage() ? Figures::Percentages : Figures::Ratios;
}

/// The widest layouts do without a margin.
QString margin(const Tournament &tournament, Figures figures)
{
    const bool isWide =
        figures == Figures::Percentages || (figures == Figures::Ratios && tournament.semiDouble);
    return blanks(isWide ? 0 : 5);
}

QString titleLine(const ReportContext &context, StandingsScope scope)
{
    const Tournament &tournament = context.tournament;
    // Asked before isOver, so that the standings before the cut keep their own heading and round
    // even when the tournament has finished.
    if (scope == StandingsScope::BeforeCut)
        return blanks(9) + context.texts[Msg::StandingsBeforeCut] + bareNumber(tournament.cutRound);
    const QString round = bareNumber(tournament.completedRound());
    if (!tournament.isOver())
        return blanks(14) + context.texts[Msg::StandingsHeading] + round;
    return blanks(tournament.settings.tiebreakerMethod == TiebreakerMethod::WinPercentage ? 9 : 14)
           + context.texts[Msg::FinalStandingsHeading] + round;
}

// Gives one line, or three when there are tiebreaker groups to name. The column numbers have to
// agree with the widths used in margin, pointsFields and figureFields.
QStringList columnHeadings(const Tournament &tournament, Figures figures)
{
    const QString start = margin(tournament, figures) + "Rank No  Name";
    const QString points = tournament.semiDouble ? "Points Swiss Carry" : "Points";
    switch (figures) {
    case Figures::None: return {toColumn(start, 39) + points};
    case Figures::Resistance: return {toColumn(start, 39) + points + " Resistance"};
    case Figures::Ratios: {
        const int column = tournament.semiDouble ? 51 : 45;
        return {toColumn({}, column) + "<Tiebreakers>", toColumn({}, column + 1) + "Match   Duel",
                toColumn(start, tournament.semiDouble ? 33 : 39) + points + " Ratio  Ratio"};
    }
    case Figures::Percentages: {
        // With half points the field in pointsFields grows from 5 to 7 characters, so all that
        // stands to the right of it moves by the same 2.
        const int shift = tournament.settings.halfPoints() ? 2 : 0;
        const int column = (tournament.semiDouble ? 50 : 39) + shift;
        return {toColumn({}, column) + "<------Tiebreakers---->",
                toColumn({}, column + 2) + "Match  P-Duel    Duel",
                toColumn(toColumn(start, 32 + shift) + points, column + 2) + "Win %   Win %   Win %"};
    }
    }
    // Q_UNREACHABLE is a promise to the compiler and no check, so a new Figures value needs its
    // own case here and in figureFields.
    Q_UNREACHABLE();
}

/// A full hundred has no room in the column, and is printed as stars.
QString percentageField(double percentage)
{
    constexpr int decimals = 4;
    // Compared after rounding, because it is the printed form that has to fit: 99.99996 would come
    // out as 100.0000, fill all 8 characters and touch the column before it.
    const bool fits = roundedUnits(percentage, decimals) < roundedUnits(100, decimals);
    return rightAligned(fits ? fixedText(percentage, decimals) : "**.****", 8);
}

QString figureFields(const Standing &standing, Figures figures)
{
    switch (figures) {
    case Figures::None: return {};
    case Figures::Resistance: return rightAligned(roundedText(standing.resistance), 9);
    // The ratios are fractions and are multiplied by 100 here. Under win percentages the same
    // fields are already on a scale up to 100 and are printed as they are.
    case Figures::Ratios:
        return blanks(2) + fixedText(100 * standing.matchTiebreak, 2, 3) + ' '
               + fixedText(100 * standing.duelTiebreak, 2, 3);
    case Figures::Percentages:
        return percentageField(standing.matchTiebreak) + percentageField(standing.ownDuelValue)
               + percentageField(standing.duelTiebreak);
    }
    Q_UNREACHABLE();
}

QString pointsFields(const Tournament &tournament, const Standing &standing)
{
    const QString total = tournament.settings.halfPoints() ? rightAligned(fixedText(standing.points), 7)
                                                           : rightAligned(standing.points, 5);
    if (!tournament.semiDouble)
        return total;
    // In a semi-double the rating field holds the points brought along. With 27 points and a
    // rating of 12 the row shows 27, 15 and 12.
    const int carried = tournament.player(standing.player).rating;
    return total + rightAligned(standing.points - carried, 7) + rightAligned(carried, 5) + ' ';
}

} // namespace

bool askToPrintTiebreakers(Session &session)
{
    return session.tournament().isOver()
           || session.prompter().askYesNo("Tiebreakers?", {}, Buttons::YesNoDefaultNo);
}

Printout standingsPrintout(const ReportContext &context, StandingsScope scope, bool withTiebreakers)
{
    const Tournament &tournament = context.tournament;
    const Figures figures = figuresFor(tournament.settings, withTiebreakers);
    const QStringList headings = columnHeadings(tournament, figures);
    // Under the taller headings a page holds one row fewer.
    PrintoutBuilder printout(context, PageHeading::Dated,
                             QStringList{titleLine(context, scope), {}} << headings << QString(),
                             headings.size() > 1 ? 1 : 0);
    // The rank is the position in the list, so two players with equal figures still get different
    // ranks.
    int rank = 0;
    for (const Standing &standing : rankedStandings(tournament, scope)) {
        printout.addCounted(margin(tournament, figures) + rightAligned(++rank, 3)
                            + rightAligned(standing.player, 4) + blanks(2)
                            + nameField(tournament.player(standing.player).name)
                            + pointsFields(tournament, standing) + figureFields(standing, figures));
    }
    return printout.finish();
}

} // namespace tornivo
