/*
 * Takes the results of playoff matches and moves the players on through the bracket. An entry is
 * checked, written into the bracket loaded from the file, carried forward through all later
 * rounds, and saved as a whole. Nothing is kept in memory between calls, so each one starts from
 * the file.
 */
#include "rounds/playoff_results.h"

#include "rounds/conditions.h"
#include "store/playoff_file.h"

#include <algorithm>

namespace tornivo {

namespace {

// A field of 16 makes 8, 4 and 2 matches, then the final and the match between the losing
// semifinalists.
constexpr int highestMatchNumber = 16;

bool requireSwissRoundsOver(Session &session)
{
    return requireOrTell(session, session.tournament().isOver(), Msg::TournamentNotCompleted);
}

bool isPossibleResult(int gamesA, int gamesB)
{
    const auto isGameCount = [](int games) { return games >= 0 && games < playoffNotPlayed; };
    // Equal numbers pass only if both mean not played, which clears a result. So 2 to 2 is
    // refused, and so is a count on one side only.
    if (gamesA == gamesB)
        return gamesA == playoffNotPlayed;
    return isGameCount(gamesA) && isGameCount(gamesB);
}

PlayoffMatch *findMatch(PlayoffBracket &bracket, int number)
{
    for (std::vector<PlayoffMatch> &round : bracket.rounds) {
        if (const auto found = std::ranges::find(round, number, &PlayoffMatch::number); found != round.end())
            return &*found;
    }
    return nullptr;
}

void seat(PlayoffMatch &match, int playerA, int playerB)
{
    // A match whose players stay the same keeps its games, so correcting a score without changing
    // the winner leaves later results alone. Otherwise the games return to their defaults.
    if (match.playerA != playerA || match.playerB != playerB)
        match = {match.number, playerA, playerB};
}

void advancePlayoffWinners(PlayoffBracket &bracket)
{
    // 0 stands for no player, so clearing a result also empties the seat it had filled.
    const auto winner = [](const PlayoffMatch &match) { return match.isDecided() ? match.winner() : 0; };
    const auto loser = [](const PlayoffMatch &match) { return match.isDecided() ? match.loser() : 0; };
    // Goes in round order, so that a match reset in one round passes 0 on to the next. Matches at
    // index 4 and 5 feed the one at index 2.
    for (size_t next = 1; next < bracket.rounds.size(); ++next) {
        const std::vector<PlayoffMatch> &played = bracket.rounds[next - 1];
        for (size_t i = 0; i < played.size(); i += 2)
            seat(bracket.rounds[next][i / 2], winner(played[i]), winner(played[i + 1]));
    }
    // The loop fills only the first match of the last round. The losers go to the last match
    // there, which needs a bracket of at least two rounds.
    const std::vector<PlayoffMatch> &semifinals = bracket.rounds[bracket.rounds.size() - 2];
    seat(bracket.rounds.back().back(), loser(semifinals.front()), loser(semifinals.back()));
}

bool confirmChange(Session &session)
{
    const Texts &texts = session.texts();
    session.prompter().beep();
    return session.prompter().confirm(texts[Msg::ConfirmChangeOfResult] + '\n'
                                          + texts[Msg::NoFurtherValidation],
                                      texts[Msg::ChangeOfResultTitle], Icon::Exclamation);
}

} // namespace

PlayoffStep nextPlayoffStep(Session &session)
{
    if (session.store().exists(FileKind::Playoff))
        return requireSwissRoundsOver(session) ? PlayoffStep::Results : PlayoffStep::None;

    const Texts &texts = session.texts();
    const bool over = session.tournament().isOver();
    session.prompter().warn(texts[Msg::MakePairingFirst] + '\n'
                                + (over ? QString() : texts[Msg::FromPerformMenu]),
                            texts[Msg::NoPlayoffPlayersTitle], Icon::Information);
    return over ? PlayoffStep::Pairing : PlayoffStep::None;
}

std::optional<PlayoffBracket> readablePlayoff(const Session &session)
{
    return loadPlayoffBracket(session.store(), session.tournament().playerCount()).ifRead();
}

std::optional<PlayoffBracket> requirePlayoffBracket(Session &session)
{
    const FileResult<PlayoffBracket> bracket =
        loadPlayoffBracket(session.store(), session.tournament().playerCount());
    if (!bracket) {
        const Texts &texts = session.texts();
        // A locked file is reported in its own words, and any other failure as a missing playoff.
        session.prompter().warn(bracket.error().isLocked() ? bracket.error().description
                                                           : texts[Msg::PlayoffFileNotFound] + "\n\n"
                                                                 + texts[Msg::DidYouMakePairing],
                                {}, Icon::Exclamation);
    }
    return bracket.ifRead();
}

PlayoffEntry enterPlayoffResult(Session &session, int matchNumber, int gamesA, int gamesB)
{
    if (matchNumber < 1 || matchNumber > highestMatchNumber)
        return PlayoffEntry::BadMatch;
    if (!isPossibleResult(gamesA, gamesB))
        return PlayoffEntry::BadGames;
    if (!requireSwissRoundsOver(session))
        return PlayoffEntry::Failed;
    std::optional<PlayoffBracket> bracket = requirePlayoffBracket(session);
    if (!bracket)
        return PlayoffEntry::Failed;

    PlayoffMatch *match = findMatch(*bracket, matchNumber);
    // A number up to 16 may still be absent from a smaller bracket. Then, as with a match whose
    // players are not known yet, nothing is written.
    if (!match || !match->hasPlayers())
        return PlayoffEntry::Taken;
    if (match->hasResult() && !confirmChange(session))
        return PlayoffEntry::Declined;
    match->gamesA = gamesA;
    match->gamesB = gamesB;
    // Must come before the write, so that the result and the later rounds that follow from it are
    // saved together.
    advancePlayoffWinners(*bracket);
    const ChangeOutcome outcome = session.settle(
        session.write({session.store().replacement(FileKind::Playoff, playoffBracketBytes(*bracket))}));
    return outcome == ChangeOutcome::Made ? PlayoffEntry::Taken : PlayoffEntry::Failed;
}

} // namespace tornivo
