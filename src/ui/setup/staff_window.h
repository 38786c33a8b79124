#pragma once

namespace tornivo {

class Desk;

void editStaff(Desk &desk);

} // namespace tornivo
