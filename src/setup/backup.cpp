#include "setup/backup.h"

#include "rounds/conditions.h"
#include "setup/opening.h"
#include "store/backup_copy.h"
#include "store/data_directory.h"

namespace tornivo {

namespace {

/// A journal on the drive that cannot be finished stops every back-up there until the organiser deletes it,
/// so he is told of it as an open would tell him.
void tellNotCopied(Session &session, const QString &drive)
{
    const Texts &texts = session.texts();
    const TournamentStore copy(drive, session.store().code(), session.store().disk());
    if (const std::optional<QString> damage = damagedJournalReport(copy, texts))
        session.prompter().warn(*damage, texts[Msg::BackupTitle], Icon::Critical);
    else
        session.prompter().warn(texts[Msg::DriveANotReady]);
}

} // namespace

bool mayBackUpTo(Session &session, const QString &drive)
{
    return requireOrWarn(session, !liesWithin(session.store().directory(), drive), Msg::DriveANotAvailable);
}

bool confirmBackUp(Session &session)
{
    const Texts &texts = session.texts();
    return session.prompter().confirm(texts[Msg::InsertBackupDiskette], texts[Msg::BackupTitle],
                                      Icon::Information);
}

void backUpTo(Session &session, const QString &drive)
{
    if (!mayBackUpTo(session, drive))
        return;
    // A disk that refuses the save still holds the tournament as it was last saved, whole: that is what the
    // organiser needs a back-up of most.
    const ChangeOutcome saved = session.settle(session.save());
    // A copy cut short past its point of no return is listed on the drive, and finished when the tournament
    // is opened from there.
    if (!copyTournamentFiles(session.store(), session.tournament(), drive).stands())
        tellNotCopied(session, drive);
    else if (saved == ChangeOutcome::Made)
        session.prompter().tell({});
    else
        session.prompter().tell(session.texts()[Msg::LatestChangeNotBackedUp]);
}

} // namespace tornivo
