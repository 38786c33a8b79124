#pragma once

#include <QString>

namespace tornivo {

/// Tells a copy of the program that starts later on the same home directory that this one runs, for as long
/// as the lock lives. However a copy ends, its lock ends with it; the file stays.
class RunningCopyLock {
public:
    /// Takes the lock of the file at `path`, which it makes if it is missing.
    explicit RunningCopyLock(const QString &path);
    ~RunningCopyLock();
    Q_DISABLE_COPY_MOVE(RunningCopyLock)

    /// Whether another copy that still runs holds the lock, so that this one could not take it. A file that
    /// cannot be made or locked, as on a full disk, is held by no other copy either.
    bool anotherCopyRuns() const { return m_anotherCopyRuns; }

private:
    int m_handle = -1;
    bool m_anotherCopyRuns = false;
};

} // namespace tornivo
