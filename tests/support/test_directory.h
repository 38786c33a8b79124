#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"
#include "support/printers.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace tornivo {

/// The time in every test: 14 March 2026, 15:09:26.
QDateTime testTime();

/// A disk that can stop working.
class TestDisk : public Disk {
public:
    /// With a value, that many more steps succeed, and every later one fails as on a full disk. What is on
    /// the disk then is also what a program killed at that step leaves.
    std::optional<int> stepsLeft;
    /// A folder in which every step fails, as on a read-only medium.
    QString readOnlyFolder;

    WriteResult replace(const QString &path, const QByteArray &contents) override;
    WriteResult rename(const QString &from, const QString &to) override;
    WriteResult remove(const QString &path) override;
    void syncDirectory(const QString & /*path*/) override {}

private:
    WriteResult step(const QString &path);
};

/// A data directory that is removed after the test.
class TestDirectory {
public:
    TestDisk disk;

    QString path() const { return m_directory.path(); }
    QString path(const QString &name) const { return m_directory.filePath(name); }
    TournamentStore store(const QString &code = "K417") { return {path(), code, disk}; }

    bool exists(const QString &name) const;
    /// Empty if there is no such file.
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &contents) const;
    /// The name and contents of every file that is not hidden.
    std::map<QString, QByteArray> files() const;
    /// Those of the hidden files too, such as what a save cut short leaves.
    std::map<QString, QByteArray> everyFile() const;

    /// Writes all the tournament's files.
    void put(const Tournament &tournament) const;
    /// The tournament as opening it gives it; nothing if the open is refused.
    std::optional<Tournament> reopen(const QString &code = "K417") const;
    /// The folder's listing, each tournament's code and name as the selection window shows them.
    QStringList listed() const;
    /// The tournament as opening it from the folder's listing gives it: nothing if the listing does not show
    /// it by its code and the name that it opens with, or if the open is refused.
    std::optional<Tournament> reopenListed(const QString &code = "K417") const;

private:
    QTemporaryDir m_directory;
};

} // namespace tornivo
