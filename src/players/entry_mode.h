#pragma once

#include "players/entry.h"

namespace tornivo {

/// The jobs that the Enter button of the players window can do.
enum class EntryMode { Enrol, PreRegister, ChangePreRegistration, ChangeEnrolled, Remove, ReEnter };

/// Whether the mode works on the enrolled player whose number is in the number box.
bool picksEnrolledPlayer(EntryMode mode);

/// Whether the tournament, as far as it has come, allows the mode. Tells the organiser why not.
bool mayChooseMode(Session &session, EntryMode mode);
/// The mode to turn to when `refused` is not allowed. Re-entry stays.
EntryMode modeInsteadOf(const Tournament &tournament, EntryMode refused);

/// What becomes of the boxes when the mode is chosen.
EntryBoxes boxesForMode(const Tournament &tournament, EntryMode mode, const EntryBoxes &boxes);
/// What becomes of the boxes when a player's number is typed: his data, or none if there is no such player.
EntryBoxes boxesForNumber(const Tournament &tournament, const EntryBoxes &boxes);

/// Does the mode's job with what is in the boxes, which it may change. `preRegistration` is the place of the
/// one that is marked in the list, or 0.
EntryOutcome enter(Session &session, EntryMode mode, EntryBoxes &boxes, int preRegistration,
                   AutoSave autoSave);

/// Saves what was entered while Auto Save was off, as the organiser ticks it again. Memory keeps it if the
/// save fails.
void resumeAutoSave(Session &session);

} // namespace tornivo
