/*
 * Carries out a backup and the cut for the open tournament; without a session neither does
 * anything.
 */
#include "ui/setup/setup_commands.h"

#include "rounds/cut.h"
#include "setup/backup.h"
#include "ui/kit/desk.h"
#include "ui/setup/tiebreaker_settings_window.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

void backUpFiles(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayBackUpTo(*session, desk.environment().driveA) || !confirmBackUp(*session))
        return;
    if (const std::optional<QString> drive = desk.driveA())
        backUpTo(*session, *drive);
}

void performCut(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session)
        return;
    const bool cutMade = cutField(*session);
    // The status is refreshed whether or not the cut was made, and before the tiebreaker settings
    // open.
    refreshStatus(desk);
    if (cutMade && session->tournament().settings.pointConversion)
        showTiebreakerSettingsAfterCut(desk);
}

} // namespace tornivo
