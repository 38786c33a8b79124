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

/// A page that would need smaller type than this goes on on a further sheet.
constexpr qreal smallestPointSize = 6;

void keepClearOfEdges(QPrinter &printer)
{
    constexpr qreal least = 10;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins({std::max(margins.left(), least), std::max(margins.top(), least),
                            std::max(margins.right(), least), std::max(margins.bottom(), least)},
                           QPageLayout::Millimeter);
}

/// The factor, 1 at the most, at which every line and every page fits the sheet.
qreal scaleToFit(const Printout &printout, const QFontMetricsF &metrics, qreal pointSize, QSizeF sheet)
{
    int columns = 1;
    qsizetype lines = 1;
    for (const QStringList &page : printout.pages) {
        lines = std::max(lines, page.size());
        for (const QString &line : page)
            columns = std::max(columns, widthOf(line));
    }
    const qreal forHeight = sheet.height() / (static_cast<qreal>(lines) * metrics.lineSpacing());
    return std::min({1.0, sheet.width() / (columns * metrics.horizontalAdvance(u'M')),
                     std::max(forHeight, smallestPointSize / pointSize)});
}

bool paintPages(QPrinter &printer, const QFont &font, const Printout &printout)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFontMetricsF metrics(font, &printer);
    const QSizeF sheet = printer.pageRect(QPrinter::DevicePixel).size();
    const qreal scale = scaleToFit(printout, metrics, font.pointSizeF(), sheet);
    const int linesPerSheet = std::max(1, qFloor((sheet.height() + 1) / (scale * metrics.lineSpacing())));
    painter.setFont(font);
    painter.scale(scale, scale);
    // A name in a right-to-left script must not turn its whole line round.
    painter.setLayoutDirection(Qt::LeftToRight);

    bool isFirstSheet = true;
    for (const QStringList &page : printout.pages) {
        for (int i = 0; i < page.size(); ++i) {
            if (i % linesPerSheet == 0 && !std::exchange(isFirstSheet, false) && !printer.newPage()) {
                printer.abort();
                return false;
            }
            painter.drawText(QPointF(0, metrics.ascent() + (i % linesPerSheet) * metrics.lineSpacing()),
                             page[i]);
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
