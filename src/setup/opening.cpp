/*
 * Opens a tournament in two steps and saves it before it is closed. recogniseTournament() first
 * settles the saves that were cut short and hands out the round state; openTournament() then gives
 * that state to an Opening, which builds the tournament up from settings, players, match program,
 * schedule and pre-registrations. The order matters, as later steps check or read their files by
 * what the earlier ones have put into the tournament. A step that fails warns the organiser and
 * ends in an OpenRefusal, and only a tournament that has passed them all becomes a Session and is
 * written.
 */
#include "setup/opening.h"

#include "rounds/scoring.h"
#include "store/data_directory.h"
#include "store/player_files.h"
#include "store/round_files.h"
#include "store/settings_file.h"

#include <QDir>

namespace tornivo {

namespace {

/// For a first round whose schedule file is lost: the match program tells all that it held.
void rebuildFirstSchedule(Tournament &tournament)
{
    // Needs a drawn first round; readSchedule() calls this only when there is one and no round is
    // completed yet.
    Round &round = tournament.round(1);
    for (const Match &match : round.matches) {
        // Storing each known result again brings back what the schedule had recorded of it.
        // Matches still being played have nothing to restore.
        if (match.result)
            storeMatchResult(tournament, 1, match.table, *match.result);
    }
    for (const PlayerRecord &player : tournament.players) {
        // An active player whom no match of the round names is taken to have had the bye.
        if (player.status.isActive() && !round.matchOf(player.number))
            round.giveBye(player.number, tournament.settings.byePoints);
    }
}

/// Reads a tournament file by file. A step that refuses the open has told the organiser why.
class Opening {
public:
    Opening(const TournamentStore &store, const RoundState &state, const Texts &texts, Prompter &prompter)
        : m_store(store), m_state(state), m_texts(texts), m_prompter(prompter),
          m_tournament(state.toTournament(store.code()))
    {
    }

    OpenOutcome run(const Clock &clock, const std::function<void(Language)> &setLanguage)
    {
        // Comes first, so that a tournament 2 that may not be opened yet is turned away before any
        // of its own files is read.
        if (const std::optional<OpenRefusal> refusal = checkTournament1())
            return *refusal;
        if (const std::optional<OpenRefusal> refusal = readSettings())
            return *refusal;
        // m_texts refers to the texts that this call changes, so the steps below warn in the
        // tournament's language, and those above in the one set before.
        setLanguage(m_tournament.settings.language);
        // The chain stops at the first refusal, so the organiser hears of one file only. The
        // schedule comes last because it is read against the rounds of the match program.
        if (!readPlayers() || !readMatchProgram() || !readSchedule())
            return OpenRefusal::EmptyWorkspace;
        readPreRegistrations();
        m_tournament.makeRatingsUsable();

        auto session = std::make_unique<Session>(m_tournament, m_store, m_texts, m_prompter, clock);
        FileChanges changes{session->settingsChange()};
        // Players taken over from tournament 1 are written to tournament 2's own file. Once that
        // exists, the next opening reads it and no longer looks at tournament 1's.
        if (startsWithTournament1Players() && m_tournament.playerCount() > 0)
            changes.push_back(m_store.replacement(FileKind::Players, playersBytes(m_tournament.players)));
        // The first write of the opening itself, placed after every step that can refuse. Its
        // outcome is not looked at: the session is handed out even if the write fails.
        session->settle(session->writeWithSnapshot(changes));
        return session;
    }

private:
    TournamentStore partnerStore() const { return m_store.sibling(m_tournament.partnerCode); }

    bool startsWithTournament1Players() const
    {
        // Asked in readPlayers() and again before the write in run(). Both must get the same
        // answer, so the players file must not be written in between.
        return m_tournament.isTournament2 && m_state.currentRound == 0 && !m_store.exists(FileKind::Players);
    }

    OpenRefusal stopProgram(Msg reason)
    {
        m_prompter.warn(m_texts[reason] + '\n' + m_texts[Msg::ProgramMustStop], {}, Icon::Critical);
        return OpenRefusal::ProgramMustStop;
    }

    void reportUnreadable(const FileError &error, Msg message)
    {
        // A locked file may be perfectly good, so the error's own description is shown instead of
        // the message that calls it unreadable.
        if (error.isLocked())
            m_prompter.warn(error.description);
        else
            m_prompter.warn(m_texts[message], m_texts[Msg::CannotOpenTitle], Icon::Critical);
    }

    bool refuseFile(const FileError &error, Msg message)
    {
        reportUnreadable(error, message);
        // For tournament 1 the players file message follows as a second warning, unless
        // reportUnreadable() has just shown that very message. The result is false in every case,
        // so that callers can return it directly.
        if (m_tournament.isTournament1() && (error.isLocked() || message != Msg::PlayersFileUnreadable))
            m_prompter.warn(m_texts[Msg::PlayersFileUnreadable], m_texts[Msg::CannotOpenTitle],
                            Icon::Critical);
        return false;
    }

    /// Refused as for a file of its own, but the organiser is told that the file is tournament 1's.
    OpenRefusal refuseTournament1(const FileError &error, Msg message)
    {
        m_prompter.warn(m_texts[Msg::Tournament1NotFound] + '\n'
                            + (error.isLocked() ? error.description : m_texts[message]),
                        m_texts[Msg::CannotOpenTitle], Icon::Critical);
        return OpenRefusal::BackToSelection;
    }

    /// Tournament 2 of a double opens only once tournament 1 is played out.
    std::optional<OpenRefusal> checkTournament1()
    {
        if (!m_tournament.isTournament2)
            return std::nullopt;
        const FileResult<RoundState> state = loadRoundState(partnerStore());
        if (!state)
            return refuseTournament1(state.error(), Msg::UnknownTournamentCode);
        const FileResult<SettingsFile> file = loadSettings(partnerStore());
        if (!file)
            return refuseTournament1(file.error(), Msg::SetupNotFound);
        // Measured by tournament 1's own settings: with 5 rounds, 5 completed let tournament 2
        // open and 4 do not.
        if (state->completedRound >= file->settings.rounds)
            return std::nullopt;

        // Tournament 2's settings have not been read at this point, so its code is shown with the
        // name from tournament 1's file.
        m_prompter.warn(m_texts[Msg::NoAccessTo] + m_tournament.code + ' ' + file->settings.tournamentName
                            + '\n' + m_texts[Msg::UntilTournament] + m_tournament.partnerCode
                            + m_texts[Msg::IsCompleted],
                        {}, Icon::Information);
        return OpenRefusal::BackToSelection;
    }

    std::optional<OpenRefusal> readSettings()
    {
        const FileResult<SettingsFile> file = loadSettings(m_store);
        if (!file) {
            // Only a missing settings file stops the program; one that is locked or unreadable
            // leads back to the selection.
            if (file.error().isMissing())
                return stopProgram(Msg::SetupNotFound);
            reportUnreadable(file.error(), Msg::SetupNotFound);
            return OpenRefusal::BackToSelection;
        }
        // A current round beyond the planned ones means that the two files do not belong together.
        // The last round itself passes: 5 of 5 is accepted.
        if (m_state.currentRound > file->settings.rounds) {
            m_prompter.warn(m_texts[Msg::UnknownTournamentCode], {}, Icon::Critical);
            return OpenRefusal::BackToSelection;
        }
        m_tournament.settings = file->settings;
        return std::nullopt;
    }

    bool readPlayers()
    {
        auto players = loadPlayers(startsWithTournament1Players() ? partnerStore() : m_store);
        if (!players) {
            // Before the first round a missing file only means an empty list of players. From
            // round 1 on there must have been players, so its absence is refused.
            const bool nobodyEnrolledYet = players.error().isMissing() && m_state.currentRound == 0;
            return nobodyEnrolledYet || refuseFile(players.error(), Msg::PlayersFileUnreadable);
        }
        // A round cannot have been drawn with fewer than two players, so such a file is treated as
        // damaged although it could be read.
        if (players->players.size() < 2 && m_state.currentRound > 0)
            return refuseFile(FileError::malformed(m_store.path(FileKind::Players)),
                              Msg::PlayersFileUnreadable);

        m_tournament.players = std::move(players->players);
        // The move above took only the list; holdsMore is still valid. The surplus is reported,
        // but does not stop the opening.
        if (players->holdsMore) {
            m_prompter.tell(m_texts[Msg::MaxPlayersReached] + '\n' + QString::number(capacity)
                            + m_texts[Msg::PlayersReadRestBypassed]);
        }
        return true;
    }

    bool readMatchProgram()
    {
        auto rounds = loadMatchProgram(m_store, RoundFileShape::of(m_tournament));
        if (!rounds) {
            const bool nothingDrawnYet = rounds.error().isMissing() && m_state.currentRound == 0;
            return nothingDrawnYet || refuseFile(rounds.error(), Msg::MatchFileUnreadable);
        }

        // The match program decides how far the tournament has come, unless it has lost results.
        m_tournament.drawnRounds = std::move(*rounds);
        // If the round state tells of 3 completed rounds, a program with 2 is refused, while one
        // with 4 is accepted and its count holds. The rounds must be in place before they are
        // counted.
        return m_tournament.completedRound() >= m_state.completedRound
               || refuseFile(FileError::malformed(m_store.path(FileKind::MatchProgram)),
                             Msg::MatchFileUnreadable);
    }

    bool readSchedule()
    {
        if (m_tournament.drawnRounds.empty())
            return true;
        auto rounds = loadSchedule(m_store, RoundFileShape::of(m_tournament), m_tournament.drawnRounds);
        // The loaded rounds replace those of the match program that were passed in. A missing file
        // is made up for only while no round is completed; any other failure is refused.
        if (rounds)
            m_tournament.drawnRounds = std::move(*rounds);
        else if (rounds.error().isMissing() && m_tournament.completedRound() == 0)
            rebuildFirstSchedule(m_tournament);
        else
            return refuseFile(rounds.error(), Msg::ScheduleFileUnreadable);
        return true;
    }

    /// A tournament can be played without them, so a file that cannot be read is only reported.
    void readPreRegistrations()
    {
        auto preRegistrations = loadPreRegistrations(m_store);
        if (!preRegistrations) {
            // A missing file is normal and passes without a word.
            if (!preRegistrations.error().isMissing())
                m_prompter.warn(preRegistrations.error().description);
            return;
        }
        m_tournament.preRegistrations = std::move(*preRegistrations);
    }

    const TournamentStore &m_store;
    const RoundState &m_state;
    const Texts &m_texts;
    Prompter &m_prompter;
    Tournament m_tournament;
};

bool recoverOrReport(const TournamentStore &store, Prompter &prompter)
{
    const WriteResult recovered = store.recover();
    if (!recovered)
        prompter.warn(recovered.error().description);
    return static_cast<bool>(recovered);
}

} // namespace

std::optional<QString> damagedJournalReport(const TournamentStore &store, const Texts &texts)
{
    const std::optional<TournamentStore::DamagedJournal> journal = store.damagedJournal();
    if (!journal)
        return std::nullopt;
    const QString files = journal->files.isEmpty()
                              ? texts[Msg::SaveConcernsUnknownFiles]
                              : texts[Msg::SaveConcernsFiles].arg(journal->files.join(", "));
    // All three values go into one arg() call, so a percent sign followed by a digit in a path is
    // not mistaken for a place to fill.
    return texts[Msg::LastSaveUnfinished].arg(store.code(), QDir::toNativeSeparators(journal->path), files);
}

std::optional<RoundState> recogniseTournament(const TournamentStore &store, const Texts &texts,
                                              Prompter &prompter)
{
    // Warns of a damaged journal and returns true if there is one, so that it can stand in the
    // conditions below.
    const auto reportDamage = [&](const TournamentStore &each) {
        const std::optional<QString> report = damagedJournalReport(each, texts);
        if (report)
            prompter.warn(*report, texts[Msg::CannotOpenTitle], Icon::Critical);
        return report.has_value();
    };
    // Checked before anything is finished, because a damaged journal rules out the opening
    // whatever the other files hold.
    if (reportDamage(store))
        return std::nullopt;
    // Both halves of a double tournament are created in the first half's save: the second is found once it is
    // finished.
    if (const std::optional<TournamentStore> creation = pendingCreation(store);
        creation && creation->code() != store.code() && !recoverOrReport(*creation, prompter))
        return std::nullopt;
    // Read as the pending save will leave it, so that neither half of a double tournament is finished when
    // the other cannot be: they read and write each other's files.
    const FileResult<RoundState> state = loadRoundState(store);
    // The partner is known only from a state that could be read; without one, only this store is
    // dealt with below.
    const std::optional<TournamentStore> partner = state && state->toTournament(store.code()).isDouble()
                                                       ? std::optional(store.sibling(state->partnerCode))
                                                       : std::nullopt;
    // The order within the condition counts: the partner's journal is checked for damage before
    // this store's save is finished.
    if ((partner && reportDamage(*partner)) || !recoverOrReport(store, prompter))
        return std::nullopt;
    if (!state) {
        prompter.warn(texts[Msg::UnknownTournamentCode], {}, Icon::Critical);
        return std::nullopt;
    }
    // The partner's save is finished last, when this half is known to have a readable state.
    if (partner && !recoverOrReport(*partner, prompter))
        return std::nullopt;
    // Read before the saves were finished, but already as they would leave it, so it need not be
    // read again.
    return *state;
}

OpenOutcome openTournament(const TournamentStore &store, const RoundState &state, const Texts &texts,
                           Prompter &prompter, const Clock &clock,
                           const std::function<void(Language)> &setLanguage)
{
    return Opening(store, state, texts, prompter).run(clock, setLanguage);
}

bool saveForClosing(Session &session)
{
    const Texts &texts = session.texts();
    // The question comes only if the save was not made, and its default is No, which keeps the
    // tournament open. The button's text is copied because remove() changes it in place; the
    // ampersand only marks a shortcut key.
    return session.settle(session.recountRounds()) == ChangeOutcome::Made
           || session.prompter().askYesNo(texts[Msg::ConfirmExit],
                                          QString(texts[Msg::ExitWithoutSavingButton]).remove('&'),
                                          Buttons::YesNoDefaultNo);
}

} // namespace tornivo
