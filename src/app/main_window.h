/*
 * Declares the main window, which holds the workspace, the desk that the menu commands work on,
 * and the translator for Qt's own texts. Callers reach the tournament and its windows through
 * desk().
 */
#pragma once

#include "app/menu_table.h"
#include "ui/kit/desk.h"

#include <QMainWindow>
#include <QTranslator>

namespace tornivo {

/// The menu bar over the workspace.
class MainWindow : public QMainWindow {
public:
    MainWindow(Environment environment, Dialogs &dialogs);
    ~MainWindow() override;

    Desk &desk() { return m_desk; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// In blanks.
    struct TitleGaps {
        int beforeDate;
        int beforeTime;
    };

    void addEntry(QWidget *parent, const MenuEntry &entry);
    void updateAction(QAction *action, const MenuEntry &entry) const;
    QString captionOf(MenuItem item) const;
    void addWindowList(QMenu *menu);
    bool openMenuWithSharedKey(const QKeySequence &key);
    void translateQt();
    void showTitle(TitleGaps gaps);

    // Has to stand before m_desk: members are initialised in the order of declaration, and the
    // constructor hands *m_workspace to the desk.
    Workspace *m_workspace = new Workspace;
    Desk m_desk;
    QTranslator m_qtTranslator;
    bool m_hasStartupCaptions = true;
};

} // namespace tornivo
