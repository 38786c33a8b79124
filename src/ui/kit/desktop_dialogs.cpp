/*
 * Turns the program's requests for messages, input, files and printing into Qt's modal dialogs,
 * and what Qt returns into the program's own types. A cancelled file, folder or print dialog gives
 * nothing, while a cancelled input gives an empty string. The dialogs open over m_parent, which is
 * null until setParent() is called.
 */
#include "ui/kit/desktop_dialogs.h"

#include "ui/kit/printing.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tornivo {

namespace {

QString titleOrDefault(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("kvr 2.35") : title;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// What a message box offers. The default has to be one of the buttons in the set, as Qt looks for
// it among those.
struct ButtonSet {
    QMessageBox::StandardButtons all;
    QMessageBox::StandardButton byDefault;
};

ButtonSet qtButtons(Buttons buttons)
{
    using Box = QMessageBox;
    switch (buttons) {
    case Buttons::OkCancel: return {Box::Ok | Box::Cancel, Box::Ok};
    case Buttons::YesNo: return {Box::Yes | Box::No, Box::Yes};
    case Buttons::YesNoDefaultNo: return {Box::Yes | Box::No, Box::No};
    case Buttons::YesNoCancel: return {Box::Yes | Box::No | Box::Cancel, Box::Yes};
    case Buttons::AbortRetryIgnore: return {Box::Abort | Box::Retry | Box::Ignore, Box::Abort};
    case Buttons::Ok: break;
    }
    return {Box::Ok, Box::Ok};
}

// Takes what exec() returns. If the box is closed without a button, Qt reports its escape button,
// so Escape answers No where the choice is Yes or No, and Ok where that stands alone.
Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Cancel;
    }
}

/// Qt's own allowance is too small for a title bar with bold letters and several buttons.
void widenForTitle(QMessageBox &dialog)
{
    constexpr int titleBarButtons = 90;
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + titleBarButtons;
    // QMessageBox works out its own size when it is shown, so a width set on the box would not
    // last. An empty item across a new last row of its grid makes the layout itself at least this
    // wide.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

void moveToLowerHalf(QMessageBox &dialog, const QRect &frame)
{
    QRect place({}, dialog.sizeHint());
    // Puts the centre three quarters of the way down: in a frame 800 high that starts at 100, at
    // about 700 instead of 500.
    place.moveCenter(frame.center() + QPoint(0, frame.height() / 4));
    dialog.move(place.topLeft());
}

// Qt's file dialogs report cancelling as an empty path.
std::optional<QString> unlessEmpty(const QString &path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

void DesktopDialogs::beep()
{
    QApplication::beep();
}

Answer DesktopDialogs::show(const MessageBox &box)
{
    const ButtonSet buttons = qtButtons(box.buttons);
    QMessageBox dialog(qtIcon(box.icon), titleOrDefault(box.title), {}, buttons.all, m_parent);
    // Set before the text, so that names with angle brackets in them are shown as typed and not
    // read as markup.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(box.text);
    dialog.setDefaultButton(buttons.byDefault);
    widenForTitle(dialog);
    // A box without a text only waits while the organiser reads a window, so it must not cover that.
    if (box.text.isEmpty() && m_parent)
        moveToLowerHalf(dialog, m_parent->geometry());
    return answerOf(dialog.exec());
}

QString DesktopDialogs::input(const QString &prompt, const QString &title, const QString &proposal)
{
    constexpr int leastWidth = 400;
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(titleOrDefault(title));
    // The label belongs to the input field, so a single & would mark a shortcut letter and vanish.
    // Doubled, it is shown as one.
    dialog.setLabelText(QString(prompt).replace('&', "&&"));
    dialog.setTextValue(proposal);
    // The dialog makes its label when the label text is set, so the search has to come after that.
    auto *label = dialog.findChild<QLabel *>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(leastWidth);
    // An empty field confirmed with OK gives the same result as Cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> DesktopDialogs::chooseFileToOpen(const QString &directory)
{
    return unlessEmpty(QFileDialog::getOpenFileName(m_parent, {}, directory));
}

std::optional<QString> DesktopDialogs::chooseFileToSave(const QString &proposedPath)
{
    return unlessEmpty(QFileDialog::getSaveFileName(m_parent, {}, proposedPath));
}

std::optional<QString> DesktopDialogs::chooseFolder(const QString &title)
{
    return unlessEmpty(QFileDialog::getExistingDirectory(m_parent, title));
}

Dialogs::PrintJob DesktopDialogs::choosePrinter(const QString &outputDirectory)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, defaultPrinterFont(), m_parent, {},
                                            QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    if (!chosen)
        return {};

    // The job returned below outlives this call and, as a std::function, must be copyable. A
    // QPrinter is not, so the copies share one.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(versionTitle);
    // Qt falls back to PDF when the system has no printer, and then needs a file to write to.
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(QDir(outputDirectory).filePath("print.pdf"));
    QPrintDialog dialog(printer.get(), m_parent);
    // The pages do not exist yet: they are made after this dialog and handed to the job, so there
    // is no range to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return [=](const Printout &printout) { return printPages(*printer, font, printout); };
}

} // namespace tornivo
