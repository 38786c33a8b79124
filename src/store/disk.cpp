#include "store/disk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tornivo {

namespace {

/// Far beyond any file of the program's; keeps a wrongly chosen one from filling the memory.
constexpr off_t largestFile = off_t{64} * 1024 * 1024;

class Descriptor {
public:
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    Descriptor(const QString &path, int mode)
        : m_handle(::open(QFile::encodeName(path).constData(), mode | O_CLOEXEC | O_NONBLOCK))
    {
    }
    ~Descriptor()
    {
        if (isOpen())
            ::close(m_handle);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)

    bool isOpen() const { return m_handle >= 0; }
    int handle() const { return m_handle; }

    /// 0 if this is an ordinary file on which `lock` could be taken; otherwise an error number.
    int claim(int lock) const
    {
        struct stat status = {};
        if (!isOpen() || ::fstat(m_handle, &status) != 0)
            return errno;
        if (!S_ISREG(status.st_mode))
            return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return ::flock(m_handle, lock | LOCK_NB) != 0 && errno == EWOULDBLOCK ? EACCES : 0;
    }

private:
    int m_handle;
};

} // namespace

QString findFile(const QString &directory, const QString &name)
{
    const QDir folder(directory);
    if (!folder.exists(name)) {
        for (const QString &entry : folder.entryList(QDir::Files, QDir::Unsorted)) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
        }
    }
    return folder.filePath(name);
}

FileResult<QByteArray> readFile(const QString &path)
{
    const Descriptor descriptor(path, O_RDONLY);
    if (const int error = descriptor.claim(LOCK_SH))
        return FileError::fromErrno(path, error);

    QFile file;
    file.open(descriptor.handle(), QIODevice::ReadOnly);
    if (file.size() > largestFile)
        return FileError::fromErrno(path, EFBIG);
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError::fromErrno(path, EIO);
    return contents;
}

WriteResult checkReplaceable(const QString &path)
{
    const int error = Descriptor(path, O_WRONLY).claim(LOCK_EX);
    if (error != 0 && error != ENOENT)
        return FileError::fromErrno(path, error);
    return {};
}

Disk &Disk::real()
{
    static Disk disk;
    return disk;
}

WriteResult Disk::replace(const QString &path, const QByteArray &contents)
{
    if (WriteResult replaceable = checkReplaceable(path); !replaceable)
        return replaceable;

    // QSaveFile::commit() overlooks a failure to flush or to sync, which is how a full disk shows.
    QSaveFile file(path);
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
                         && file.flush() && (::fsync(file.handle()) == 0 || errno == EINVAL) && file.commit();
    if (!written)
        return FileError::fromErrno(path, errno != 0 ? errno : EIO);
    return {};
}

WriteResult Disk::rename(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return FileError::fromErrno(to, errno);
    return {};
}

WriteResult Disk::remove(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return FileError::fromErrno(path, errno);
    return {};
}

void Disk::syncDirectory(const QString &path)
{
    // Not every file system can; the files themselves are synced all the same.
    if (const Descriptor directory(path, O_RDONLY | O_DIRECTORY); directory.isOpen())
        ::fsync(directory.handle());
}

} // namespace tornivo
