#include "ui/kit/printing.h"

#include "store/disk.h"
#include "texts/fields.h"

#include <QCursor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <cerrno>

namespace tornivo {

namespace {

/// A quarter of an inch, which few printers can reach, and which leaves a page of a printout its whole
/// height.
void keepClearOfEdges(QPrinter &printer)
{
    constexpr qreal least = 6.35;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins({std::max(margins.left(), least), std::max(margins.top(), least),
                            std::max(margins.right(), least), std::max(margins.bottom(), least)},
                           QPageLayout::Millimeter);
}

/// The factor, 1 at the most, at which every line fits the width of the sheet.
qreal scaleToWidth(const std::vector<QStringList> &pages, const QFontMetricsF &metrics, qreal width)
{
    int columns = 1;
    for (const QStringList &page : pages) {
        for (const QString &line : page)
            columns = std::max(columns, widthOf(line));
    }
    return std::min(1.0, width / (columns * metrics.horizontalAdvance(u'M')));
}

bool paintPages(QPrinter &printer, const QFont &font, const Printout &printout)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFontMetricsF metrics(font, &printer);
    const QSizeF sheet = printer.pageRect(QPrinter::DevicePixel).size();
    const int lines = linesPerSheet(printer, font, printout);
    const std::vector<QStringList> pages = printout.pages(lines);
    // A page number of more digits may lengthen a heading; smaller type only leaves more room below.
    const qreal scale = std::min(scaleToWidth(printout.pages(), metrics, sheet.width()),
                                 scaleToWidth(pages, metrics, sheet.width()));
    painter.setFont(font);
    painter.scale(scale, scale);
    // A name in a right-to-left script must not turn its whole line round.
    painter.setLayoutDirection(Qt::LeftToRight);

    // Only an entry taller than a sheet goes on on another.
    bool isFirstSheet = true;
    for (const QStringList &page : pages) {
        for (int i = 0; i < page.size(); ++i) {
            if (i % lines == 0 && !std::exchange(isFirstSheet, false) && !printer.newPage()) {
                printer.abort();
                return false;
            }
            painter.drawText(QPointF(0, metrics.ascent() + (i % lines) * metrics.lineSpacing()), page[i]);
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

std::optional<QString> paintOrDescribe(QPrinter &printer, const QFont &font, const Printout &printout)
{
    errno = 0;
    if (paintPages(printer, font, printout))
        return std::nullopt;
    const QString target =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return FileError::fromErrno(target, errno != 0 ? errno : EIO).description;
}

/// Qt does not notice when a PDF cannot be written whole, so it is made elsewhere and then saved like any
/// file.
std::optional<QString> printToFile(QPrinter &printer, const QFont &font, const Printout &printout)
{
    const QString target = printer.outputFileName();
    QTemporaryFile draft;
    if (!draft.open())
        return draft.errorString();
    printer.setOutputFileName(draft.fileName());
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(target); });
    if (std::optional<QString> failure = paintOrDescribe(printer, font, printout))
        return failure;

    const QByteArray document = draft.readAll();
    if (!document.trimmed().endsWith("%%EOF"))
        return FileError::fromErrno(draft.fileName(), ENOSPC).description;
    const WriteResult written = Disk::real().replace(target, document);
    return written ? std::nullopt : std::optional(written.error().description);
}

} // namespace

int linesPerSheet(const QPrinter &printer, const QFont &font, const Printout &printout)
{
    const QFontMetricsF metrics(font, &printer);
    const QSizeF sheet = printer.pageRect(QPrinter::DevicePixel).size();
    const qreal scale = scaleToWidth(printout.pages(), metrics, sheet.width());
    return std::max(1, qFloor((sheet.height() + 1) / (scale * metrics.lineSpacing())));
}

QFont defaultPrinterFont()
{
    constexpr int pointSize = 10;
    QFont courier("Courier", pointSize);
    courier.setStyleHint(QFont::TypeWriter);
    return {QFontInfo(courier).family(), pointSize};
}

std::optional<QString> printPages(QPrinter &printer, const QFont &font, const Printout &printout)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
    keepClearOfEdges(printer);
    return printer.outputFileName().isEmpty() ? paintOrDescribe(printer, font, printout)
                                              : printToFile(printer, font, printout);
}

} // namespace tornivo
