#include "setup/backup.h"

#include "store/backup_copy.h"
#include "store/data_directory.h"

namespace tornivo {

bool mayBackUpTo(Session &session, const QString &drive)
{
    if (!liesWithin(session.store().directory(), drive))
        return true;
    session.prompter().warn(session.texts()[Msg::DriveANotAvailable]);
    return false;
}

bool confirmBackUp(Session &session)
{
    const Texts &texts = session.texts();
    return session.prompter().confirm(texts[Msg::InsertBackupDiskette], texts[Msg::BackupTitle],
                                      Icon::Information);
}

void backUpTo(Session &session, const QString &drive)
{
    if (!mayBackUpTo(session, drive) || !session.save())
        return;
    if (copyTournamentFiles(session.store(), session.tournament(), drive))
        session.prompter().tell({});
    else
        session.prompter().warn(session.texts()[Msg::DriveANotReady]);
}

} // namespace tornivo
