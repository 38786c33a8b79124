#pragma once

#include "rounds/session.h"
#include "store/round_state_file.h"

#include <memory>
#include <variant>

namespace tornivo {

/// Where the organiser is left after a tournament could not be opened.
enum class OpenRefusal { BackToSelection, EmptyWorkspace, ProgramMustStop };

using OpenOutcome = std::variant<std::unique_ptr<Session>, OpenRefusal>;

/// What the organiser is told of a journal that the store cannot finish because it is damaged; nothing if
/// there is none.
std::optional<QString> damagedJournalReport(const TournamentStore &store, const Texts &texts);

/// The first step of an open: the round state, if the store holds a tournament. Tells the organiser if not.
/// It finishes the save that was cut short, of either half of a double tournament, unless that of one of them
/// is damaged.
std::optional<RoundState> recogniseTournament(const TournamentStore &store, const Texts &texts,
                                              Prompter &prompter);

/// Reads the rest of the tournament. As soon as its language is known, `setLanguage` is to change `texts` to
/// it. A refusal has been explained to the organiser and has written nothing.
OpenOutcome openTournament(const TournamentStore &store, const RoundState &state, const Texts &texts,
                           Prompter &prompter, const Clock &clock,
                           const std::function<void(Language)> &setLanguage);

/// Saves the tournament before it is closed. If that fails, the organiser chooses between losing what is
/// unsaved and keeping the tournament open; false means that it stays open.
bool saveForClosing(Session &session);

} // namespace tornivo
