#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"
#include "texts/prompter.h"
#include "texts/texts.h"

#include <QRandomGenerator>

#include <optional>

namespace tornivo {

inline constexpr int maxTournamentNameLength = 30;
inline constexpr int maxEventIdLength = 20;

/// The kind of tournament that is to be created.
struct CreationOptions {
    using Option = bool CreationOptions::*;

    bool sanctioned = false;
    bool ratingAdjusting = false;
    bool isDouble = false;
    bool semiDouble = false;
    bool pointConversion = true;
    bool ukScoring = false;

    /// Sets one option, and with it those that it implies or excludes.
    void choose(Option option, bool chosen, const Texts &texts, Prompter &prompter);

    bool operator==(const CreationOptions &) const = default;
};

/// Takes the organiser through the questions that make a new tournament. Nothing is written before accept().
/// A step that gives nothing has ended the creation.
class Creation {
public:
    Creation(QString directory, Disk &disk, const Texts &texts, Prompter &prompter, QRandomGenerator &random);

    /// A tournament that has no more than a free code and a name.
    std::optional<Tournament> start() const;

    /// The draft with these options and their usual settings, and with the organiser's limits and staff.
    std::optional<Tournament> plan(Tournament draft, const CreationOptions &options) const;

    /// Asks the last questions and writes the tournament, or both of a double one, in one step. A code that
    /// has been taken meanwhile is replaced. False after a failure, which has been reported; a write cut
    /// short past its point of no return makes the tournament all the same: it is listed, and opening it
    /// finishes the write.
    bool accept(Tournament draft) const;

private:
    std::optional<QString> drawCode(const QString &except = {}) const;
    bool renewTakenCodes(Tournament &draft) const;
    std::optional<int> askMaxRounds(bool isDouble) const;
    bool askEventId(TournamentSettings &settings) const;
    void askStaff(TournamentSettings &settings) const;
    QString askStaffMember(const QString &prompt) const;
    int askMaxPlayers(const QString &title) const;
    QString askNumberingSystem() const;
    TiebreakerMethod askTiebreakerMethod() const;
    WriteResult write(const Tournament &draft) const;
    void announce(const Tournament &draft) const;

    QString m_directory;
    Disk &m_disk;
    const Texts &m_texts;
    Prompter &m_prompter;
    QRandomGenerator &m_random;
};

} // namespace tornivo
