#pragma once

#include "setup/setup_form.h"

#include <functional>
#include <optional>
#include <variant>

namespace tornivo {

/// A setup that has passed its checks.
struct CheckedSetup {
    TournamentSettings settings;
    int maxPlayers = 0;
};

struct SetupRefusal {
    std::optional<SetupField> field; ///< The box at fault, if one is.
};

/// Reads the form, with the questions that its changes call for. A value that is not taken may be put right
/// in the form. The tournament changes only where the organiser confirms the deletion of a round or of
/// results.
std::variant<CheckedSetup, SetupRefusal> checkSetup(Session &session, SetupForm &form);

/// Gives the tournament the setup and the byes of its completed rounds their new value, saves, and says so.
/// True if the setup is made. If the save fails before its point of no return, the tournament is as it was.
bool saveSetup(Session &session, const CheckedSetup &setup);

/// Makes `language` the tournament's own, unless it cannot be saved. Every window hears of the change at
/// once, and again if it is taken back. When the language is another, `closeWindows` runs in between, before
/// the save, so that each window closes in the new language.
void saveLanguage(Session &session, Language language, const std::function<void()> &closeWindows);

} // namespace tornivo
