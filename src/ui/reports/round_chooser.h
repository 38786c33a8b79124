#pragma once

#include <functional>

namespace tornivo {

class Desk;

using RoundJob = std::function<void(Desk &, int round)>;

/// Offers the drawn rounds, of which there must be one, with the latest selected. OK closes the window and
/// does `job`, in place of any that it was opened for before.
void chooseRound(Desk &desk, RoundJob job);

} // namespace tornivo
