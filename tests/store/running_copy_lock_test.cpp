/*
 * Takes a RunningCopyLock where there may already be the leavings of a killed process, a live
 * holder or a folder, with or without room to write. Each case sets its scene first, takes the
 * lock in the test's own process and then compares anotherCopyRuns. Only a live holder may make it
 * true; a lock file that cannot be written or made must not.
 */
#include "store/running_copy_lock.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tornivo {

namespace {

/// Lets no file grow, as on a full disk: a file can still be made, but nothing can be written into it.
class FullDisk {
public:
    // Only the soft limit is lowered. The hard limit stays, because an unprivileged process can
    // raise the soft one again no further than that, and the destructor has to.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_usual{};
    void (*m_handler)(int) = nullptr;
};

/// A copy of the program in a process of its own, which runs until it is killed.
class OtherCopy {
public:
    // Returns only after the child has constructed its lock. The child then closes its write end
    // of the pipe, and the parent's read sees the end of the file and gives 0. The parent must
    // close its own write end first, or that read would wait for ever.
    explicit OtherCopy(const QString &lockPath)
    {
        std::array<int, 2> started{};
        EXPECT_EQ(pipe(started.data()), 0);
        m_process = fork();
        if (m_process == 0) {
            // Without this, the child would outlive a test program that dies before it can kill
            // it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const RunningCopyLock lock(lockPath);
            close(started[1]);
            for (;;)
                pause();
        }
        close(started[1]);
        char ignored = 0;
        EXPECT_EQ(read(started[0], &ignored, 1), 0);
        close(started[0]);
    }
    ~OtherCopy() { kill(); }
    Q_DISABLE_COPY_MOVE(OtherCopy)

    void kill()
    {
        // A failed fork leaves -1, which ::kill would take to mean every process it may signal.
        // Waiting makes sure that the child is gone before the test goes on, and the zero makes a
        // second call, from the destructor, do nothing.
        if (m_process > 0) {
            ::kill(m_process, SIGKILL);
            waitpid(m_process, nullptr, 0);
            m_process = 0;
        }
    }

private:
    pid_t m_process = 0;
};

enum class Before { Nothing, KilledRun, RunningCopy, Folder };

struct LockCase {
    const char *name;
    Before before;
    bool fullDisk;
    bool anotherCopyRuns;
};

void PrintTo(const LockCase &lockCase, std::ostream *out)
{
    *out << lockCase.name;
}

class Lock : public testing::TestWithParam<LockCase> {};

TEST_P(Lock, SaysThatAnotherCopyRunsOnlyWhileOneHoldsIt)
{
    const QTemporaryDir home;
    const QString path = QDir(home.path()).filePath(".tornivo.lock");
    std::optional<OtherCopy> other;
    switch (GetParam().before) {
    case Before::Nothing: break;
    case Before::KilledRun: OtherCopy(path).kill(); break;
    case Before::RunningCopy: other.emplace(path); break;
    case Before::Folder: ASSERT_TRUE(QDir(home.path()).mkdir(".tornivo.lock")); break;
    }

    // The disk is full only while the lock is taken: the other copy has made its file by then, and
    // the limit is lifted before a failure has to be reported, perhaps into a file.
    std::optional<FullDisk> full;
    if (GetParam().fullDisk)
        full.emplace();
    const RunningCopyLock lock(path);
    full.reset();
    EXPECT_EQ(lock.anotherCopyRuns(), GetParam().anotherCopyRuns);
}

INSTANTIATE_TEST_SUITE_P(Case, Lock,
                         testing::Values(LockCase{"FirstStart", Before::Nothing, false, false},
                                         LockCase{"FirstStartOnAFullDisk", Before::Nothing, true, false},
                                         LockCase{"AfterAKill", Before::KilledRun, false, false},
                                         LockCase{"AfterAKillOnAFullDisk", Before::KilledRun, true, false},
                                         LockCase{"BesideARunningCopy", Before::RunningCopy, false, true},
                                         LockCase{"BesideARunningCopyOnAFullDisk", Before::RunningCopy, true,
                                                  true},
                                         LockCase{"WhereAFolderStands", Before::Folder, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace tornivo
