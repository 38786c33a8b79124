#pragma once

#include <vector>

namespace tornivo {

struct SeededPlayer {
    int seed = 0;
    int player = 0;

    bool operator==(const SeededPlayer &) const = default;
};

/// The first round of a playoff.
struct PlayoffSeeding {
    std::vector<SeededPlayer> places; ///< From the top of the bracket; they meet two by two.
    bool swapped = false;             ///< The organiser has changed what the standings gave.

    bool operator==(const PlayoffSeeding &) const = default;
};

} // namespace tornivo
