/*
 * Turns failures into errors that callers can tell apart by kind, keeping the system's number and
 * the path so that the text can be made afresh later.
 */
#include "store/file_result.h"

#include <QDir>

#include <cerrno>

namespace tornivo {

FileError FileError::fromErrno(const QString &path, int errorNumber)
{
    Kind kind = Kind::Failed;
    if (errorNumber == ENOENT || errorNumber == ENOTDIR)
        kind = Kind::Missing;
    else if (errorNumber == EACCES || errorNumber == EPERM)
        kind = Kind::Locked;
    return {kind, QDir::toNativeSeparators(path) + ": " + qt_error_string(errorNumber), errorNumber, path};
}

QString FileError::describe() const
{
    // A malformed file carries number 0, so its stored text is returned.
    return errorNumber != 0 ? fromErrno(path, errorNumber).description : description;
}

FileError FileError::malformed(const QString &path)
{
    return {Kind::Malformed, QDir::toNativeSeparators(path) + ": Wrong file format"};
}

} // namespace tornivo
