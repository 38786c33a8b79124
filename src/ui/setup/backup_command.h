#pragma once

namespace tornivo {

class Desk;

/// File, Back-up Files to Diskette.
void backUpFiles(Desk &desk);

} // namespace tornivo
