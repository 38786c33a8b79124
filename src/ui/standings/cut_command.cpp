/*
 * Asks cutField() for the cut and refreshes the status window whether or not one was made; only a
 * made cut can lead on to the settings.
 */
#include "ui/standings/cut_command.h"

#include "rounds/cut.h"
#include "ui/kit/desk.h"
#include "ui/setup/tiebreaker_settings_window.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

void performCut(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session)
        return;
    const bool cutMade = cutField(*session);
    refreshStatus(desk);
    if (cutMade && session->tournament().settings.pointConversion)
        showTiebreakerSettingsAfterCut(desk);
}

} // namespace tornivo
