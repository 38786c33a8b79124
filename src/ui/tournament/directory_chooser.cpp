/*
 * Lets the user pick a directory by volume or by folder. A choice in either list, or Enter in the
 * folder list, goes through choose(), which shows the directory and reports it with
 * directoryChosen; showDirectory() alone refills the lists without a signal. m_folderPaths runs in
 * step with the rows of m_folders and turns a row back into a path.
 */
#include "ui/tournament/directory_chooser.h"

#include "texts/fields.h"
#include "ui/kit/widgets.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

namespace tornivo {

DirectoryChooser::DirectoryChooser()
{
    constexpr int volumeCharacters = 7;
    constexpr int folderRows = 7;
    m_volumes->setObjectName("volumes");
    m_volumes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_volumes->setMinimumContentsLength(volumeCharacters);
    m_folders->setFixedHeight(folderRows * m_folders->fontMetrics().lineSpacing());
    setLayout(row({column({m_volumes, Stretch()}), m_folders}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // textActivated comes from the user's choice alone, so setCurrentText() in fillVolumes() does
    // not lead back here.
    connect(m_volumes, &QComboBox::textActivated, this, &DirectoryChooser::choose);
    // value() returns a copy, which outlives the clearing of m_folderPaths in fillFolders().
    connect(m_folders, &LineList::rowChosen, this, [this](int row) { choose(m_folderPaths.value(row)); });
}

bool DirectoryChooser::canBeChosen(const QString &directory)
{
    const QFileInfo info(directory);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

void DirectoryChooser::showDirectory(const QString &directory)
{
    m_directory = QDir(directory).absolutePath();
    fillVolumes();
    fillFolders();
}

void DirectoryChooser::choose(const QString &directory)
{
    // For a directory that cannot be chosen the present one is listed again, and the signal still
    // goes out with it.
    showDirectory(canBeChosen(directory) ? directory : m_directory);
    emit directoryChosen(m_directory);
}

void DirectoryChooser::fillVolumes()
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (canBeChosen(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.removeDuplicates();
    m_volumes->clear();
    m_volumes->addItems(roots);
    m_volumes->setCurrentText(QStorageInfo(m_directory).rootPath());
    m_volumes->view()->setMinimumWidth(m_volumes->view()->sizeHintForColumn(0));
}

// For /srv/events with a folder spring in it the rows are /, srv, events and spring, at depths 0
// to 3. Each step down the path adds one row and one level, so the depth of the directory, here 2,
// is also the row to select.
void DirectoryChooser::fillFolders()
{
    m_folders->clear();
    m_folderPaths.clear();
    const auto addFolder = [this](const QString &path, const QString &name, int depth) {
        m_folders->addLine(blanks(depth) + name);
        m_folderPaths << path;
    };

    QDir folder = QDir::root();
    int depth = 0;
    addFolder(folder.path(), QDir::toNativeSeparators(folder.path()), depth);
    for (const QString &name : m_directory.split('/', Qt::SkipEmptyParts)) {
        folder.setPath(folder.filePath(name));
        addFolder(folder.path(), name, ++depth);
    }
    for (const QString &name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addFolder(folder.filePath(name), name, depth + 1);
    m_folders->selectOnly(depth);
}

void DirectoryChooser::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(*event) && m_folders->hasFocus())
        choose(m_folderPaths.value(m_folders->currentRow()));
    else
        QWidget::keyPressEvent(event);
}

} // namespace tornivo
