/*
 * Backs up the open tournament, asking the desk for the drive only after the earlier checks and
 * the confirmation have passed.
 */
#include "ui/setup/backup_command.h"

#include "setup/backup.h"
#include "ui/kit/desk.h"

namespace tornivo {

void backUpFiles(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayBackUpTo(*session, desk.environment().driveA) || !confirmBackUp(*session))
        return;
    if (const std::optional<QString> drive = desk.driveA())
        backUpTo(*session, *drive);
}

} // namespace tornivo
