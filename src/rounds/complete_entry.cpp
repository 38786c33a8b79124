/*
 * Lets the organiser type in a whole round of pairings and save it as the round in progress.
 * prepareCompleteEntry() comes first, enterPair() and enterBye() test each entry and fill the
 * sheet, and saveSheet() turns the full sheet into a round. Entering pairs changes only the sheet;
 * the tournament changes when a round is deleted or added. A refused pair gives the caller the
 * field to go back to.
 */
#include "rounds/complete_entry.h"

#include "rounds/bookkeeping.h"
#include "rounds/conditions.h"
#include "rounds/meetings.h"
#include "texts/numbers.h"

#include <array>

namespace tornivo {

namespace {

bool mayEnterRound(Session &session)
{
    return requirePlayers(session)
           && requireOrTell(session, !session.tournament().isOver(), Msg::TournamentIsOver);
}

bool confirmAndDeleteRound(Session &session)
{
    const Texts &texts = session.texts();
    const QString &title = texts[Msg::DeleteMatchProgramTitle];
    QString question = texts[Msg::CompleteEntryIntro] + "\n\n" + texts[Msg::ConfirmDeletionOfRound]
                       + QString::number(session.tournament().currentRound());
    if (session.tournament().currentRoundHasResults())
        question += '\n' + texts[Msg::AndTheResultsEntered];
    // Both questions must be confirmed before deleteCurrentRound() runs. A failed deletion also
    // returns false, so true means that the round is gone.
    if (!session.prompter().confirm(question, title)
        || !session.prompter().confirm(texts[Msg::PleaseConfirm], title) || !deleteCurrentRound(session))
        return false;
    session.prompter().tell(texts[Msg::MatchProgramDeleted]);
    return true;
}

struct Refusal {
    PairField field;
    QString message; ///< Empty for a beep alone.
};

struct TypedPlayer {
    PairField field;
    QString text;
    int number;
};

/// Each test is made of both players before the next one is.
std::optional<Refusal> playersRefusal(const Session &session, const PairingSheet &sheet,
                                      const std::array<TypedPlayer, 2> &pair, std::optional<int> bye)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    // Must come first: the later tests look the players up by number and need both to exist.
    for (const auto &[field, text, number] : pair) {
        if (!tournament.hasPlayer(number) || !tournament.player(number).status.isActive())
            return Refusal{field, texts[Msg::PlayerPrefix] + text + texts[Msg::IsNotActive]};
    }
    for (const TypedPlayer &player : pair) {
        if (tournament.player(player.number).hasAwardedBye(sheet.round()))
            return Refusal{player.field, texts[Msg::PlayerHasAwardedBye]};
    }
    // Compares with the bye typed beside the pair, not the one on the sheet. Without one the
    // optional is empty and equals no number.
    for (const TypedPlayer &player : pair) {
        if (player.number == bye)
            return Refusal{player.field, texts[Msg::PlayerIsChosenBye]};
    }
    // Numbers such as 5 and 5 pass the tests above if player 5 is free, so they need a test of
    // their own.
    if (pair[0].number == pair[1].number)
        return Refusal{PairField::PlayerB, texts[Msg::PlayingHimself]};
    for (const TypedPlayer &player : pair) {
        if (!sheet.isWaiting(player.number))
            return Refusal{player.field, texts[Msg::PlayerIsPaired]};
    }
    return std::nullopt;
}

std::optional<Refusal> matchRefusal(const Session &session, const PairingSheet &sheet, const Match &match,
                                    const PairEntry &entry)
{
    // A table is refused without a message, here and below, so the organiser only hears a beep.
    if (!sheet.hasTable(match.table))
        return Refusal{PairField::Table};
    if (auto refusal = playersRefusal(session, sheet,
                                      {{{PairField::PlayerA, entry.playerA, match.playerA},
                                        {PairField::PlayerB, entry.playerB, match.playerB}}},
                                      parseWholeNumber(entry.bye)))
        return refusal;
    // A table that already has a match is refused only after both players have passed.
    if (sheet.tables().matchAt(match.table))
        return Refusal{PairField::Table};
    // Two players may not meet again. The message names the first round in the list.
    const std::vector<int> rounds = roundsMet(session.tournament(), match.playerA, match.playerB);
    if (rounds.empty())
        return std::nullopt;
    return Refusal{PairField::PlayerB,
                   session.texts()[Msg::PlayersMetInRound] + QString::number(rounds.front())};
}

bool confirmAbandoning(Session &session)
{
    const Texts &texts = session.texts();
    session.prompter().beep();
    return session.prompter().askYesNo(texts[Msg::PairingNotComplete] + '\n' + texts[Msg::ConfirmExit],
                                       texts[Msg::ExitOrderedPairingTitle]);
}

/// A round that cannot be saved is taken back, since the organiser still has it on the sheet.
bool addRound(Session &session, const PairingSheet &sheet)
{
    Tournament &tournament = session.tournament();
    // Copied before the round and the count of ordered pairings are added, so a failed save takes
    // back both.
    const Tournament before = tournament;
    Round round = makeRound(tournament, sheet.tables().matches, sheet.bye());
    // The schedules are filled while the round is still local; after the move below it must not be
    // read.
    for (const Match &match : round.matches)
        round.scheduleOpponents(match);
    tournament.drawnRounds.push_back(std::move(round));
    ++tournament.settings.orderedPairingCount;
    return session.settle(before, session.recountRounds()) == ChangeOutcome::Made;
}

} // namespace

bool prepareCompleteEntry(Session &session)
{
    if (!mayEnterRound(session))
        return false;
    // The new round takes the place of the one in progress, so entry goes on only if that one is
    // deleted.
    if (session.tournament().isRoundInProgress())
        return confirmAndDeleteRound(session);
    session.prompter().tell(session.texts()[Msg::CompleteEntryIntro] + '\n'
                            + session.texts()[Msg::CompleteEntryPurpose]);
    return true;
}

std::optional<PairField> enterPair(Session &session, PairingSheet &sheet, const PairEntry &entry)
{
    const std::optional<int> table = parseWholeNumber(entry.table);
    const std::optional<int> playerA = parseWholeNumber(entry.playerA);
    const std::optional<int> playerB = parseWholeNumber(entry.playerB);
    // A field that holds no number is returned at once, without a beep: the table first, then
    // player A, then player B.
    if (!table)
        return PairField::Table;
    if (!playerA || !playerB)
        return playerA ? PairField::PlayerB : PairField::PlayerA;

    const Match match{*table, *playerA, *playerB};
    const std::optional<Refusal> refusal = matchRefusal(session, sheet, match, entry);
    // Only a match that passed all the tests is seated. An empty result means success.
    if (!refusal) {
        sheet.seat(match);
        return std::nullopt;
    }
    session.prompter().beep();
    if (!refusal->message.isEmpty())
        session.prompter().tell(refusal->message);
    return refusal->field;
}

bool enterBye(Session &session, PairingSheet &sheet, const QString &number)
{
    const Tournament &tournament = session.tournament();
    // Text that is not a number becomes 0, which must not be the number of a player.
    const int player = parseWholeNumber(number).value_or(0);
    if (!tournament.hasPlayer(player) || !isToBePaired(tournament.player(player), sheet.round())) {
        session.prompter().beep();
        return false;
    }
    // A bye is looked up like a meeting, with byeOpponent in place of a player, so an earlier one
    // is found in the same way.
    if (!roundsMet(tournament, player, ScheduleEntry::byeOpponent).empty()) {
        session.prompter().warn(session.texts()[Msg::PlayerAlreadyHadBye]);
        return false;
    }
    // The sheet takes a single bye, only if it needs one, and only for a player who is still
    // waiting.
    if (!sheet.needsBye() || sheet.bye() || !sheet.isWaiting(player)) {
        session.prompter().warn(session.texts()[Msg::ByeIsInvalid]);
        return false;
    }
    sheet.giveBye(player);
    return true;
}

SheetOutcome saveSheet(Session &session, const PairingSheet &sheet)
{
    const Texts &texts = session.texts();
    // Tested again, so that saving does not depend on what held when the entry began.
    if (!mayEnterRound(session))
        return SheetOutcome::NotSaved;
    // A sheet without tables counts as incomplete, even though none of its tables is unfilled.
    if (!sheet.areTablesFilled() || sheet.tableCount() == 0)
        return confirmAbandoning(session) ? SheetOutcome::Abandoned : SheetOutcome::NotSaved;
    if (sheet.needsBye() && !sheet.bye()) {
        session.prompter().warn(texts[Msg::ByeIsInvalid]);
        return SheetOutcome::ByeMissing;
    }
    // Comes after the tests of the sheet, so that an incomplete sheet does not cost the organiser
    // the round in progress.
    if (session.tournament().isRoundInProgress() && !confirmAndDeleteRound(session))
        return SheetOutcome::NotSaved;
    if (!addRound(session, sheet)) {
        session.prompter().warn(texts[Msg::OrderedPairingNotSaved]);
        return SheetOutcome::NotSaved;
    }
    session.prompter().tell(texts[Msg::OrderedPairingSaved]);
    return SheetOutcome::Saved;
}

} // namespace tornivo
