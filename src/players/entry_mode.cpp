/*
 * Decides which jobs of the Enter button are open, what the boxes hold when the mode or number
 * changes, and which function does the job. enter() checks the mode first, then the number, then
 * the boxes, and the later steps rely on that order. The mode is tested on Enter as well as when
 * it is chosen, because a draw or a result in between can close it.
 */
#include "players/entry_mode.h"

#include "players/enrolment.h"
#include "players/late_enrolment.h"
#include "players/player_changes.h"
#include "players/pre_registration.h"
#include "rounds/conditions.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

EntryOutcome refuseNumber(Session &session)
{
    session.prompter().beep();
    return {EntryField::Number};
}

EntryOutcome enterStatus(Session &session, EntryMode mode, EntryBoxes &boxes, int number, AutoSave autoSave)
{
    const bool known = session.tournament().hasPlayer(number);
    // An unknown number beeps for a removal, but for a re-entry only moves the focus back to the
    // number box.
    if (mode == EntryMode::Remove)
        return known ? removePlayer(session, number, boxes, autoSave) : refuseNumber(session);
    return known ? reEnterPlayer(session, number, boxes, autoSave) : EntryOutcome{EntryField::Number};
}

EntryOutcome enterNewPlayer(Session &session, const PlayerDetails &details, EntryBoxes &boxes,
                            AutoSave autoSave)
{
    // Nobody is added, but the tournament is saved all the same, whether Auto Save is on or off.
    if (session.tournament().isFull()) {
        warnOfLimit(session);
        session.settle(session.save());
        return {};
    }
    // enter() has made sure that round 1 is not complete, so a drawn round can only be round 1 in
    // progress. Late enrolment takes no autoSave, as it saves in either case.
    return session.tournament().currentRound() == 0 ? enrolPlayer(session, details, autoSave)
                                                    : enrolLatePlayer(session, details, boxes);
}

} // namespace

void resumeAutoSave(Session &session)
{
    // Without players there is nothing worth a save yet.
    if (session.tournament().playerCount() > 0)
        session.settle(session.save());
}

bool picksEnrolledPlayer(EntryMode mode)
{
    return mode == EntryMode::ChangeEnrolled || mode == EntryMode::Remove || mode == EntryMode::ReEnter;
}

bool mayChooseMode(Session &session, EntryMode mode)
{
    const Tournament &tournament = session.tournament();
    switch (mode) {
    case EntryMode::Enrol:
        // Still allowed while round 1 is in progress; enterNewPlayer() then turns to late
        // enrolment.
        return requireOrWarn(session, tournament.completedRound() == 0, Msg::EnrolmentClosed);
    // The order matters: each test runs only if the one before it held, so at most one message
    // appears.
    case EntryMode::PreRegister:
        // From round 2 on, it is refused without a word.
        return tournament.currentRound() <= 1
               && requireOrWarn(session, tournament.currentRound() == 0, Msg::PreRegistrationClosed)
               && requireOrWarn(session, !tournament.isTournament2, Msg::NoPreRegistrationInTournament2);
    // Unlike pre-registering, this is refused without a message.
    case EntryMode::ChangePreRegistration: return tournament.currentRound() == 0;
    case EntryMode::ChangeEnrolled:
    case EntryMode::Remove: return true;
    case EntryMode::ReEnter: return requireOrWarn(session, !tournament.isOver(), Msg::TournamentIsOver);
    }
    Q_UNREACHABLE();
}

EntryMode modeInsteadOf(const Tournament &tournament, EntryMode refused)
{
    if (refused == EntryMode::ReEnter)
        return refused;
    // Both answers are modes that mayChooseMode() allows at that time, so the window cannot be
    // sent from one refused mode to another.
    return tournament.currentRound() == 0 ? EntryMode::Enrol : EntryMode::ChangeEnrolled;
}

EntryBoxes boxesForMode(const Tournament &tournament, EntryMode mode, const EntryBoxes &boxes)
{
    const EntryBoxes fresh = EntryBoxes::fresh(tournament);
    // Boxes not named in a result become blank. The number is kept in no mode, so a player must be
    // picked anew and a job cannot hit the one chosen before.
    switch (mode) {
    case EntryMode::Enrol: return fresh;
    case EntryMode::PreRegister: return {.rating = fresh.rating, .awardedByes = fresh.awardedByes};
    case EntryMode::ChangeEnrolled:
        // Name, member number and rating stay, but the byes go back to 0.
        return {"", boxes.name, boxes.memberNumber, boxes.rating, fresh.awardedByes};
    case EntryMode::Remove: return {.awardedByes = fresh.awardedByes};
    case EntryMode::ChangePreRegistration:
    case EntryMode::ReEnter: return {.rating = boxes.rating, .awardedByes = boxes.awardedByes};
    }
    Q_UNREACHABLE();
}

EntryBoxes boxesForNumber(const Tournament &tournament, const EntryBoxes &boxes)
{
    const std::optional<int> number = parseWholeNumber(boxes.number);
    // While the number cannot be read, as when the box is empty, the other boxes keep their
    // contents.
    if (!number)
        return boxes;
    EntryBoxes filled = tournament.hasPlayer(*number) ? EntryBoxes::of(tournament.player(*number))
                                                      : EntryBoxes{.awardedByes = "0"};
    // Puts back the text as typed, since of() would rewrite it and an unknown player would leave
    // the box blank.
    filled.number = boxes.number;
    return filled;
}

EntryOutcome enter(Session &session, EntryMode mode, EntryBoxes &boxes, int preRegistration,
                   AutoSave autoSave)
{
    if (!picksEnrolledPlayer(mode) && !mayChooseMode(session, mode))
        return {};
    const std::optional<int> number = parseWholeNumber(boxes.number);
    // Only the pre-registration modes can do without a number. The uses of *number further down
    // depend on this check.
    if (!number && mode != EntryMode::PreRegister && mode != EntryMode::ChangePreRegistration)
        return refuseNumber(session);
    // Branches off before readBoxes(), so the boxes go on unread and a short name does not stop
    // the job here.
    if (mode == EntryMode::Remove || mode == EntryMode::ReEnter)
        return enterStatus(session, mode, boxes, *number, autoSave);

    const std::variant<PlayerDetails, EntryField> read = readBoxes(session, boxes);
    if (const auto *wrong = std::get_if<EntryField>(&read))
        return {*wrong};
    const auto &details = std::get<PlayerDetails>(read);
    if (mode == EntryMode::Enrol)
        return enterNewPlayer(session, details, boxes, autoSave);
    if (mode == EntryMode::PreRegister)
        return preRegister(session, details);
    if (mode == EntryMode::ChangePreRegistration)
        return changePreRegistration(session, preRegistration, details);
    // A readable number can still belong to nobody, such as 0 or one above the player count.
    return session.tournament().hasPlayer(*number) ? changePlayer(session, *number, details, autoSave)
                                                   : refuseNumber(session);
}

} // namespace tornivo
