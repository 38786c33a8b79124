#pragma once

#include "rounds/session.h"
#include "setup/scoring_system.h"

#include <map>

namespace tornivo {

enum class SetupField {
    MaxPlayers,
    Name,
    Rounds,
    MaxDuels,
    DuelWin,
    DuelDraw,
    DuelUnfinished,
    MatchWin,
    MatchDraw,
    MatchUnfinished,
    Bye,
    EventId,
    NumberingSystem,
};

/// Stands for the event id and the numbering system of a tournament that is not sanctioned.
inline const QString notApplicable = QStringLiteral("N/A");

/// A tournament's setup as the organiser has typed and toggled it so far. It reaches the tournament through
/// checkSetup() and saveSetup() alone.
struct SetupForm {
    std::map<SetupField, QString> fields;
    ScoringSystem scoring = ScoringSystem::Points;
    /// Toggling starts the system afresh, even if it is toggled back to what the tournament has.
    bool scoringToggled = false;
    bool ratingAdjusting = false;
    bool sanctioned = false;

    static SetupForm of(const Tournament &tournament);

    QString &operator[](SetupField field) { return fields[field]; }
    const QString &operator[](SetupField field) const { return fields.at(field); }
    /// False for the point values that play no part in the form's scoring system.
    bool uses(SetupField field) const;
    /// Shows the scoring system and the point values of these settings, whatever was toggled or typed.
    void resetScoring(const TournamentSettings &settings);
};

/// One of the three values of a duel or of a match.
bool isPointValue(SetupField field);

/// What the rounds box is to show instead of `typed`, so that it stays within what the tournament allows.
QString boundedRounds(const Tournament &tournament, const QString &typed);
/// Whether one more digit can make a number of rounds of `typed`, so that it is too early to bound it.
bool isUnfinishedRounds(const Tournament &tournament, const QString &typed);

// The guards tell the organiser of a refusal. In round 1 they offer to delete the results that stand in the
// way, and that deletion is saved at once.

enum class PointsAccess { Granted, Declined, Refused };
PointsAccess requestPointsChange(Session &session, const SetupForm &form);
bool mayChangeScoring(Session &session);

void togglePointConversion(Session &session, SetupForm &form);
void toggleUkScoring(Session &session, SetupForm &form);
void toggleSanctioned(Session &session, SetupForm &form);

} // namespace tornivo
