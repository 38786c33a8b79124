#pragma once

namespace tornivo {

class Desk;

/// Gives the players the ratings of an organiser's file. Closes every window first.
void updateRatings(Desk &desk);

} // namespace tornivo
