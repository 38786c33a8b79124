#pragma once

#include "rounds/next_round.h"

#include <optional>
#include <vector>

namespace tornivo {

/// A round that is being paired by hand, and is no part of the tournament yet. Each player to pair is either
/// waiting, at one table, or has the bye.
class PairingSheet {
public:
    /// An empty sheet for the round to pair.
    explicit PairingSheet(const Tournament &tournament);

    /// Catches up with a change of the tournament. What was entered stays as far as it still fits.
    void follow(const Tournament &tournament);

    int round() const { return m_round; }
    int tableCount() const { return static_cast<int>(m_field.size() / 2); }
    bool hasTable(int table) const { return table >= 1 && table <= tableCount(); }
    bool needsBye() const { return m_field.size() % 2 != 0; }

    /// Best first, and then those who were taken back.
    const Contenders &waiting() const { return m_waiting; }
    bool isWaiting(int player) const;
    /// The tables that are filled.
    const Round &tables() const { return m_tables; }
    bool areTablesFilled() const { return std::ssize(m_tables.matches) == tableCount(); }
    std::optional<int> bye() const { return m_bye; }

    /// The table must be free, and its players waiting.
    void seat(const Match &match);
    /// The bye must be free, and the player waiting.
    void giveBye(int player);
    /// These two do nothing if there is nothing to take back.
    void clearTable(int table);
    void clearBye();

private:
    void stopWaiting(int player);
    void takeBack(int player);

    int m_round;
    Contenders m_field;
    Contenders m_waiting;
    Round m_tables;
    std::optional<int> m_bye;
};

} // namespace tornivo
