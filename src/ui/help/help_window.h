#pragma once

namespace tornivo {

class Desk;

// These work with or without a tournament.

/// Shows the ReadMe in the current language, with the heading of this chapter (from 1) at the top.
void showReadMe(Desk &desk, int chapter);
void showHints(Desk &desk);
void showAuthor(Desk &desk);

} // namespace tornivo
