/*
 * Reads the log as a run of text records and prepares a replacement with one more at the end. The
 * whole log is rewritten for each entry, and the change takes effect only when it is committed.
 */
#include "store/cut_log_file.h"

#include "store/record_writer.h"

namespace tornivo {

FileResult<QStringList> loadCutLog(const TournamentStore &store)
{
    return store.parse(FileKind::CutLog, [](RecordReader &reader) {
        QStringList entries;
        while (!reader.atEnd()) {
            if (const std::optional<QString> entry = reader.text())
                entries.append(*entry);
        }
        return std::optional(entries);
    });
}

FileResult<FileChange> cutLogWith(const TournamentStore &store, const QString &entry)
{
    const FileResult<QStringList> log = loadCutLog(store);
    // A missing log counts as empty, so the first entry starts one. After any other error a
    // rewrite would lose the earlier entries.
    if (!log && !log.error().isMissing())
        return log.error();

    RecordWriter writer;
    for (const QString &earlier : log.ifRead().value_or(QStringList()))
        writer.record(earlier);
    return store.replacement(FileKind::CutLog, writer.record(entry).bytes());
}

} // namespace tornivo
