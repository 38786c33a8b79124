#pragma once

#include "model/settings.h"

#include <QString>

#include <optional>

namespace tornivo {

inline constexpr int defaultRating = 1600;
inline constexpr int maxCarriedPoints = 99;
inline constexpr int minNameLength = 2;
inline constexpr int maxNameLength = 23;
inline constexpr int maxMemberNumberLength = 8;

/// Whether a player still takes part, and why not. A new status is active.
class PlayerStatus {
public:
    PlayerStatus() = default;

    static PlayerStatus active() { return {}; }
    static PlayerStatus deleted() { return PlayerStatus(deletedCode); }
    static PlayerStatus missedCut() { return PlayerStatus(missedCutCode); }
    static PlayerStatus droppedOutAfter(int round) { return PlayerStatus(round); }

    /// The status that the players file spells as `code`, if there is one.
    static std::optional<PlayerStatus> fromCode(int code)
    {
        const bool known = (code >= 0 && code <= roundLimit) || code == missedCutCode || code == deletedCode;
        return known ? std::optional(PlayerStatus(code)) : std::nullopt;
    }
    int code() const { return m_code; }

    bool isActive() const { return m_code == 0; }
    bool isDeleted() const { return m_code == deletedCode; }
    bool hasMissedCut() const { return m_code == missedCutCode; }
    bool hasDroppedOut() const { return !isActive() && !isDeleted() && !hasMissedCut(); }
    /// The last round of a player who dropped out; 0 for everybody else.
    int dropOutRound() const { return hasDroppedOut() ? m_code : 0; }

    bool operator==(const PlayerStatus &) const = default;

private:
    static constexpr int missedCutCode = 77;
    static constexpr int deletedCode = 99;

    explicit PlayerStatus(int code) : m_code(code) {}

    int m_code = 0;
};

struct PlayerRecord {
    int number = 0; ///< Given out as 1, 2, 3... and never reused.
    QString name;
    int rating = 0; ///< In a semi-double tournament, the points carried in.
    PlayerStatus status;
    int rankingId = 0; ///< The player's id in the ranking system; 0 if none.
    QString memberNumber;
    int awardedByes = 0; ///< The player sits out the rounds up to this one and scores a bye in each.

    bool hasAwardedBye(int round) const { return awardedByes >= round; }

    bool operator==(const PlayerRecord &) const = default;
};

/// A player who is expected but not yet enrolled.
struct PreRegistration {
    QString name;
    int rating = 0;
    int rankingId = 0;
    QString memberNumber;
    int awardedByes = 0;

    bool operator==(const PreRegistration &) const = default;
};

} // namespace tornivo
