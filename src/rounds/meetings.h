#pragma once

#include "model/tournament.h"

#include <vector>

namespace tornivo {

/// The completed rounds in which `player` had this opponent, earliest first.
std::vector<int> roundsMet(const Tournament &tournament, int player, int opponent);

/// Who has met whom in the completed rounds, for a caller who asks very often.
class Meetings {
public:
    explicit Meetings(const Tournament &tournament);

    bool haveMet(int player, int other) const { return m_met[indexOf(player, other)]; }

private:
    size_t indexOf(int player, int other) const { return player * m_rowLength + other; }

    size_t m_rowLength;
    std::vector<bool> m_met;
};

} // namespace tornivo
