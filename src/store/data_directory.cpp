#include "store/data_directory.h"

#include "store/record_writer.h"
#include "store/settings_file.h"

#include <QDir>
#include <QSet>

namespace tornivo {

namespace {

constexpr auto pointerFileName = "kvrdir";

} // namespace

DirectoryListing listTournaments(const QString &dataDirectory)
{
    const QStringList names = QDir(dataDirectory).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    DirectoryListing listing{.hasFiles = !names.isEmpty()};
    for (const QString &name : names) {
        if (name.mid(codeLength).startsWith("fast", Qt::CaseInsensitive)) {
            const TournamentStore store(dataDirectory, name.left(codeLength));
            listing.tournaments.push_back({store.code(), loadTournamentName(store)});
        }
    }
    return listing;
}

QStringList freeCodes(const QString &dataDirectory)
{
    QSet<QString> taken;
    for (const QString &name : QDir(dataDirectory).entryList(QDir::Files, QDir::Unsorted))
        taken.insert(name.left(codeLength).toUpper());

    QStringList codes;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int number = 100; number <= 999; ++number) {
            if (const QString code = letter + QString::number(number); !taken.contains(code))
                codes.append(code);
        }
    }
    return codes;
}

QString directoryText(const QString &directory)
{
    return QDir::toNativeSeparators(directory.endsWith('/') ? directory : directory + '/');
}

bool liesWithin(const QString &path, const QString &directory)
{
    const QString outer = QDir(directory).canonicalPath();
    return !directory.isEmpty() && !outer.isEmpty()
           && directoryText(QDir(path).canonicalPath()).startsWith(directoryText(outer));
}

std::optional<QString> loadDataDirectory(const QString &home)
{
    const FileResult<QByteArray> bytes = readFile(findFile(home, pointerFileName));
    const std::optional<QString> directory = bytes ? RecordReader(*bytes).text() : std::nullopt;
    return directory && !directory->isEmpty() ? directory : std::nullopt;
}

WriteResult saveDataDirectory(const QString &home, const QString &dataDirectory, Disk &disk)
{
    return disk.replace(QDir(home).filePath(pointerFileName),
                        RecordWriter().record(directoryText(dataDirectory)).bytes());
}

} // namespace tornivo
