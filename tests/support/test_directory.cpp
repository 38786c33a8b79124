/*
 * Gives tests a real directory on a disk that can be told to refuse changes. TestDisk asks step
 * before each replace, rename and remove. TestDirectory reads and writes single files directly,
 * outside that count, and saves or reopens whole tournaments through the program's own code on a
 * fresh TestDisk, so a limit set on the directory's disk does not reach them.
 */
#include "support/test_directory.h"

#include "setup/opening.h"
#include "store/data_directory.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace tornivo {

// A fixed moment, so that results do not depend on the clock.
QDateTime testTime()
{
    return {QDate(2026, 3, 14), QTime(15, 9, 26)};
}

// Decides whether one change may go ahead. With stepsLeft at 2, two changes pass and each later
// one fails as on a full disk, until the test sets it anew. A refusal for the read-only folder
// uses up no step.
WriteResult TestDisk::step(const QString &path)
{
    if (!readOnlyFolder.isEmpty() && QFileInfo(path).path() == readOnlyFolder)
        return FileError::fromErrno(path, EROFS);
    // An unset stepsLeft is not equal to 0, so it means no limit.
    if (stepsLeft == 0)
        return FileError::fromErrno(path, ENOSPC);
    if (stepsLeft)
        --*stepsLeft;
    return {};
}

WriteResult TestDisk::replace(const QString &path, const QByteArray &contents)
{
    const WriteResult allowed = step(path);
    return allowed ? Disk::replace(path, contents) : allowed;
}

WriteResult TestDisk::rename(const QString &from, const QString &to)
{
    // The target is asked about, so a rename into the read-only folder is refused, but one out of
    // it is not.
    const WriteResult allowed = step(to);
    return allowed ? Disk::rename(from, to) : allowed;
}

WriteResult TestDisk::remove(const QString &path)
{
    const WriteResult allowed = step(path);
    return allowed ? Disk::remove(path) : allowed;
}

bool TestDirectory::exists(const QString &name) const
{
    return QFile::exists(path(name));
}

// A missing file and an empty one both give empty bytes; exists tells them apart.
QByteArray TestDirectory::read(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDirectory::write(const QString &name, const QByteArray &contents) const
{
    QFile file(path(name));
    // A failure here leaves only this function, and the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

std::map<QString, QByteArray> TestDirectory::files() const
{
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(path()).entryList(QDir::Files))
        contents[name] = read(name);
    return contents;
}

std::map<QString, QByteArray> TestDirectory::everyFile() const
{
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(path()).entryList(QDir::Files | QDir::Hidden))
        contents[name] = read(name);
    return contents;
}

void TestDirectory::put(const Tournament &tournament) const
{
    TestDisk sound;
    const Texts texts;
    ScriptedPrompter prompter;
    Session session(tournament, {path(), tournament.code, sound}, texts, prompter, testTime);
    ASSERT_EQ(session.settle(session.save()), ChangeOutcome::Made);
}

// Gives nothing if the tournament is either not recognised or not opened. The prompter has an
// empty script, so a question with more than an OK button fails the test. The tournament is copied
// out because its session ends with the outcome.
std::optional<Tournament> TestDirectory::reopen(const QString &code) const
{
    TestDisk sound;
    const TournamentStore files(path(), code, sound);
    const Texts texts;
    ScriptedPrompter prompter;
    const std::optional<RoundState> state = recogniseTournament(files, texts, prompter);
    if (!state)
        return std::nullopt;
    const OpenOutcome outcome = openTournament(files, *state, texts, prompter, testTime, [](Language) {});
    const auto *session = std::get_if<std::unique_ptr<Session>>(&outcome);
    return session ? std::optional((*session)->tournament()) : std::nullopt;
}

QStringList TestDirectory::listed() const
{
    QStringList entries;
    for (const TournamentEntry &entry : listTournaments(path()).tournaments)
        entries << entry.code + ' ' + entry.name;
    return entries;
}

std::optional<Tournament> TestDirectory::reopenListed(const QString &code) const
{
    const QStringList entries = listed();
    // The blank ends the code, so K41 does not match an entry of K417.
    const auto entry =
        std::ranges::find_if(entries, [&](const QString &e) { return e.startsWith(code + ' '); });
    if (entry == entries.end())
        return std::nullopt;
    std::optional<Tournament> opened = reopen(entry->left(code.size()));
    if (opened && *entry != code + ' ' + opened->settings.tournamentName)
        return std::nullopt;
    return opened;
}

} // namespace tornivo
