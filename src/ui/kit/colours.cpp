/*
 * Sets the colours of windows and controls through palettes of their own, in place of the desktop
 * theme's. The text colour follows from the background: both windowPalette() and paint() leave the
 * choice of black or white to textOn().
 */
#include "ui/kit/colours.h"

#include <QWidget>

namespace tornivo {

QColor textOn(QColor background)
{
    constexpr int lightFrom = 128;
    // qGray() weighs green most and blue least. Teal comes to 84 and takes white text; darkGrey
    // comes to exactly 128 and takes black.
    return qGray(background.rgb()) >= lightFrom ? colours::black : colours::white;
}

QPalette windowPalette(QColor background)
{
    constexpr QColor button{0xE0, 0xE0, 0xE0};
    constexpr QColor disabledText{0x60, 0x60, 0x60};
    constexpr QColor unfocusedSelection{0x50, 0x58, 0x78};
    // The order is window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(textOn(background), button, colours::white, colours::darkGrey, colours::lightGrey,
                     colours::black, colours::white, colours::white, background);
    palette.setColor(QPalette::ButtonText, colours::black);
    palette.setColor(QPalette::Highlight, colours::navy);
    // So that, of two lists with a selected line, one sees which has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, unfocusedSelection);
    palette.setColor(QPalette::HighlightedText, colours::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colours::darkGrey);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::lightGrey);
    // On a dark background the window text is white and stays so when disabled, since this grey
    // would hardly show there.
    if (textOn(background) == colours::black)
        palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    return palette;
}

void paint(QWidget *widget, QColor background)
{
    QPalette palette = widget->palette();
    // Kinds of widget differ in the role they draw their background with, so the widget's own is
    // set too.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, widget->backgroundRole()})
        palette.setColor(role, background);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, textOn(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace tornivo
