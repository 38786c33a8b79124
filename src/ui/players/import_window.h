#pragma once

namespace tornivo {

class Desk;

/// Opens the window that reads pre-registrations from an organiser's file.
void importPreRegistrations(Desk &desk);

} // namespace tornivo
