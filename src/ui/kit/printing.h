#pragma once

#include "reports/printout.h"

#include <QFont>

#include <optional>

class QPrinter;

namespace tornivo {

/// Courier 10, or the installed font that stands in for it.
QFont defaultPrinterFont();

/// The lines a sheet holds in this font, once it is printed small enough for the longest line.
int linesPerSheet(const QPrinter &printer, const QFont &font, const Printout &printout);

/// Prints each page on a sheet, with the pages laid out for as many lines as a sheet holds in this font. Only
/// where the font is too wide for the longest line is all printed smaller. Gives the system's description of
/// a failure, after which the job has been dropped.
std::optional<QString> printPages(QPrinter &printer, const QFont &font, const Printout &printout);

} // namespace tornivo
