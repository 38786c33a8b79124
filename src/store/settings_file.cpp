#include "store/settings_file.h"

#include "store/record_writer.h"

#include <algorithm>
#include <type_traits>

namespace tornivo {

namespace {

/// Hands the file's lines to `visit`, in their order.
template<typename File, typename Visitor>
void visitLines(File &file, Visitor visit)
{
    int tableSize = capacity; // The file states it; what it states is never used.
    auto &s = file.settings;
    const auto each = [&](auto &...lines) { (visit(lines), ...); };
    each(s.tournamentName, s.numberingSystem, s.rounds, s.pointConversion, s.maxDuels, s.duelWinPoints,
         s.duelDrawPoints, s.duelUnfinishedPoints, s.byePoints, tableSize, s.maxRounds, s.ratingAdjusting,
         s.sanctioned, s.nextJoeSerial, s.nextTempSerial, s.eventId, s.matchWinPoints, s.matchDrawPoints,
         s.matchUnfinishedPoints, s.ukScoring, s.orderedPairingCount, file.deletedCount, file.droppedCount,
         s.language, s.cutSize, s.headJudge, s.judge2, s.judge3, s.organizer, s.tiebreakerMethod,
         s.tbDuelWinPoints, s.tbDuelDrawPoints, s.matchWinVariant, s.tbMatchWinPoints, s.tbMatchDrawPoints);
}

/// Nothing if the line holds no value of the member's type.
template<typename Member>
std::optional<Member> valueOf(RecordReader &reader)
{
    if constexpr (std::is_same_v<Member, QString>) {
        return reader.text();
    } else if constexpr (std::is_same_v<Member, double>) {
        return reader.number();
    } else {
        const std::optional<int> value = reader.integer();
        if (!value)
            return std::nullopt;
        if constexpr (std::is_same_v<Member, int>)
            return value;
        else if constexpr (std::is_same_v<Member, Language>)
            return *value >= 1 && *value <= static_cast<int>(Language::Danish) ? Language(*value)
                                                                               : Language::English;
        else
            return static_cast<Member>(*value == 1); // A flag, or a choice of two, is set by 1 alone.
    }
}

/// Lines missing at the end of the file leave their members as they are. A second value on a line would be
/// taken for the next line's, and the last line's would be dropped, so such a line is unreadable too.
struct LineReader {
    RecordReader &reader;
    bool &isUnreadable;

    template<typename Member>
    void operator()(Member &line) const
    {
        if (reader.atEnd())
            return;
        const std::optional<Member> value = valueOf<Member>(reader);
        if (value && reader.atLineEnd())
            line = *value;
        else
            isUnreadable = true;
    }
};

struct LineWriter {
    RecordWriter &writer;

    /// A text that was never set is an empty line, not a pair of quotes.
    void operator()(const QString &line) const { line.isNull() ? writer.endRecord() : writer.record(line); }
    void operator()(double line) const { writer.record(line); }
    template<typename Whole>
    void operator()(Whole line) const
    {
        writer.record(static_cast<int>(line));
    }
};

bool isSound(const TournamentSettings &s)
{
    const auto isPointValue = [](double points) { return points >= 0 && points <= mostPointValue; };
    return s.rounds >= 1 && s.rounds <= s.maxRounds && s.maxRounds <= roundLimit && s.cutSize >= 0
           && s.cutSize <= capacity && s.maxDuels >= 0 && s.maxDuels <= duelsInMatch
           && std::min({s.nextJoeSerial, s.nextTempSerial, s.orderedPairingCount}) >= 0
           && std::ranges::all_of(std::initializer_list<int>{s.duelWinPoints, s.byePoints, s.matchWinPoints,
                                                             s.tbDuelWinPoints, s.tbDuelDrawPoints,
                                                             s.tbMatchWinPoints, s.tbMatchDrawPoints},
                                  isPointValue)
           && isPointValue(s.duelDrawPoints) && isPointValue(s.matchDrawPoints);
}

std::optional<SettingsFile> parseSettings(RecordReader &reader)
{
    SettingsFile file;
    bool isUnreadable = false;
    visitLines(file, LineReader{reader, isUnreadable});
    if (isUnreadable)
        return std::nullopt;
    if (!file.settings.pointConversion) {
        file.settings.tiebreakerMethod = TiebreakerMethod::SumOfRatios;
        file.settings.ukScoring = false;
    }
    return isSound(file.settings) ? std::optional(file) : std::nullopt;
}

} // namespace

SettingsFile SettingsFile::of(const Tournament &tournament)
{
    return {tournament.settings, tournament.deletedCount(), tournament.droppedCount()};
}

QByteArray SettingsFile::bytes() const
{
    RecordWriter writer;
    visitLines(*this, LineWriter{writer});
    return writer.bytes();
}

FileResult<SettingsFile> loadSettings(const TournamentStore &store)
{
    return store.parse(FileKind::Settings, parseSettings);
}

QString loadTournamentName(const TournamentStore &store)
{
    // Beside a journal that cannot be finished, the file as it stands still names the tournament.
    const FileResult<QByteArray> pending = store.read(FileKind::Settings);
    const FileResult<QByteArray> settings = pending ? pending : readFile(store.path(FileKind::Settings));
    return tournamentNameIn(settings.ifRead().value_or(QByteArray()));
}

QString tournamentNameIn(const QByteArray &settingsFile)
{
    return RecordReader(settingsFile).text().value_or(QString());
}

} // namespace tornivo
