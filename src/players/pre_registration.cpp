/*
 * Keeps the list of pre-registered players and moves them from it into the tournament. New and
 * changed entries both pass through putIn, which cleans the entry, files it by name and saves the
 * list. Enrolment takes the entry out and adds the player between one copy of the tournament and
 * one save, so that a failed save takes both steps back together. Places count from 1 and hold
 * only until the next change, because the list is sorted again each time.
 */
#include "players/pre_registration.h"

#include "players/enrolment.h"
#include "players/member_numbers.h"
#include "players/player_lines.h"
#include "rounds/conditions.h"
#include "texts/name_order.h"

#include <algorithm>

namespace tornivo {

namespace {

void sortByName(std::vector<PreRegistration> &entries)
{
    // Entries with equal names keep the order they had, so sorting again does not shuffle them.
    std::ranges::stable_sort(entries, nameLess, &PreRegistration::name);
}

PreRegistration takeOut(Tournament &tournament, int place)
{
    std::vector<PreRegistration> &entries = tournament.preRegistrations;
    // The entry is copied before it is erased. A place outside the list makes at() throw, so
    // callers check it or take it from the current list.
    PreRegistration taken = entries.at(place - 1);
    entries.erase(entries.begin() + (place - 1));
    sortByName(entries);
    return taken;
}

/// Takes a pre-registration that the organiser has entered or changed since the tournament was `before`.
EntryOutcome putIn(Session &session, const Tournament &before, PreRegistration entry)
{
    Tournament &tournament = session.tournament();
    // Trimmed before the search below, as a leading blank would file the entry in the wrong spot.
    entry.name = entry.name.trimmed();
    entry.rating = tournament.usableRating(entry.rating);
    if (!tournament.settings.sanctioned)
        entry.memberNumber = " "; // The file's way of saying that there is none.

    std::vector<PreRegistration> &entries = tournament.preRegistrations;
    // The binary search needs a sorted list, and imported entries stand in the order of their file
    // until something sorts them.
    sortByName(entries);
    const auto next = std::ranges::upper_bound(entries, entry.name, nameLess, &PreRegistration::name);
    // Worked out before the insertion, which makes the iterator invalid. An entry that goes in
    // front of index 2 gets place 3. Behind equal names it comes last.
    const int place = static_cast<int>(next - entries.begin()) + 1;
    entries.insert(next, entry);
    if (session.settle(before, session.savePreRegistrations()) == ChangeOutcome::TakenBack)
        return {};
    return {.preRegistration = place};
}

std::optional<EntryOutcome> refuseDuplicate(const Session &session, const QString &memberNumber)
{
    const Tournament &tournament = session.tournament();
    // A placeholder stands for a number still to come, and each player it stands for gets his own at
    // enrolment.
    if (!tournament.settings.sanctioned || isPlaceholder(memberNumber))
        return std::nullopt;
    const Texts &texts = session.texts();
    const QString &system = tournament.settings.numberingSystem;
    const std::vector<PreRegistration> &entries = tournament.preRegistrations;

    // The pre-registrations are searched before the enrolled players, so a number found in both is
    // reported with its place in this list.
    if (const auto same = std::ranges::find(entries, memberNumber, &PreRegistration::memberNumber);
        same != entries.end()) {
        return EntryOutcome{.preRegistration = static_cast<int>(same - entries.begin()) + 1,
                            .refusal = system + ' ' + memberNumber + texts[Msg::AlreadyPreRegisteredFor]
                                       + '\n' + preRegistrationLine(tournament, *same) + "\n\n"
                                       + texts[Msg::DeletePreRegistrationOrCorrect] + system};
    }
    if (const PlayerRecord *holder = holderOf(tournament, memberNumber)) {
        return EntryOutcome{.player = holder->number,
                            .refusal = memberNumberTakenText(tournament, *holder, texts) + "\n\n"
                                       + texts[Msg::ChangeRegistrationOrCorrect] + system};
    }
    return std::nullopt;
}

PlayerDetails detailsToEnrol(const Tournament &tournament, const PreRegistration &entry)
{
    PlayerDetails details{.name = entry.name.trimmed(), .awardedByes = entry.awardedByes};
    if (tournament.settings.sanctioned) {
        const QString given = entry.memberNumber.trimmed();
        // An imported entry may hold any text of 1 to 8 characters, so the number is judged here.
        // "1" and "2" pass as placeholders, while "123" is too short and an empty field gives
        // nothing; both become noNumberYet.
        details.memberNumber = isOfficialMemberNumber(given) || isPlaceholder(given) ? given : noNumberYet;
    }
    if (tournament.usesRatings())
        details.rating = tournament.usableRating(entry.rating);
    if (tournament.settings.ratingAdjusting && !tournament.semiDouble)
        details.rankingId = entry.rankingId;
    return details;
}

} // namespace

bool showsPreRegistrations(const Tournament &tournament)
{
    return tournament.completedRound() == 0 && !tournament.isTournament2;
}

// With a limit of 100, 90 active players and 15 pre-registrations this gives -5. Players who have
// left free their places.
int placesLeft(const Tournament &tournament)
{
    return tournament.playerLimit() - tournament.activeCount()
           - static_cast<int>(tournament.preRegistrations.size());
}

EntryOutcome preRegister(Session &session, const PlayerDetails &details)
{
    // One more would be written, but never read again.
    if (std::ssize(session.tournament().preRegistrations) >= capacity) {
        warnOfLimit(session);
        return {};
    }
    if (const std::optional<EntryOutcome> refusal = refuseDuplicate(session, details.memberNumber))
        return *refusal;
    const Tournament before = session.tournament();
    return putIn(session, before, details);
}

EntryOutcome changePreRegistration(Session &session, int place, const PlayerDetails &details)
{
    // Checked before anything is copied or taken out, so a stale place leaves the list untouched.
    if (place < 1 || place > std::ssize(session.tournament().preRegistrations))
        return {};
    const Tournament before = session.tournament();
    PreRegistration changed = details;
    // The old entry has to go before the new one is filed, or he would be listed twice. His
    // ranking id is carried over from it, whatever the details hold.
    changed.rankingId = takeOut(session.tournament(), place).rankingId;
    return putIn(session, before, changed);
}

void removePreRegistration(Session &session, int place)
{
    const Tournament before = session.tournament();
    takeOut(session.tournament(), place);
    session.settle(before, session.savePreRegistrations());
}

bool mayEnrolPreRegistered(Session &session)
{
    return requireOrWarn(session, session.tournament().currentRound() == 0, Msg::UseKeyboardForLateEnrolment);
}

EntryOutcome enrolPreRegistered(Session &session, int place)
{
    Tournament &tournament = session.tournament();
    // Only enrolled players count against the limit here; the other pre-registrations reserve
    // nothing.
    if (tournament.isFull()) {
        warnOfLimit(session);
        return {};
    }
    const PlayerDetails details = detailsToEnrol(tournament, tournament.preRegistrations.at(place - 1));
    // Checked while the entry is still in the list, so a refusal needs nothing put back.
    if (const PlayerRecord *holder = holderOf(tournament, details.memberNumber)) {
        return {.player = holder->number,
                .refusal = memberNumberTakenText(tournament, *holder, session.texts()) + "\n\n"
                           + session.texts()[Msg::CorrectWrongRegistration]};
    }

    const Tournament before = tournament;
    takeOut(tournament, place);
    const int number = addPlayer(tournament, details);
    if (session.settle(before, session.save()) == ChangeOutcome::TakenBack)
        return {};
    return EntryOutcome::finishedWith(number);
}

void finishRegistration(Session &session)
{
    // What was entered with Auto Save off is kept either way; only the order is taken back.
    const Tournament before = session.tournament();
    // Once round 1 is drawn the list is left in the order it has.
    if (session.tournament().currentRound() == 0)
        sortByName(session.tournament().preRegistrations);
    session.settle(before, session.save());
}

} // namespace tornivo
