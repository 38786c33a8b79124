#pragma once

namespace tornivo {

class Desk;

/// File, Create New Tournament. Ends a creation that is under way.
void createTournament(Desk &desk);

} // namespace tornivo
