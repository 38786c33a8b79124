/*
 * Carries a session from opening to closing. openTournament() recognises the files, then opens
 * them and gives the desk the session or acts on the refusal. The ways out close the windows first
 * and then go through closeSession(), which saves and drops the session; a save that fails keeps
 * the session open and stops the exit.
 */
#include "ui/tournament/tournament_commands.h"

#include "setup/opening.h"
#include "setup/setup_saving.h"
#include "store/data_directory.h"
#include "ui/kit/desk.h"
#include "ui/tournament/selection_window.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

namespace {

// True as well without a session, so callers need not ask. On a failed save the status window
// comes back, as the callers have closed the windows by then.
bool closeSession(Desk &desk)
{
    if (desk.session() && !saveForClosing(*desk.session())) {
        refreshStatus(desk);
        return false;
    }
    desk.setSession(nullptr);
    return true;
}

} // namespace

void openTournament(Desk &desk, const QString &code)
{
    const TournamentStore store = desk.storeOf(code);
    // Until the files are recognised nothing is closed or set, so a refusal here leaves the
    // selection window as it was.
    const std::optional<RoundState> state = recogniseTournament(store, desk.texts(), desk.dialogs());
    if (!state)
        return;
    // A directory that cannot be remembered is worth a warning, but the opening goes on.
    if (!saveDataDirectory(desk.environment().home, desk.dataDirectory(), store.disk()))
        desk.dialogs().warn(desk.texts()[Msg::DriveError]);

    desk.workspace().closeWindow(WindowId::Creation);
    desk.workspace().closeWindow(WindowId::Selection);
    OpenOutcome outcome =
        openTournament(store, *state, desk.texts(), desk.dialogs(), desk.environment().clock,
                       [&](Language language) { desk.setLanguage(language); });
    if (auto *session = std::get_if<std::unique_ptr<Session>>(&outcome)) {
        desk.setSession(std::move(*session));
        refreshStatus(desk);
    } else if (std::get<OpenRefusal>(outcome) == OpenRefusal::BackToSelection) {
        showSelection(desk);
    } else if (std::get<OpenRefusal>(outcome) == OpenRefusal::ProgramMustStop) {
        emit desk.quitRequested();
    }
}

void exitTournament(Desk &desk)
{
    const Answer openAnother = desk.dialogs().show(
        {desk.texts()[Msg::OpenAnotherTournament], "Exit", Icon::Question, Buttons::YesNoCancel});
    if (openAnother == Answer::Cancel)
        return;
    desk.workspace().closeAll();
    if (!closeSession(desk))
        return;
    if (openAnother == Answer::Yes)
        showSelection(desk);
    else
        emit desk.quitRequested();
}

bool closeEverything(Desk &desk)
{
    // Nothing is saved if a window refuses to close, as && then skips closeSession().
    return desk.workspace().tryCloseAll() && closeSession(desk);
}

void switchLanguage(Desk &desk, Language language)
{
    if (Session *session = desk.session()) {
        // The desk speaks the tournament's language.
        saveLanguage(*session, language, [&desk] { desk.workspace().closeAll(); });
        refreshStatus(desk);
        return;
    }
    if (language != desk.texts().language()) {
        desk.setLanguage(language);
        desk.workspace().closeAll();
    }
    showSelection(desk);
}

} // namespace tornivo
