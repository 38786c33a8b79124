#pragma once

namespace tornivo {

class Desk;

/// Edit, Members of Staff.
void editStaff(Desk &desk);

} // namespace tornivo
