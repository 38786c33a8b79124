#pragma once

namespace tornivo {

class Desk;

void viewQueries(Desk &desk);

} // namespace tornivo
