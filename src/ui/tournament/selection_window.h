#pragma once

namespace tornivo {

class Desk;

/// Shows the window in which the data directory and a tournament are chosen, with the tournaments listed
/// anew.
void showSelection(Desk &desk);

} // namespace tornivo
