#pragma once

namespace tornivo {

class Desk;

/// Perform, Cut. Under point conversion it goes on to the tiebreaker settings.
void performCut(Desk &desk);

} // namespace tornivo
