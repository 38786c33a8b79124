#include "store/running_copy_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tornivo {

// The system lets go of the lock when the process ends, however it ends. Nothing is written into the file
// and it is never removed, so neither a full disk nor a file left behind stands in the way. Removing it on
// leaving would let a copy that had just opened it lock a file that the next copy no longer finds.
RunningCopyLock::RunningCopyLock(const QString &path)
    : m_handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644))
{
    // A file that cannot be made or locked is held by no other copy either.
    m_anotherCopyRuns = m_handle >= 0 && ::flock(m_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

RunningCopyLock::~RunningCopyLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

} // namespace tornivo
