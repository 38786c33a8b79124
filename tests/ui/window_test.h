#pragma once

#include "app/main_window.h"
#include "support/session_test.h"
#include "ui/kit/grid.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

#include <stdexcept>

namespace tornivo {

class ScriptedDialogs : public Scripted<Dialogs> {
public:
    std::deque<QString> paths; ///< For the file and folder dialogs; an empty one is Cancel.
    std::function<QString()> improvisePath;
    QStringList proposedPaths;
    bool cancelsPrinting = false;
    std::vector<Printout> printouts;

    std::optional<QString> chooseFileToOpen(const QString & /*directory*/) override { return nextPath(); }
    std::optional<QString> chooseFileToSave(const QString &proposedPath) override;
    std::optional<QString> chooseFolder(const QString & /*title*/) override { return nextPath(); }
    PrintJob choosePrinter(const QString &outputDirectory) override;

private:
    std::optional<QString> nextPath();
};

/// Runs the whole program but for its modal dialogs, and works it as an organiser does.
class WindowTest : public testing::Test {
protected:
    WindowTest();

    /// Stores the tournament and opens it.
    void open(const Tournament &stored);
    /// Opens the tournament that the directory holds.
    void openStored(const QString &code = "K417");
    Desk &desk() { return mainWindow.desk(); }
    Tournament &tournament() { return desk().session()->tournament(); }
    const Texts &texts() { return desk().texts(); }
    /// Whether the files hold just what is in memory.
    bool isSaved() { return directory.reopen(tournament().code) == tournament(); }

    QAction *action(MenuItem item) const;
    void choose(MenuItem item);

    bool isShown(WindowId id);
    /// Brings an open window to the front, as a click on it does.
    void switchTo(WindowId id);
    ChildWindow *currentWindow();
    /// A control of the current window.
    template<typename Control = QWidget>
    Control *control(const QString &name)
    {
        auto *found = currentWindow()->findChild<Control *>(name);
        if (!found)
            throw std::runtime_error("No control " + name.toStdString());
        return found;
    }
    /// The text of a box, label or button.
    QString textOf(const QString &name) { return control(name)->property("text").toString(); }
    /// The name of the control that has the focus.
    QString focused();

    /// Types into whatever has the focus. '\n' is Enter, '\t' Tab.
    void type(const QString &keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the text of a box by typing.
    void fill(const QString &name, const QString &text);
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton);
    /// On a row of a list or a grid.
    void clickRow(const QString &name, int row, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickRow(const QString &name, int row);

    TestDirectory directory;
    TestDirectory driveA;
    ScriptedDialogs dialogs;
    MainWindow mainWindow;
};

} // namespace tornivo
