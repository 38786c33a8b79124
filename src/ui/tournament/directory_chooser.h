#pragma once

#include "ui/kit/line_list.h"

#include <QComboBox>
#include <QWidget>

namespace tornivo {

/// The mounted volumes, beside the path down to one directory and the folders in it.
class DirectoryChooser : public QWidget {
    Q_OBJECT

public:
    DirectoryChooser();

    static bool canBeChosen(const QString &directory);

    void showDirectory(const QString &directory);

signals:
    void directoryChosen(const QString &directory);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(const QString &directory);
    void fillVolumes();
    void fillFolders();

    QComboBox *m_volumes = new QComboBox;
    LineList *m_folders = new LineList("folders");
    QString m_directory;
    QStringList m_folderPaths; ///< One for each row.
};

} // namespace tornivo
