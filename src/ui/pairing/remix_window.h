#pragma once

namespace tornivo {

class Desk;

/// Opens the window in which two players of the round in progress are made to meet.
void showRemix(Desk &desk);

} // namespace tornivo
