/*
 * Composes a player's certificate as a single page of text lines. Helpers each return a block of
 * lines, and certificatePrintout joins them from the head down to the closing line. The playoff
 * matches are first gathered into a path seen from the player's side, which both the playoff block
 * and the closing line read, so the two cannot disagree about who won.
 */
#include "reports/certificate.h"

#include "texts/fields.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

constexpr int margin = 3;
constexpr int indent = 18;

/// The player's playoff matches in their order, each with him as player A.
using PlayoffPath = std::vector<PlayoffMatch>;

QStringList emptyLines(int count)
{
    return QStringList(count);
}

QString against(const ReportContext &context, int opponent)
{
    return ' ' + context.texts[Msg::Against] + context.tournament.nameOf(opponent);
}

QStringList headLines(const ReportContext &context, int player)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    const QString &heading = texts[Msg::CertificateHeading];
    QStringList lines{QString(), blanks(margin) + versionTitle};
    lines << emptyLines(5) << blanks(indent) + heading << blanks(indent) + underline(heading, '=');
    lines << emptyLines(2)
          << blanks(indent) + texts[Msg::CertificatePlayer] + context.tournament.player(player).name;
    // Without a sanction, blanks as wide as the margin stand where the sanctioned wording would
    // be.
    lines << emptyLines(4)
          << (settings.sanctioned ? texts[Msg::CertificateSanctioned] : blanks(margin))
                 + texts[Msg::CertificateTournament] + settings.tournamentName + ' '
                 + dateText(context.now.date());
    return lines << QString() << texts[Msg::CertificateOrganizer] + versionTitle;
}

QStringList eventLines(const ReportContext &context, const Performance &performance)
{
    const Texts &texts = context.texts;
    const Tournament &tournament = context.tournament;
    // The earlier rounds count along with the completed ones: 4 earlier and 3 completed rounds
    // print as 7. A round that is drawn but not completed is not counted.
    const QString rounds =
        QString::number(tournament.completedRound() + std::ssize(performance.earlierRounds));
    const QString kind =
        tournament.semiDouble
            ? "   Semi-Double Tournament"
            : texts[tournament.isTournament2 ? Msg::DoubleTournamentOf : Msg::TournamentOf] + rounds;
    QStringList lines{kind + texts[Msg::RoundsWith] + QString::number(tournament.playerCount())
                      + texts[Msg::EnrolledPlayersSuffix]};
    if (performance.playoff)
        lines << blanks(2) + texts[Msg::PlayoffWith] + QString::number(performance.playoff->size())
                     + texts[Msg::Players];
    return lines;
}

QStringList rankLines(const ReportContext &context, const Performance &performance)
{
    const Texts &texts = context.texts;
    const Tournament &tournament = context.tournament;
    QStringList lines;
    QString ranking = texts[tournament.isTournament2 ? Msg::TotalRankingNumber : Msg::RankingNumber];
    // In a semi-double tournament the player's rating is printed as the points carried, and the
    // ranking text chosen above is replaced before the rank is appended.
    if (tournament.semiDouble) {
        lines << blanks(margin) + texts[Msg::PointsCarried] + ": "
                     + QString::number(tournament.player(performance.player).rating);
        ranking = "   Total Ranking: Number ";
    }
    return lines << ranking + QString::number(performance.rank) + texts[Msg::With]
                        + pointsField(performance.points, tournament.settings.halfPoints(), 0)
                        + texts[Msg::PointsSuffix];
}

// A round in which the player has neither a bye nor an opponent gives no line, so there can be
// fewer lines than rounds.
QStringList roundLines(const ReportContext &context, const std::vector<Round> &rounds, int player)
{
    const bool halfPoints = context.tournament.settings.halfPoints();
    QStringList lines;
    for (const Round &round : rounds) {
        const ScheduleEntry entry = round.schedule(player);
        const QString points = rightAligned(entry.roundPoints, halfPoints ? 4 : 2);
        if (entry.isBye()) {
            lines << blanks(indent) + points + blanks(4) + context.texts[Msg::Bye];
        } else if (entry.hasOpponent()) {
            // The opponent's points come from his own schedule entry in the same round. With whole
            // points, 6 against 0 becomes " 6-0", padded to 5 characters so that what follows
            // lines up.
            const QString score = points + '-' + numberText(round.schedule(entry.opponent).roundPoints);
            lines << blanks(indent) + leftAligned(score, halfPoints ? 7 : 5)
                         + against(context, entry.opponent);
        }
    }
    return lines;
}

PlayoffPath playoffPathOf(const Performance &performance)
{
    PlayoffPath path;
    if (!performance.playoff)
        return path;
    for (const std::vector<PlayoffMatch> &round : performance.playoff->rounds) {
        for (const PlayoffMatch &match : round) {
            // A match he played as player B is turned round, players and games together: 12
            // against 7 with 0-2 becomes, for player 7, 7 against 12 with 2-0. The code below
            // compares the winner with playerA and would otherwise answer for the opponent.
            if (match.playerA == performance.player)
                path.push_back(match);
            else if (match.playerB == performance.player)
                path.push_back({match.number, match.playerB, match.playerA, match.gamesB, match.gamesA});
        }
    }
    return path;
}

QStringList playoffLines(const ReportContext &context, const PlayoffPath &path)
{
    if (path.empty())
        return {};
    const Texts &texts = context.texts;
    const int outcomeWidth = std::max(widthOf(texts[Msg::Won]), widthOf(texts[Msg::Lost])) + 1;
    QStringList lines{QString(), blanks(margin) + texts[Msg::PlayoffPerformance], QString()};
    for (const PlayoffMatch &match : path) {
        // The heading above stays even if every match is skipped here as undecided.
        if (!match.isDecided())
            continue;
        const QString outcome =
            leftAligned(texts[match.winner() == match.playerA ? Msg::Won : Msg::Lost], outcomeWidth);
        lines << blanks(indent + 1) + outcome + QString::number(match.gamesA) + '-'
                     + QString::number(match.gamesB) + against(context, match.playerB);
    }
    return lines;
}

// Searches from the back, so an undecided match at the end does not hide the last decided one.
// Won, lost, undecided gives false, and so does a path without a decided match.
bool endsWithWin(const PlayoffPath &path)
{
    const auto last = std::find_if(path.rbegin(), path.rend(), std::mem_fn(&PlayoffMatch::isDecided));
    return last != path.rend() && last->winner() == last->playerA;
}

// With a playoff the rank plays no part: a win in the last decided match is outstanding, any other
// path with a match is fine, and a player outside the playoff gets the farewell even at rank 1.
// Without one, ranks up to 3 are outstanding, 4 to 8 fine, and 9 onwards get the farewell.
QString closingLine(const Texts &texts, const Performance &performance, const PlayoffPath &path)
{
    constexpr int lastOutstandingRank = 3;
    constexpr int lastFineRank = 8;
    if (performance.playoff ? endsWithWin(path) : performance.rank <= lastOutstandingRank)
        return texts[Msg::OutstandingPerformance];
    if (performance.playoff ? !path.empty() : performance.rank <= lastFineRank)
        return texts[Msg::FinePerformance];
    return blanks(15) + texts[Msg::SeeYouNextTime];
}

} // namespace

Printout certificatePrintout(const ReportContext &context, const Performance &performance)
{
    const PlayoffPath path = playoffPathOf(performance);
    QStringList page = headLines(context, performance.player) + eventLines(context, performance);
    page << QString() << rankLines(context, performance);
    page << QString() << blanks(margin) + context.texts[Msg::SwissPerformance] << QString();
    // The same number is looked up in both lists of rounds, so it must stand for the same player
    // in each.
    page << roundLines(context, performance.earlierRounds, performance.player)
         << roundLines(context, context.tournament.drawnRounds, performance.player);
    page << playoffLines(context, path) << emptyLines(3) << closingLine(context.texts, performance, path);
    return {{page}};
}

} // namespace tornivo
