#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tornivo {

namespace colours {

inline constexpr QColor teal{0x00, 0x80, 0x80};
inline constexpr QColor olive{0x80, 0x80, 0x00};
inline constexpr QColor navy{0x00, 0x00, 0x80};
inline constexpr QColor red{0xC0, 0x00, 0x00};
inline constexpr QColor green{0x00, 0x80, 0x00};
inline constexpr QColor yellow{0xFF, 0xFF, 0x00};
inline constexpr QColor lightGrey{0xC0, 0xC0, 0xC0};
inline constexpr QColor darkGrey{0x80, 0x80, 0x80};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
inline constexpr QColor black{0x00, 0x00, 0x00};

} // namespace colours

/// Black or white, whichever is the easier to read on `background`.
QColor textOn(QColor background);

/// A whole palette for a window of this colour, so that nothing of the desktop's theme shows through.
QPalette windowPalette(QColor background);

/// Gives a label, panel, box or list this background, and black or white text to suit it.
void paint(QWidget *widget, QColor background);

} // namespace tornivo
