/*
 * Enrols a player before the first draw and tells the organiser when the tournament is full. The
 * member number is checked before anything changes, since addPlayer() checks nothing. Late
 * enrolment shares the check and addPlayer(), but places and saves the player itself.
 */
#include "players/enrolment.h"

#include "players/member_numbers.h"

namespace tornivo {

namespace {

void tellOfLimit(Session &session, Icon icon)
{
    const Texts &texts = session.texts();
    session.prompter().tell(texts[Msg::NoMorePlayers] + "\nMaximum " + QString::number(capacity)
                                + texts[Msg::HasBeenReached],
                            texts[Msg::LimitReachedTitle], icon);
}

} // namespace

void warnOfLimit(Session &session)
{
    session.prompter().beep();
    tellOfLimit(session, Icon::Exclamation);
}

void noteIfFull(Session &session)
{
    // completedRound() is still 0 while round 1 is being played, and late players can enrol until
    // it is complete.
    if (session.tournament().isFull() && session.tournament().completedRound() == 0)
        tellOfLimit(session, Icon::Information);
}

std::optional<EntryOutcome> refuseTakenMemberNumber(const Session &session, const QString &memberNumber)
{
    const PlayerRecord *holder = holderOf(session.tournament(), memberNumber);
    if (!holder)
        return std::nullopt;
    // Points out the player who holds the number, so that the organiser sees whom the refusal
    // speaks of.
    return EntryOutcome{.focus = EntryField::MemberNumber,
                        .player = holder->number,
                        .refusal = memberNumberTakenText(session.tournament(), *holder, session.texts())};
}

int addPlayer(Tournament &tournament, const PlayerDetails &details)
{
    // Deleted players keep their records, so no number is used twice and player n stays at index n
    // - 1, where player() looks for him.
    const int number = tournament.playerCount() + 1;
    tournament.players.push_back(
        {.number = number,
         .name = details.name,
         .rating = details.rating,
         .rankingId = details.rankingId,
         .memberNumber = issueMemberNumber(tournament.settings, details.memberNumber),
         .awardedByes = details.awardedByes});
    return number;
}

EntryOutcome enrolPlayer(Session &session, const PlayerDetails &details, AutoSave autoSave)
{
    if (const std::optional<EntryOutcome> refusal = refuseTakenMemberNumber(session, details.memberNumber))
        return *refusal;
    // Must be copied before addPlayer(), as settle() needs the state without the new player.
    const Tournament before = session.tournament();
    const int number = addPlayer(session.tournament(), details);
    // Nothing is written now; resumeAutoSave() saves it later.
    if (autoSave == AutoSave::Off)
        session.announceChange();
    else if (session.settle(before, session.save()) == ChangeOutcome::TakenBack)
        return {};
    return EntryOutcome::finishedWith(number);
}

} // namespace tornivo
