#pragma once

namespace tornivo {

class Desk;

/// File, Tournament Setup.
void showSetup(Desk &desk);

} // namespace tornivo
