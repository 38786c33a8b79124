#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"
#include "texts/clock.h"
#include "texts/prompter.h"
#include "texts/texts.h"

#include <QStringList>

#include <functional>

namespace tornivo {

/// With Auto Save off, the organiser has chosen to leave what he enters in memory until a later save.
enum class AutoSave { Off, On };

/// How a save ended, for Session::settle() alone to read, once. It holds what the organiser is to be told of
/// it, which settle() tells after it has put the tournament back where that is due.
class [[nodiscard]] SaveResult {
public:
    /// A save that had nothing to write.
    SaveResult() = default;
    explicit SaveResult(const WriteResult &written);

    SaveResult(SaveResult &&) = default;
    SaveResult &operator=(SaveResult &&) = default;
    SaveResult(const SaveResult &) = delete;
    SaveResult &operator=(const SaveResult &) = delete;
    ~SaveResult() = default;

private:
    friend class Session;

    bool m_written = true; ///< Every file was written.
    /// The change is made all the same: a save that failed after its point of no return is finished by the
    /// next save, or by opening the tournament.
    bool m_stands = true;
    std::vector<FileError> m_errors; ///< Each write that failed.
    QStringList m_whenMade;          ///< What the organiser is to be told if the change is made.
};

/// What became of a change once its save ended.
enum class ChangeOutcome {
    Made,      ///< The files hold it, or will once the save's journal is finished: it is told as made.
    TakenBack, ///< Its save failed, and the tournament is as it was before the change, in memory and on disk.
};

/// The open tournament, with its files and the organiser to talk to: all that a command needs.
///
/// A command changes tournament() and then saves. The SaveResult of each function that writes goes to
/// settle(), which alone decides what the command tells: a change is told as made when its save is whole or
/// stands, and is otherwise taken back. Either way, the disk's error is told once the windows show what the
/// files hold. Only with Auto Save off is a change left in memory for a later save.
class Session {
public:
    /// The store must hold the tournament's pre-registrations already.
    Session(Tournament tournament, TournamentStore store, const Texts &texts, Prompter &prompter,
            Clock clock);

    Tournament &tournament() { return m_tournament; }
    const Tournament &tournament() const { return m_tournament; }
    const TournamentStore &store() const { return m_store; }
    const Texts &texts() const { return m_texts; }
    Prompter &prompter() const { return m_prompter; }
    QDateTime now() const { return m_clock(); }
    QDate openedOn() const { return m_openedOn; }

    /// Brings every file of the tournament up to date, and makes `alongside` too, all in one step. The
    /// standings snapshot of a double tournament is only derived: if it alone cannot be written, that is
    /// reported, and the rest is saved all the same.
    SaveResult save(FileChanges alongside = {});
    /// For a change that the round files do not depend on, where players or results are not to be saved yet.
    SaveResult saveSettings();
    SaveResult savePreRegistrations();
    /// For files that are no part of the Tournament, such as the playoff's.
    SaveResult write(const FileChanges &changes);
    /// As write(), with the standings snapshot of a double tournament. That is only derived: if it alone
    /// cannot be written, that is reported, and the rest is written all the same.
    SaveResult writeWithSnapshot(FileChanges changes);

    /// Saves after a change of pairings or results. When that ends the last round, it drops the back-up of
    /// the match program, and the change, once made, reminds the organiser of the ranking system's file.
    SaveResult recountRounds(FileChanges alongside = {});

    /// `observer` is called whenever the tournament may have changed: after each write, and on
    /// announceChange().
    void setObserver(std::function<void()> observer) { m_observer = std::move(observer); }
    /// For a change that is not saved at once.
    void announceChange() const;
    /// Settles a change that the tournament has had since it was `before`, once `saved` says how its save
    /// ended: a change whose save neither was whole nor stands is taken back, and every window hears of it.
    /// Then the organiser is told the disk's error, if there was one.
    ChangeOutcome settle(Tournament before, SaveResult saved);
    /// The same, for a save that brought nothing new into memory: a file beside the tournament, such as the
    /// playoff's, or what memory held already, as at closing or with Auto Save off. Memory keeps it; when it
    /// does not stand, it is in no file.
    ChangeOutcome settle(SaveResult saved);

    FileChange settingsChange() const;

private:
    FileChanges tournamentChanges() const;
    FileChange snapshotChange() const;
    FileChange preRegistrationsChange() const;
    /// Every window hears of the write.
    SaveResult report(const WriteResult &written);
    bool preRegistrationsChanged() const { return m_tournament.preRegistrations != m_savedPreRegistrations; }

    Tournament m_tournament;
    TournamentStore m_store;
    const Texts &m_texts;
    Prompter &m_prompter;
    Clock m_clock;
    QDate m_openedOn;
    std::function<void()> m_observer;
    /// Their file is written only when they change, so that one that could not be read is not lost.
    std::vector<PreRegistration> m_savedPreRegistrations;
    int m_completedAtLastRecount;
};

} // namespace tornivo
