#include "rounds/cut_history.h"

#include "store/cut_log_file.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

// A tournament records only its last cut, and a player's status does not say which cut he missed. The log
// tells of the earlier cuts, and the schedule who has played since.

namespace tornivo {

namespace {

const QString cancelledAfterRound = QStringLiteral("Cut cancelled after round ");

struct Cut {
    int round = 0;
    int size = 0;
};

/// The sizes of the cuts that have not been cancelled, by their rounds.
std::map<int, int> loggedCuts(const TournamentStore &store)
{
    // An entry is in the language of its day, but its numbers always come in the same order.
    static const QRegularExpression firstTwoNumbers(R"((\d+)\D+(\d+))");
    std::map<int, int> cuts;
    for (const QString &entry : loadCutLog(store).ifRead().value_or(QStringList())) {
        const QRegularExpressionMatch numbers = firstTwoNumbers.match(entry);
        const int first = numbers.captured(1).toInt();
        if (entry.startsWith(cancelledAfterRound))
            cuts.erase(first);
        else if (first >= 1 && first <= capacity)
            cuts[numbers.captured(2).toInt()] = first;
    }
    return cuts;
}

/// The latest round up to the last cut in which the player had an opponent or a bye; 0 if there is none.
int lastRoundOf(const Tournament &tournament, const PlayerRecord &player)
{
    int round = tournament.cutRound;
    while (round > 0 && tournament.round(round).schedule(player.number).opponent == 0)
        --round;
    return round;
}

/// The latest round before the last cut's after which at least `fewest` of those now cut played no more.
Cut earlierCutInSchedule(const Tournament &tournament, int fewest)
{
    for (int round = tournament.cutRound - 1; round >= 1; --round) {
        const auto leftThen = [&](const PlayerRecord &player) {
            return player.status.hasMissedCut() && lastRoundOf(tournament, player) == round;
        };
        const auto playedOn = [&](const PlayerRecord &player) {
            return lastRoundOf(tournament, player) > round;
        };
        if (std::ranges::count_if(tournament.players, leftThen) >= fewest)
            return {round, static_cast<int>(std::ranges::count_if(tournament.players, playedOn))};
    }
    return {};
}

Cut earlierCut(const Session &session)
{
    const Tournament &tournament = session.tournament();
    const std::map<int, int> logged = loggedCuts(session.store());
    if (auto cut = logged.lower_bound(tournament.cutRound); cut != logged.begin()) {
        --cut;
        return {cut->first, cut->second};
    }
    // The log may have been lost. Where it is kept, a lone absentee is one who re-entered just before the
    // cut.
    return earlierCutInSchedule(tournament, logged.empty() ? 1 : 2);
}

} // namespace

QString cutLogEntry(const Session &session)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    return texts[Msg::CutWith] + QString::number(tournament.settings.cutSize) + texts[Msg::PlayersAfterRound]
           + QString::number(tournament.cutRound) + texts[Msg::At] + timeText(session.now());
}

QString cancellationLogEntry(const Session &session)
{
    return cancelledAfterRound + QString::number(session.tournament().completedRound()) + " at "
           + timeText(session.now());
}

void undoLastCut(Session &session)
{
    const Cut earlier = earlierCut(session);
    Tournament &tournament = session.tournament();
    for (PlayerRecord &player : tournament.players) {
        if (player.status.hasMissedCut()
            && (earlier.round == 0 || lastRoundOf(tournament, player) > earlier.round))
            player.status = PlayerStatus::active();
    }
    tournament.cutRound = earlier.round;
    tournament.settings.cutSize = earlier.size;
}

} // namespace tornivo
