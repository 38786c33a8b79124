/*
 * Changes, removes and re-enters enrolled players without letting the records contradict the
 * rounds already drawn. Each operation reaches a verdict on the current round, asks the organiser
 * before that round is given up, copies the tournament, alters the player and passes the copy to
 * saveChange. The copy must be taken before the first alteration, because it is the state that a
 * failed save goes back to. Re-entry differs in asking first and judging afterwards.
 */
#include "players/player_changes.h"

#include "players/member_numbers.h"
#include "rounds/bookkeeping.h"

namespace tornivo {

namespace {

// What a change means for the rounds: impossible, possible as they stand, or possible only if the
// current round is deleted and drawn again.
enum class Verdict { Refused, Accepted, NeedsRedraw };

bool hasLeft(const PlayerRecord &player)
{
    return player.status.isDeleted() || player.status.hasDroppedOut();
}

/// Saves a change that was made to a player since the tournament was `before`, and with it the deletion of
/// the round that it called for. With Auto Save off, only the settings are saved, and a change is never taken
/// back. Returns whether the change was made.
bool saveChange(Session &session, Tournament before, Verdict verdict, AutoSave autoSave)
{
    if (verdict == Verdict::NeedsRedraw)
        return deleteCurrentRound(session, std::move(before));
    if (autoSave == AutoSave::Off) {
        // The settings hold the JOE and TEMP counters, so they are saved even now. Otherwise a
        // number just issued could be issued a second time after a restart.
        session.settle(session.saveSettings());
        return true;
    }
    return session.settle(std::move(before), session.save()) == ChangeOutcome::Made;
}

EntryOutcome startAfresh(const Tournament &tournament, EntryBoxes &boxes)
{
    boxes = EntryBoxes::fresh(tournament);
    return {firstField(tournament)};
}

// Byes cover the rounds from 1 up to the count, so a change touches the rounds after the smaller
// count. With round 3 in progress, 3 to 5 and 5 to 4 are accepted, 2 to 4 begins in round 3 and
// needs a redraw, and 1 to 4 would alter completed round 2 and is refused.
Verdict judgeByes(const Tournament &tournament, int before, int after)
{
    const int current = tournament.currentRound();
    // Before round 1 is drawn there is no round to disturb, so a slip can be put right down to 0.
    const bool unaffected = current == 0 || (after > before ? before >= current : after > current);
    if (after == before || unaffected)
        return Verdict::Accepted;
    // Between rounds there is nothing to redraw, so a change that is not clear of the current
    // round is then refused outright.
    const bool startsInCurrentRound =
        tournament.isRoundInProgress() && std::min(before, after) == tournament.completedRound();
    return startsInCurrentRound ? Verdict::NeedsRedraw : Verdict::Refused;
}

bool confirmRedrawForByes(Session &session)
{
    const Texts &texts = session.texts();
    QString question = texts[Msg::ConfirmDeletionOfMatchProgram];
    if (session.tournament().currentRoundHasResults())
        question += '\n' + texts[Msg::AndTheResultsEntered];
    return session.prompter().confirm(question, texts[Msg::DeleteMatchProgramTitle]);
}

// Member number and rating keep their old values in a tournament that does not use them. A typed
// placeholder advances a counter in the settings.
void storeDetails(Tournament &tournament, PlayerRecord &player, const PlayerDetails &details)
{
    player.name = details.name;
    if (tournament.settings.sanctioned)
        player.memberNumber = issueMemberNumber(tournament.settings, details.memberNumber);
    if (tournament.usesRatings())
        player.rating = details.rating;
}

bool awaitsResult(const Tournament &tournament, int player)
{
    if (!tournament.isRoundInProgress())
        return false;
    const Match *match = tournament.latestRound().matchOf(player);
    // A player without a match in the round counts as waiting too, so his removal also calls for a
    // redraw.
    return !match || !match->result;
}

bool confirmRedrawForRemoval(Session &session)
{
    const Texts &texts = session.texts();
    session.prompter().beep();
    return session.prompter().confirm(
        texts[Msg::MustRedrawRound] + QString::number(session.tournament().currentRound()) + '\n'
            + texts[Msg::ResultsWillBeDeleted] + '\n' + texts[Msg::PleaseConfirm],
        texts[Msg::PlayerDeletionTitle]);
}

bool confirmRemovalFromFinalStandings(Session &session)
{
    const Texts &texts = session.texts();
    return session.prompter().confirm(texts[Msg::CompletedAccordingToSetup] + '\n'
                                          + texts[Msg::DeletionLeavesStandings] + texts[Msg::PleaseConfirm],
                                      texts[Msg::PlayerDeletionTitle]);
}

bool confirmReEntry(Session &session, const PlayerRecord &player)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    QString question;
    if (tournament.currentRound() > 0)
        question += texts[Msg::ReEntryInSameRound] + '\n';
    // With an awarded bye in this round he can be fitted in as it stands, so the warning is left
    // out.
    if (tournament.isRoundInProgress() && !player.hasAwardedBye(tournament.currentRound()))
        question += texts[Msg::ReEntryNeedsRedraw];
    return session.prompter().confirm(question + '\n' + texts[Msg::PleaseConfirm], texts[Msg::ReEntryTitle]);
}

// He may not have missed a round. With round 3 completed and none in progress, one who left after
// round 3 is accepted and one who left after round 2 is refused. With round 4 in progress, leaving
// after round 4 means a redraw, while leaving after round 3 is accepted only if he has an awarded
// bye in round 4. As long as no round is completed, nobody can have missed one.
Verdict judgeReEntry(const Tournament &tournament, const PlayerRecord &player)
{
    const int current = tournament.currentRound();
    const int completed = tournament.completedRound();
    const int lastPlayed = player.status.dropOutRound();
    if (!tournament.isRoundInProgress())
        return completed == 0 || lastPlayed == completed ? Verdict::Accepted : Verdict::Refused;
    if (completed == 0 || lastPlayed == current)
        return Verdict::NeedsRedraw;
    return lastPlayed == completed && player.hasAwardedBye(current) ? Verdict::Accepted : Verdict::Refused;
}

QString reEnteredText(const Tournament &tournament, Verdict verdict, const Texts &texts)
{
    const QString &done = texts[Msg::ReEntryDone];
    if (verdict != Verdict::NeedsRedraw)
        return done;
    if (tournament.currentRound() == 1)
        return done + "\n\n" + texts[Msg::Round1Deleted];
    return done + '\n' + texts[Msg::MatchProgramForRound] + QString::number(tournament.currentRound())
           + texts[Msg::HasBeenDeleted];
}

} // namespace

EntryOutcome changePlayer(Session &session, int number, const PlayerDetails &details, AutoSave autoSave)
{
    Tournament &tournament = session.tournament();
    PlayerRecord &player = tournament.player(number);
    // Only the byes are barred for a player who has left. His name, member number and rating can
    // still be corrected.
    if (details.awardedByes != player.awardedByes && !player.status.isActive()) {
        session.prompter().warn(session.texts()[Msg::PlayerNotActive]);
        return {EntryField::AwardedByes};
    }
    const Verdict verdict = judgeByes(tournament, player.awardedByes, details.awardedByes);
    if (verdict == Verdict::Refused) {
        session.prompter().beep();
        return {EntryField::AwardedByes};
    }
    if (verdict == Verdict::NeedsRedraw && !confirmRedrawForByes(session))
        return {};

    // The byes that were agreed to stand, even if the member number is refused.
    Tournament before = tournament;
    player.awardedByes = details.awardedByes;
    // The player himself is left out of the search, or keeping his own number would count as a
    // duplicate.
    const PlayerRecord *holder = holderOf(tournament, details.memberNumber, number);
    if (!holder)
        storeDetails(tournament, player, details);
    if (!saveChange(session, std::move(before), verdict, autoSave))
        return {};
    if (!holder)
        return EntryOutcome::finishedWith(number);
    // The new byes are in place by now. Name, member number and rating were held back together.
    session.prompter().warn(tournament.settings.numberingSystem
                            + registeredForText(*holder, session.texts()));
    return {EntryField::MemberNumber};
}

EntryOutcome removePlayer(Session &session, int number, EntryBoxes &boxes, AutoSave autoSave)
{
    Tournament &tournament = session.tournament();
    PlayerRecord &player = tournament.player(number);
    if (hasLeft(player)) {
        session.prompter().tell(session.texts()[Msg::PlayerAlreadyDeleted]);
        return startAfresh(tournament, boxes);
    }
    const bool needsRedraw = awaitsResult(tournament, number);
    if (needsRedraw && !confirmRedrawForRemoval(session))
        return startAfresh(tournament, boxes);
    if (tournament.isOver() && !confirmRemovalFromFinalStandings(session))
        return {EntryField::Number};

    // A round that is to be redrawn does not count as played. With round 3 in progress, a player
    // whose result is in drops out after round 3, and one still waiting for it drops out after
    // round 2. In round 1 the latter gives 0, and he is deleted instead.
    const int lastPlayed = needsRedraw ? tournament.completedRound() : tournament.currentRound();
    Tournament before = tournament;
    player.status = lastPlayed == 0 ? PlayerStatus::deleted() : PlayerStatus::droppedOutAfter(lastPlayed);
    if (!saveChange(session, std::move(before), needsRedraw ? Verdict::NeedsRedraw : Verdict::Accepted,
                    autoSave))
        return {};
    return EntryOutcome::finishedWith(number);
}

EntryOutcome reEnterPlayer(Session &session, int number, EntryBoxes &boxes, AutoSave autoSave)
{
    Tournament &tournament = session.tournament();
    PlayerRecord &player = tournament.player(number);
    if (!hasLeft(player)) {
        session.prompter().warn(session.texts()[Msg::PlayerNotDeleted]);
        // The remaining boxes are emptied. The rating survives only where semiDouble is set.
        boxes = {.rating = tournament.semiDouble ? boxes.rating : QString::number(defaultRating),
                 .awardedByes = boxes.awardedByes};
        return {};
    }
    if (!confirmReEntry(session, player))
        return startAfresh(tournament, boxes);
    const Verdict verdict = judgeReEntry(tournament, player);
    if (verdict == Verdict::Refused) {
        session.prompter().warn(session.texts()[Msg::ReEntryNotPossible]);
        return {};
    }

    Tournament before = tournament;
    player.status = PlayerStatus::active();
    if (verdict == Verdict::Accepted && tournament.isRoundInProgress()) {
        // The round was drawn without him, so it does not hold his awarded bye yet.
        tournament.latestRound().giveBye(number, tournament.settings.byePoints);
        // The bye has changed the drawn round itself, and with Auto Save off only the settings
        // would be written.
        autoSave = AutoSave::On;
    }
    // Worded while the round still exists, since the message quotes its number.
    const QString done = reEnteredText(tournament, verdict, session.texts());
    if (!saveChange(session, std::move(before), verdict, autoSave))
        return {};
    session.prompter().tell(done);
    return EntryOutcome::finishedWith(number);
}

} // namespace tornivo
