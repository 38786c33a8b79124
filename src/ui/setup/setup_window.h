#pragma once

namespace tornivo {

class Desk;

void showSetup(Desk &desk);

} // namespace tornivo
