/*
 * Draws a small grid under two dark schemes, one set by palette and one by style sheet, and
 * measures on the picture itself whether the text stands out from its background. Palette and
 * style sheet belong to the whole application, so they are put back after each scheme and at the
 * end.
 */
#include "ui/kit/grid_window.h"
#include "ui/window_test.h"

#include <QApplication>
#include <QScopeGuard>

#include <algorithm>

namespace tornivo {

namespace {

QPalette darkPalette()
{
    // The order is window text, button, light, dark, mid, text, bright text, base and window.
    // Button text has no parameter here and is set separately.
    QPalette palette(QColor(0xE0, 0xE0, 0xE0), QColor(0x30, 0x30, 0x30), QColor(0x50, 0x50, 0x50),
                     QColor(0x10, 0x10, 0x10), QColor(0x28, 0x28, 0x28), QColor(0xE0, 0xE0, 0xE0),
                     QColor(0xFF, 0xFF, 0xFF), QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    return palette;
}

/// How far apart in brightness the text of a cell is from its background, as the cell is drawn: the
/// background is the colour of most of its pixels, the text the one that differs most from that.
int contrastIn(const QImage &image, QRect cell)
{
    QHash<QRgb, int> counts;
    // QRect's right and bottom edges are still part of the cell, hence <= in both loops.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QRgb background = std::ranges::max(counts.keys(), {}, [&](QRgb colour) { return counts[colour]; });
    int contrast = 0;
    // Brightness is qGray, from 0 to 255: text of #E0E0E0 on #202020 gives 224 - 32 = 192. A cell
    // of a single colour gives 0.
    for (const QRgb colour : counts.keys())
        contrast = std::max(contrast, std::abs(qGray(colour) - qGray(background)));
    return contrast;
}

using Colours = WindowTest;

TEST_F(Colours, TheCellsOfAGridAreReadableUnderADarkScheme)
{
    const QPalette desktopPalette = QApplication::palette();
    const auto lightAgain = [&] {
        QApplication::setPalette(desktopPalette);
        qApp->setStyleSheet({});
    };
    // Covers an early exit from the loop too, which would otherwise leave later tests with dark
    // colours.
    const auto atTheEnd = qScopeGuard(lightAgain);
    const std::function<void()> darkSchemes[] = {
        [] { QApplication::setPalette(darkPalette()); },
        [] { qApp->setStyleSheet("* { background-color: #202020; color: #E0E0E0; }"); },
    };
    for (int scheme = 0; scheme < std::ssize(darkSchemes); ++scheme) {
        SCOPED_TRACE(scheme);
        darkSchemes[scheme]();
        showTable(desk(), WindowId::PlayerList, {300, 200},
                  {"Players", {4, Align::Left}, {{"No", "Name"}}, {{{"1", "Ann Lee"}}, {{"2", "Bo Ek"}}}});
        auto *grid = control<Grid>("grid");
        // The picture is of the viewport, whose coordinates visualRect also uses, so the cell
        // needs no offset.
        const QImage image = grid->viewport()->grab().toImage();
        for (const int column : {0, 1}) {
            const QRect cell = grid->visualRect(grid->model()->index(0, column));
            EXPECT_GE(contrastIn(image, cell), 96) << "column " << column;
        }
        // Without this, the style sheet would be tried on top of the dark palette and not by
        // itself.
        lightAgain();
    }
}

} // namespace

} // namespace tornivo
