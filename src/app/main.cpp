#include "app/main_window.h"
#include "store/running_copy_lock.h"
#include "ui/kit/desktop_dialogs.h"
#include "ui/tournament/selection_window.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

using namespace tornivo;

namespace {

QString homeDirectory()
{
    QString home = qEnvironmentVariable("TORNIVO_HOME");
    if (home.isEmpty()) {
        const QString besideProgram = QCoreApplication::applicationDirPath();
        home = QFileInfo(besideProgram).isWritable()
                   ? besideProgram
                   : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(home);
    return QDir(home).absolutePath();
}

/// False if this copy of the program is to give way to one that runs already.
bool mayRun(const RunningCopyLock &lock, Desk &desk)
{
    if (!lock.anotherCopyRuns())
        return true;
    desk.dialogs().beep();
    return desk.dialogs().show(
               {desk.texts()[Msg::AlreadyRunning], {}, Icon::Question, Buttons::AbortRetryIgnore})
           != Answer::Abort;
}

} // namespace

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QCoreApplication::setApplicationName("tornivo");
    QGuiApplication::setDesktopFileName("tornivo");
    QGuiApplication::setWindowIcon(QIcon(":/tornivo.png"));

    const QString home = homeDirectory();
    DesktopDialogs dialogs;
    MainWindow window({.home = home, .driveA = qEnvironmentVariable("TORNIVO_DRIVE_A")}, dialogs);
    dialogs.setParent(&window);

    const RunningCopyLock lock(QDir(home).filePath(".tornivo.lock"));
    if (!mayRun(lock, window.desk()))
        return 0;

    // The window manager maximises it only later, and the first child window is placed by its size.
    window.resize(window.screen()->availableSize());
    window.showMaximized();
    showSelection(window.desk());
    return QApplication::exec();
}
