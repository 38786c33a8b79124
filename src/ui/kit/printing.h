#pragma once

#include "reports/printout.h"

#include <QFont>

#include <optional>

class QPrinter;

namespace tornivo {

/// Courier 10, or the installed font that stands in for it.
QFont defaultPrinterFont();

/// Prints each page on a sheet. Where the font is too large for the longest line or the longest page, all is
/// printed smaller. Gives the system's description of a failure, after which the job has been dropped.
std::optional<QString> printPages(QPrinter &printer, const QFont &font, const Printout &printout);

} // namespace tornivo
