#pragma once

namespace tornivo {

class Desk;

/// File, Change Tiebreakers.
void showTiebreakerSettings(Desk &desk);

/// Opens the window afresh, proposing to ignore the rounds before the cut if the variant in use does so.
void showTiebreakerSettingsAfterCut(Desk &desk);

} // namespace tornivo
