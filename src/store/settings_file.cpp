#include "store/settings_file.h"

#include "store/record_writer.h"

#include <algorithm>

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

struct LineReader {
    RecordReader &reader;

    void operator()(QString &line) const { line = reader.text().value_or(QString()); }
    void operator()(int &line) const { line = reader.integer().value_or(0); }
    void operator()(double &line) const { line = reader.number().value_or(0); }
    void operator()(bool &line) const { line = reader.integer() == 1; }
    void operator()(TiebreakerMethod &line) const
    {
        line = TiebreakerMethod(reader.integer(0, 1).value_or(0));
    }
    void operator()(MatchWinVariant &line) const { line = MatchWinVariant(reader.integer(0, 1).value_or(0)); }
    void operator()(Language &line) const
    {
        constexpr auto english = static_cast<int>(Language::English);
        line = Language(reader.integer(english, static_cast<int>(Language::Danish)).value_or(english));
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
    visitLines(file, LineReader{reader});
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
    return store.parse(FileKind::Settings, std::mem_fn(&RecordReader::text)).ifRead().value_or(QString());
}

} // namespace tornivo
