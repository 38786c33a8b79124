/*
 * Updates ratings from a chosen file, after checking permission and preparing the session. If a
 * window refuses to close, no file is asked for, but the status is still refreshed, as it is after
 * a cancelled choice.
 */
#include "ui/players/ratings_command.h"

#include "players/ratings_update.h"
#include "ui/kit/desk.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

void updateRatings(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayUpdateRatings(*session) || !prepareRatingsUpdate(*session))
        return;
    if (desk.workspace().tryCloseAll()) {
        desk.dialogs().tell(ratingsFormatText(session->tournament(), desk.texts()));
        if (const std::optional<QString> path = desk.dialogs().chooseFileToOpen(desk.dataDirectory()))
            updateRatingsFromFile(*session, *path);
    }
    refreshStatus(desk);
}

} // namespace tornivo
