/*
 * Lists one round by table or by player, each as a table of cells and as a printout of fixed
 * columns. The by-table lists take the matches as they stand and put the two kinds of bye before
 * and after them, while the by-player lists turn each match into two seats and sort these by name.
 * Where points are shown beside a player, they come through a PointsOf function chosen once per
 * list, so the code that builds a line need not know whether they are standings, ratings or the
 * points of the round.
 */
#include "reports/match_program.h"

#include "rounds/conditions.h"
#include "rounds/standings.h"
#include "texts/fields.h"
#include "texts/name_order.h"
#include "texts/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tornivo {

namespace {

/// A player's place in a round. With a bye he has neither a table nor an opponent.
struct Seat {
    int player = 0;
    int table = 0;
    int opponent = 0;

    // Player number 0 must stay unused, since an opponent of 0 is what marks a bye. A seat built
    // from a player alone gets it by default.
    bool isBye() const { return opponent == 0; }
};

/// The points to show beside a player; nothing where the list shows none.
using PointsOf = std::function<std::optional<double>(int player)>;

std::optional<double> noPoints(int /*player*/)
{
    return std::nullopt;
}

// The standings are worked out once, here, and kept inside the returned function. Calling this
// anew for each player would repeat that work, and a function already made does not follow later
// results.
PointsOf standingsPoints(const Tournament &tournament)
{
    return [standings = standingsByPlayer(tournament)](int player) { return standings.at(player).points; };
}

/// Round 1 is left out: there are no standings yet to show beside it.
bool isBeingPlayed(const Tournament &tournament, int round)
{
    return round > 1 && round > tournament.completedRound();
}

// With rounds 1 to 3 completed, round 4 shows the current standings, but round 2 shows nothing,
// because the standings by then include later results.
PointsOf pointsBeforeRound(const Tournament &tournament, int round)
{
    if (isBeingPlayed(tournament, round))
        return standingsPoints(tournament);
    // The ratings are shown for round 1 whether or not it is completed. The function refers to the
    // tournament rather than copying it, so it must not outlive it.
    if (tournament.semiDouble && round == 1)
        return [&tournament](int player) { return tournament.player(player).rating; };
    return noPoints;
}

QString nameAndNumber(const Tournament &tournament, int player)
{
    return tournament.player(player).name + " (" + QString::number(player) + ')';
}

enum class Bye { Ordinary, Awarded };

/// In number order.
std::vector<int> playersWithBye(const Tournament &tournament, int round, Bye kind)
{
    std::vector<int> players = tournament.round(round).byes();
    // Drops each player whose awarded mark differs from the kind asked for, so the two kinds
    // together cover every bye once and share none.
    std::erase_if(players, [&](int player) {
        return tournament.player(player).hasAwardedBye(round) != (kind == Bye::Awarded);
    });
    return players;
}

/// Namesakes are in the order of `tieKey`, then of their numbers.
std::vector<Seat> seatsByName(const Tournament &tournament, int round, int (*tieKey)(const Seat &))
{
    std::vector<Seat> seats;
    // Each match gives two seats, one from either side, so both players can be found under their
    // own names.
    for (const Match &match : tournament.round(round).matches) {
        seats.push_back({match.playerA, match.table, match.playerB});
        seats.push_back({match.playerB, match.table, match.playerA});
    }
    // Table and opponent keep their default of 0, which makes the seat a bye.
    for (const int player : tournament.round(round).byes())
        seats.push_back({player});
    // The order of the two sorts matters. This one settles the ties, and the stable sort by name
    // after it leaves namesakes as they are: two of them at tables 7 and 3 come out as 3, then 7.
    // An unstable second sort could lose that.
    std::ranges::sort(seats, {}, [=](const Seat &seat) { return std::pair(tieKey(seat), seat.player); });
    std::ranges::stable_sort(seats, nameLess,
                             [&](const Seat &seat) { return tournament.player(seat.player).name; });
    return seats;
}

QString resultText(const Match &match, const TournamentSettings &settings)
{
    // Three blanks take the room of a result such as 2-1.
    if (!match.result)
        return blanks(3);
    // With point conversion the drawn duels follow as a third number: 2-1 with one drawn duel
    // reads 2-1-1.
    const QString sides = QString::number(match.result->a) + '-' + QString::number(match.result->b);
    return settings.pointConversion ? sides + '-' + QString::number(match.result->drawnDuels) : sides;
}

/// Both sides' points, so that the second starts in the same column on every line.
QString pointsOfBoth(double a, double b, bool halfPoints)
{
    if (!halfPoints)
        return rightAligned(a, 2) + '-' + numberText(b);
    // A whole number lacks the two characters of ".5" and gets two more blanks instead: 4 with
    // three blanks and 4.5 with one both take 4 columns.
    return numberText(a) + blanks(a == std::trunc(a) ? 3 : 1) + numberText(b);
}

QStringList byTableTitleLines(const ReportContext &context, int round)
{
    const Texts &texts = context.texts;
    const QString title = texts[Msg::ProgramByTableForRound] + QString::number(round);
    if (round <= context.tournament.completedRound())
        return {blanks(9) + title + texts[Msg::IncludingResults], {}, texts[Msg::ByTableResultHeading], {}};
    const bool withPoints = isBeingPlayed(context.tournament, round);
    return {blanks(15) + title, {}, texts[withPoints ? Msg::ByTablePointsHeading : Msg::ByTableHeading], {}};
}

// For a completed round these are the points scored in that round alone, whereas pointsBeforeRound
// never gives those. The title lines make the same distinction, so the two must be changed
// together or the heading will not fit the figures.
PointsOf byTablePoints(const Tournament &tournament, int round)
{
    if (round <= tournament.completedRound())
        return
            [&played = tournament.round(round)](int player) { return played.schedule(player).roundPoints; };
    return isBeingPlayed(tournament, round) ? standingsPoints(tournament) : noPoints;
}

QString byeLine(const Tournament &tournament, int player, const QString &bye, const PointsOf &pointsOf)
{
    const QString line = toColumn(blanks(6) + nameAndNumber(tournament, player), 38) + bye;
    const std::optional<double> points = pointsOf(player);
    return points ? toColumn(line, 65) + rightAligned(*points, 4) : line;
}

QString tableLine(const Tournament &tournament, const Match &match, const PointsOf &pointsOf)
{
    const QString line =
        toColumn(rightAligned(match.table, 3) + blanks(3) + nameAndNumber(tournament, match.playerA), 36)
        + "- " + nameAndNumber(tournament, match.playerB);
    const std::optional<double> a = pointsOf(match.playerA);
    const std::optional<double> b = pointsOf(match.playerB);
    // Points are printed for both sides or for neither.
    return a && b ? toColumn(line, 67) + pointsOfBoth(*a, *b, tournament.settings.halfPoints()) : line;
}

QString byeAsOpponent(const PlayerRecord &player, int round)
{
    return player.hasAwardedBye(round) ? "*** Awarded Bye ***" : "***  BYE  ***";
}

QString seatLine(const Tournament &tournament, int round, const Seat &seat, const PointsOf &pointsOf)
{
    const std::optional<double> own = pointsOf(seat.player);
    const QString start =
        toColumn(nameAndNumber(tournament, seat.player), 28) + (own ? rightAligned(*own, 4) : blanks(4));
    // The 7 blanks match the 5 columns of the table number and the 2 blanks after it, so the bye
    // starts where an opponent's name would.
    if (seat.isBye())
        return start + blanks(7) + byeAsOpponent(tournament.player(seat.player), round);
    const QString line =
        start + rightAligned(seat.table, 5) + blanks(2) + nameAndNumber(tournament, seat.opponent);
    const std::optional<double> opposing = pointsOf(seat.opponent);
    return opposing ? toColumn(line, 66) + rightAligned(*opposing, 5) : line;
}

} // namespace

bool mayListMatchProgram(Session &session, Msg refusal)
{
    return requireOrTell(session, session.tournament().currentRound() > 0, refusal);
}

Table matchProgramByTable(const ReportContext &context, int round)
{
    using enum Align;
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    Table table{.title = texts[Msg::ProgramByTableForRound] + QString::number(round) + context.atTime(),
                .columns = {Centre, Centre, Left, Centre, Left, Centre},
                .headings = {{texts[Msg::Table], texts[Msg::NumberHeading], texts[Msg::PlayerPrefix],
                              texts[Msg::ResultHeading], texts[Msg::Player], texts[Msg::NumberHeading]}}};
    const auto addByes = [&](Bye kind, const QString &bye) {
        for (const int player : playersWithBye(tournament, round, kind)) {
            // A bye row is given no table number after its cells, while a match row carries its
            // own, so only match rows can be traced back to a table.
            table.rows.push_back({{blanks(3), rightAligned(player, 3), tournament.player(player).name,
                                   blanks(3), nameField(bye), blanks(3)}});
        }
    };

    addByes(Bye::Ordinary, "*** BYE ***");
    for (const Match &match : tournament.round(round).matches) {
        table.rows.push_back(
            {{rightAligned(match.table, 3), rightAligned(match.playerA, 3),
              nameField(tournament.player(match.playerA).name), resultText(match, tournament.settings),
              nameField(tournament.player(match.playerB).name), rightAligned(match.playerB, 3)},
             match.table});
    }
    addByes(Bye::Awarded, "*** Awarded Bye ***");
    return table;
}

Printout matchProgramByTablePrintout(const ReportContext &context, int round)
{
    const Tournament &tournament = context.tournament;
    // Chosen once for the whole printout, so that the standings are not worked out again for each
    // line.
    const PointsOf pointsOf = byTablePoints(tournament, round);
    PrintoutBuilder printout(context, PageHeading::DatedEnglishPage, byTableTitleLines(context, round));

    const std::vector<int> ordinaryByes = playersWithBye(tournament, round, Bye::Ordinary);
    for (const int player : ordinaryByes)
        printout.addCounted(byeLine(tournament, player, "** BYE **", pointsOf));
    // The empty line sets the ordinary byes apart from the tables, so it is left out when there
    // are none.
    if (!ordinaryByes.empty()) {
        printout.add();
        printout.count(1);
    }
    for (const Match &match : tournament.round(round).matches)
        printout.addCounted(tableLine(tournament, match, pointsOf));
    for (const int player : playersWithBye(tournament, round, Bye::Awarded))
        printout.addCounted(byeLine(tournament, player, "** Awarded Bye **", pointsOf));
    return printout.finish();
}

Table matchProgramByPlayer(const ReportContext &context, int round)
{
    using enum Align;
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    Table table{.title = texts[Msg::ProgramByPlayerForRound] + QString::number(round) + context.atTime(),
                .columns = {Left, Centre, Centre, Left, Centre},
                .headings = {{texts[Msg::Player], texts[Msg::Points], texts[Msg::Table], texts[Msg::Opponent],
                              texts[Msg::Points]}}};
    const auto pointsCell = [pointsOf = pointsBeforeRound(tournament, round)](int player) {
        const std::optional<double> points = pointsOf(player);
        return points ? rightAligned(*points, 3) : blanks(1);
    };

    // A bye has table 0, so among namesakes the one with a bye comes first. The key is passed as a
    // plain function pointer, so this lambda cannot capture anything.
    for (const Seat &seat : seatsByName(tournament, round, [](const Seat &any) { return any.table; })) {
        QStringList cells{nameAndNumber(tournament, seat.player), pointsCell(seat.player)};
        if (seat.isBye())
            cells << blanks(3) << nameField(byeAsOpponent(tournament.player(seat.player), round))
                  << blanks(3);
        else
            cells << rightAligned(seat.table, 3) << nameAndNumber(tournament, seat.opponent)
                  << pointsCell(seat.opponent);
        table.rows.push_back({cells, seat.player});
    }
    return table;
}

Printout matchProgramByPlayerPrintout(const ReportContext &context, int round)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    const PointsOf pointsOf =
        tournament.settings.halfPoints() ? noPoints : pointsBeforeRound(tournament, round);
    PrintoutBuilder printout(context, PageHeading::DatedEnglishPage,
                             {blanks(15) + texts[Msg::ProgramByPlayerForRound] + QString::number(round),
                              {},
                              texts[Msg::ByPlayerHeading],
                              {}});
    // Here a bye is ranked by the player's own number instead of 0. Of two namesakes, number 12
    // with a bye follows the one at table 5, though the table of cells puts him first.
    const auto tableOrOwnNumber = [](const Seat &seat) { return seat.isBye() ? seat.player : seat.table; };
    for (const Seat &seat : seatsByName(tournament, round, tableOrOwnNumber))
        printout.addCounted(seatLine(tournament, round, seat, pointsOf));
    return printout.finish();
}

} // namespace tornivo
