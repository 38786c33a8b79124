#pragma once

namespace tornivo {

class Desk;

/// Asks for one player after another, and prints a certificate for each.
void printCertificates(Desk &desk);

} // namespace tornivo
