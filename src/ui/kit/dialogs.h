#pragma once

#include "reports/printout.h"
#include "texts/prompter.h"

#include <functional>
#include <optional>

namespace tornivo {

/// Everything modal that the program shows. A cancelled dialog gives nothing.
class Dialogs : public Prompter {
public:
    /// Sends a printout. Gives the system's description of a failure, or nothing.
    using PrintJob = std::function<std::optional<QString>(const Printout &)>;

    virtual std::optional<QString> chooseFileToOpen(const QString &directory) = 0;
    /// Asks before an existing file is chosen.
    virtual std::optional<QString> chooseFileToSave(const QString &proposedPath) = 0;
    virtual std::optional<QString> chooseFolder(const QString &title) = 0;
    /// The font dialog, then the print dialog. The job is empty if either is cancelled.
    virtual PrintJob choosePrinter(const QString &outputDirectory) = 0;
};

} // namespace tornivo
