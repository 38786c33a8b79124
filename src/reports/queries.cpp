/*
 * Answers the organiser's questions about a tournament as plain text lines. queryLines() picks one
 * builder by query, and isAnswerable() tells whether the rounds so far give that builder anything
 * to work on. Who met who takes another path: it needs a typed player number, so queryLines()
 * returns no lines for it and whoMetWho() does the work. The builders take const references and
 * keep nothing between calls, so an answer reflects the tournament at the moment of asking.
 */
#include "reports/queries.h"

#include "reports/roster.h"
#include "store/cut_log_file.h"
#include "texts/fields.h"
#include "texts/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tornivo {

namespace {

const QString blankLine = QStringLiteral(" ");

// Stands in for an empty list, so that a heading is followed by at least one line.
QStringList orNone(const QStringList &lines, const Texts &texts)
{
    return lines.isEmpty() ? QStringList{texts[Msg::NoneIndented]} : lines;
}

QString numberAndName(const PlayerRecord &player)
{
    return " (" + rightAligned(player.number, 3) + ") " + player.name;
}

QString bracketedNumber(const PlayerRecord &player)
{
    return '(' + QString::number(player.number) + ')';
}

// Rounds are the outer loop, so the list runs by round and then in stored player order. The
// current round counts too, even while it is being played. A bye that was awarded for that round
// is left out here.
QStringList regularByes(const Tournament &tournament, const Texts &texts)
{
    QStringList byes;
    for (int round = 1; round <= tournament.currentRound(); ++round) {
        for (const PlayerRecord &player : tournament.players) {
            if (tournament.round(round).schedule(player.number).isBye() && !player.hasAwardedBye(round))
                byes << ' ' + rightAligned(round, 2) + numberAndName(player);
        }
    }
    return QStringList{texts[Msg::ByesUpToNow], blankLine} + orNone(byes, texts);
}

// The roster arrives by name and the sort by round is stable, so players who left after the same
// round stay in name order. Replacing it with an unstable sort would lose that.
QStringList dropOuts(const Tournament &tournament, const Texts &texts)
{
    const auto lastRound = [](const PlayerRecord &player) { return player.status.dropOutRound(); };
    std::vector<PlayerRecord> players = rosterByName(tournament);
    std::ranges::stable_sort(players, {}, lastRound);

    QStringList dropped;
    QStringList cut;
    for (const PlayerRecord &player : players) {
        const QString entry = nameField(player.name) + ' ' + bracketedNumber(player);
        // A player who neither dropped out nor missed the cut matches no branch and is not listed.
        if (player.status.hasDroppedOut())
            dropped << texts[Msg::Round] + rightAligned(lastRound(player), 2) + ' ' + entry;
        else if (player.status.hasMissedCut())
            cut << entry;
    }

    QStringList lines{' ' + texts[Msg::DropOuts], blankLine};
    lines << orNone(dropped, texts);
    // Without a cut the section is left out altogether. With a cut that nobody missed, it appears
    // with the "none" line.
    if (tournament.cutRound > 0)
        lines << blankLine << ' ' + texts[Msg::MissedTheCut] + ':' << blankLine << orNone(cut, texts);
    return lines;
}

// Pre-registrations start in stored order and enrolled players in name order. withAwardedByes()
// then sorts both by number of byes, and equals keep that starting order.
QStringList awardedByes(const Tournament &tournament, const Texts &texts)
{
    QStringList expected;
    for (const PreRegistration &entry : withAwardedByes(tournament.preRegistrations))
        expected << QString::number(entry.awardedByes) + rightAligned(entry.memberNumber, 9) + ' '
                        + entry.name;
    QStringList enrolled;
    for (const PlayerRecord &player : withAwardedByes(rosterByName(tournament))) {
        enrolled << rightAligned(player.awardedByes, 2) + ' ' + rightAligned(player.memberNumber, 8) + ' '
                        + nameField(player.name) + bracketedNumber(player);
    }

    const auto heading = [&](Msg title) {
        return QStringList{texts[title], underline(texts[title], '-'), blankLine};
    };
    // The headings are added together with their entries, so if both lists are empty, sections is
    // empty too and orNone() supplies the single line.
    QStringList sections;
    if (!expected.isEmpty())
        sections << heading(Msg::PreRegisteredNotEnrolled) << expected;
    if (!enrolled.isEmpty())
        sections << blankLine << heading(Msg::EnrolledPlayers) << enrolled;
    return QStringList{texts[Msg::PlayersWithAwardedByes], blankLine} + orNone(sections, texts);
}

// If no log could be read, the "nothing to report" line takes its place; no error is passed on to
// the caller.
QStringList cutLog(const TournamentStore &store, const Texts &texts)
{
    return QStringList{texts[Msg::LogOfCuts], blankLine}
           + loadCutLog(store).ifRead().value_or(QStringList{texts[Msg::NothingToReportIndented]});
}

/// The rounds that find the best `places` of a field; 0 for a top group that the field is too small for.
int roundsToFind(int places, int fieldSize)
{
    // The binary logarithm of players times places, rounded to the nearest whole number. For the
    // top 8 of 100 players, log2(800) is about 9.64, which gives 10; for the winner alone,
    // log2(100) is about 6.64, which gives 7. An empty field gives 0 before the logarithm is
    // taken, because 1 place is already more than 0 players.
    return places > fieldSize ? 0 : static_cast<int>(std::lround(std::log2(fieldSize * places)));
}

QStringList reliableRounds(const Tournament &tournament, const Texts &texts)
{
    constexpr int smallestField = 8;
    constexpr std::array topGroups{4, 8, 16, 32, 64};
    // Deleted players do not count towards the field, but those who dropped out or missed the cut
    // still do.
    const int fieldSize = tournament.playerCount() - tournament.deletedCount();

    QStringList lines;
    if (fieldSize >= smallestField) {
        lines << texts[Msg::RoundsNeededToFind] << blankLine
              << texts[Msg::TheWinnerLabel] + QString::number(roundsToFind(1, fieldSize)) << blankLine;
        for (const int places : topGroups) {
            // A result of 0 skips the group. With 20 players the lines are Top 4 in 6 rounds, Top
            // 8 in 7 and Top 16 in 8, while 32 and 64 are left out.
            if (const int rounds = roundsToFind(places, fieldSize))
                lines << "Top " + rightAligned(places, 2) + rightAligned(rounds, 7);
        }
        lines << blankLine;
    }
    lines << texts[Msg::RoundsFormula] << blankLine << texts[Msg::FormulaRounds] << texts[Msg::FormulaPlayers]
          << texts[Msg::FormulaPlaces] << blankLine << texts[Msg::CrossTableTitle] << blankLine
          << texts[Msg::CrossTableHeading] << blankLine;
    for (const int size : {25, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000}) {
        QString row = rightAligned(size, 5) + rightAligned(roundsToFind(1, size), 6);
        // Unlike the list above, the cross table prints the 0 of a group that is too large, which
        // keeps the columns in place: the row for 25 players has 0 under 32 and 64.
        for (const int places : topGroups)
            row += rightAligned(roundsToFind(places, size), places < 10 ? 7 : 8);
        lines << row;
    }
    return lines;
}

} // namespace

// Regular byes are known as soon as a round is current, so they need no completed round. The
// queries not named here can be answered at any time.
bool isAnswerable(const Tournament &tournament, Query query)
{
    if (query == Query::WhoMetWho || query == Query::DropOuts)
        return tournament.completedRound() > 0;
    return query != Query::RegularByes || tournament.currentRound() > 0;
}

QStringList queryLines(const Session &session, Query query)
{
    switch (query) {
    case Query::WhoMetWho: return {};
    case Query::RegularByes: return regularByes(session.tournament(), session.texts());
    case Query::DropOuts: return dropOuts(session.tournament(), session.texts());
    case Query::AwardedByes: return awardedByes(session.tournament(), session.texts());
    case Query::CutLog: return cutLog(session.store(), session.texts());
    case Query::ReliableRounds: return reliableRounds(session.tournament(), session.texts());
    }
    // The switch has no default, so a compiler can warn when a new Query lacks a case. Reaching
    // this point is undefined behaviour, so add the case together with the enumerator.
    Q_UNREACHABLE();
}

QStringList whoMetWho(const Tournament &tournament, const Texts &texts, const QString &typedNumber)
{
    // Text that is not a number counts as 0 and is then left to hasPlayer().
    const double value = parseNumber(typedNumber).value_or(0);
    const int player = roundToEven(value);
    // The typed value is compared before rounding: with 40 players, 40.4 is refused although it is
    // nearest to 40.
    if (value > tournament.playerCount() || !tournament.hasPlayer(player))
        return {};

    QStringList met;
    for (int number = 1; number <= tournament.currentRound(); ++number) {
        const Round &round = tournament.round(number);
        const ScheduleEntry own = round.schedule(player);
        const QString label = rightAligned(number, 2) + ' ';
        // A round in which the player had neither a bye nor an opponent adds no line.
        if (own.isBye()) {
            met << label + QString::number(tournament.settings.byePoints) + "-0 (bye)";
        } else if (own.hasOpponent()) {
            // The opponent's points come from his own schedule entry in the same round. In round
            // 3, 2 points to 1 against number 12 reads " 3 2-1 ( 12) " and then the name.
            met << label + numberText(own.roundPoints) + '-'
                       + numberText(round.schedule(own.opponent).roundPoints)
                       + numberAndName(tournament.player(own.opponent));
        }
    }
    if (met.isEmpty())
        met << texts[Msg::Nobody];
    return QStringList{'(' + typedNumber + ") " + tournament.player(player).name + texts[Msg::HasMet],
                       blankLine}
           + met;
}

QString whoMetWhoHint(const Tournament &tournament, const Texts &texts)
{
    const QString &duels = texts[Msg::DuelsInMatchProgram];
    return tournament.settings.pointConversion ? texts[Msg::ResultsArePoints] + '\n' + duels : duels;
}

} // namespace tornivo
