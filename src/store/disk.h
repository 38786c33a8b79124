#pragma once

#include "store/file_result.h"

#include <QByteArray>
#include <QString>

namespace tornivo {

/// The path of the file called `name` in `directory`, whatever the case of its letters.
/// If there is none, the path that it would have.
QString findFile(const QString &directory, const QString &name);

FileResult<QByteArray> readFile(const QString &path);

/// Fails if the file exists and is locked, write-protected or no ordinary file.
WriteResult checkReplaceable(const QString &path);

/// Every step that changes a file goes through here, so that a test can make it fail or stop after it.
class Disk {
public:
    virtual ~Disk() = default;

    static Disk &real();

    /// Writes the file whole and forces it onto the medium, or leaves the old file as it was.
    virtual WriteResult replace(const QString &path, const QByteArray &contents);
    /// Takes the place of `to` in one step.
    virtual WriteResult rename(const QString &from, const QString &to);
    /// A file that is not there is no failure.
    virtual WriteResult remove(const QString &path);
    /// Makes the renamings and removals so far survive a power cut.
    virtual void syncDirectory(const QString &path);
};

} // namespace tornivo
