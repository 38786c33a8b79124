/*
 * Builds the file changes for the open tournament from memory, commits them to the store and turns
 * the outcome into what the organiser hears. Data runs from tournamentChanges() through save() and
 * writeWithSnapshot() to the store's commit; the SaveResult that comes back goes to settle(),
 * which keeps the change or puts the earlier tournament back. m_savedPreRegistrations and
 * m_completedAtLastRecount remember the state at an earlier save, so that a later one can tell
 * what is new.
 */
#include "rounds/session.h"

#include "rounds/snapshot.h"
#include "store/player_files.h"
#include "store/round_files.h"
#include "store/round_state_file.h"
#include "store/settings_file.h"

#include <utility>

namespace tornivo {

// Members are initialised in the order in which the class declares them, so the last three read
// m_clock and m_tournament after these have been filled; the parameters have been moved from by
// then.
Session::Session(Tournament tournament, TournamentStore store, const Texts &texts, Prompter &prompter,
                 Clock clock)
    : m_tournament(std::move(tournament)), m_store(std::move(store)), m_texts(texts), m_prompter(prompter),
      m_clock(std::move(clock)), m_openedOn(m_clock().date()),
      m_savedPreRegistrations(m_tournament.preRegistrations),
      m_completedAtLastRecount(m_tournament.completedRound())
{
}

FileChange Session::settingsChange() const
{
    return m_store.replacement(FileKind::Settings, SettingsFile::of(m_tournament).bytes());
}

FileChange Session::preRegistrationsChange() const
{
    return m_store.replacement(FileKind::PreRegistrations,
                               preRegistrationsBytes(m_tournament.preRegistrations));
}

FileChanges Session::tournamentChanges() const
{
    FileChanges changes{m_store.replacement(FileKind::RoundState, RoundState::of(m_tournament).bytes()),
                        settingsChange()};
    const auto add = [&](FileKind kind, QByteArray contents) {
        changes.push_back(m_store.replacement(kind, std::move(contents)));
    };

    // Without players no change is made for their file, so one already on disk stays as it is.
    if (m_tournament.playerCount() > 0)
        add(FileKind::Players, playersBytes(m_tournament.players));
    if (preRegistrationsChanged()
        || (!m_tournament.preRegistrations.empty() && !m_store.exists(FileKind::PreRegistrations)))
        changes.push_back(preRegistrationsChange());
    // Once the match program exists it is rewritten even when no drawn round is left, or the files
    // would go on listing rounds that memory has dropped.
    if (!m_tournament.drawnRounds.empty() || m_store.exists(FileKind::MatchProgram)) {
        const auto shape = RoundFileShape::of(m_tournament);
        add(FileKind::MatchProgram, matchProgramBytes(m_tournament.drawnRounds, shape));
        add(FileKind::Schedule, scheduleBytes(m_tournament.drawnRounds, shape));
    }
    return changes;
}

FileChange Session::snapshotChange() const
{
    return m_store.replacement(FileKind::Snapshot, snapshotBytes(m_tournament));
}

SaveResult Session::write(const FileChanges &changes)
{
    return report(m_store.commit(changes));
}

SaveResult::SaveResult(const WriteResult &written)
    : m_written(static_cast<bool>(written)), m_stands(written.stands())
{
    if (!written && !written.isRepeated())
        m_errors.push_back(written.error());
}

SaveResult Session::report(const WriteResult &written)
{
    announceChange();
    return SaveResult(written);
}

SaveResult Session::save(FileChanges alongside)
{
    std::ranges::move(tournamentChanges(), std::back_inserter(alongside));
    SaveResult saved = writeWithSnapshot(std::move(alongside));
    // Moved on only when the save stands; otherwise preRegistrationsChanged() would answer false
    // for entries that never reached the disk.
    if (saved.m_stands)
        m_savedPreRegistrations = m_tournament.preRegistrations;
    return saved;
}

SaveResult Session::writeWithSnapshot(FileChanges changes)
{
    if (!keepsSnapshot(m_tournament))
        return write(changes);
    // The snapshot goes with the results whenever it can, so that the two never disagree. It is derived from
    // them, though, and a snapshot that cannot be written must not hold them back.
    FileChanges withSnapshot = changes;
    withSnapshot.push_back(snapshotChange());
    // A failed first attempt is neither announced nor added to the errors, as the second attempt,
    // without the snapshot, decides the result.
    if (const WriteResult written = m_store.commit(withSnapshot); written.stands())
        return report(written);
    SaveResult saved = write(changes);
    // Only the errors of this last write are taken over, not its m_stands, so that settle() warns
    // of the snapshot and still keeps the change.
    if (saved.m_written)
        std::ranges::move(write({snapshotChange()}).m_errors, std::back_inserter(saved.m_errors));
    return saved;
}

SaveResult Session::saveSettings()
{
    return write({settingsChange()});
}

SaveResult Session::savePreRegistrations()
{
    // The default result stands, so settle() answers Made although nothing was written.
    if (!preRegistrationsChanged() && m_store.exists(FileKind::PreRegistrations))
        return {};
    SaveResult saved = write({preRegistrationsChange()});
    if (saved.m_stands)
        m_savedPreRegistrations = m_tournament.preRegistrations;
    return saved;
}

SaveResult Session::recountRounds(FileChanges alongside)
{
    // The new count is stored at once and compared with the old one below. In a tournament of five
    // rounds, going from 4 to 5 brings the reminder; correcting a result afterwards compares 5
    // with 5 and does not.
    const int completedBefore = std::exchange(m_completedAtLastRecount, m_tournament.completedRound());
    if (!m_tournament.isOver())
        return save(std::move(alongside));

    for (const FileKind kind :
         {FileKind::PreviousMatchProgram, FileKind::PreviousByes, FileKind::RestoreWork})
        alongside.push_back(m_store.removal(kind));
    SaveResult saved = save(std::move(alongside));
    if (m_tournament.settings.ratingAdjusting && m_tournament.completedRound() > completedBefore)
        saved.m_whenMade << m_texts[Msg::RememberRankingFile];
    return saved;
}

ChangeOutcome Session::settle(Tournament before, SaveResult saved)
{
    if (!saved.m_stands) {
        m_tournament = std::move(before);
        // Goes back with the tournament, so that completing the same round again counts as
        // progress and the reminder is not lost.
        m_completedAtLastRecount = m_tournament.completedRound();
        announceChange();
    }
    return settle(std::move(saved));
}

ChangeOutcome Session::settle(SaveResult saved)
{
    // In the language that the windows now show.
    for (const FileError &error : saved.m_errors)
        m_prompter.warn(error.describe());
    if (!saved.m_stands)
        return ChangeOutcome::TakenBack;
    for (const QString &text : saved.m_whenMade)
        m_prompter.tell(text);
    return ChangeOutcome::Made;
}

void Session::announceChange() const
{
    if (m_observer)
        m_observer();
}

} // namespace tornivo
