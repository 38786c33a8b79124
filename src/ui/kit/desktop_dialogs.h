#pragma once

#include "ui/kit/dialogs.h"

class QWidget;

namespace tornivo {

/// The desktop's own message boxes and dialogs.
class DesktopDialogs : public Dialogs {
public:
    /// The window over which they open.
    void setParent(QWidget *parent) { m_parent = parent; }

    void beep() override;
    Answer show(const MessageBox &box) override;
    QString input(const QString &prompt, const QString &title, const QString &proposal) override;
    std::optional<QString> chooseFileToOpen(const QString &directory) override;
    std::optional<QString> chooseFileToSave(const QString &proposedPath) override;
    std::optional<QString> chooseFolder(const QString &title) override;
    PrintJob choosePrinter(const QString &outputDirectory) override;

private:
    QWidget *m_parent = nullptr;
};

} // namespace tornivo
