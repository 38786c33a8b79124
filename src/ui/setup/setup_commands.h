#pragma once

namespace tornivo {

class Desk;

/// File, Back-up Files to Diskette.
void backUpFiles(Desk &desk);

/// Perform, Cut. Under point conversion it goes on to the tiebreaker settings.
void performCut(Desk &desk);

} // namespace tornivo
