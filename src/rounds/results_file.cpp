/*
 * Reads many results of the current round from one file and stores them in a single change. The
 * bytes become a flat list of fields that remember their lines; the first two fields must match
 * the tournament, and the rest are split into records. Each record is either stored or turned into
 * a line of refusal, so a bad one does not stop those after it. One recount and one settle at the
 * end cover all of them, with a copy from before the first store to go back to.
 */
#include "rounds/results_file.h"

#include "rounds/conditions.h"
#include "rounds/result_entry.h"
#include "rounds/result_validation.h"
#include "rounds/scoring.h"
#include "texts/numbers.h"

#include <algorithm>
#include <cmath>

namespace tornivo {

namespace {

// The order is that of the fields in a record, as the values serve as indexes. The drawn duels
// come last because a record without point conversion ends before them.
enum Column { TableColumn, ScoreAColumn, ScoreBColumn, DrawnDuelsColumn };

constexpr int firstRecordSize = 2;
constexpr int highestScore = 9;

struct Field {
    std::optional<QString> text; ///< Nothing if it cannot be read.
    // Rises through the list, which the binary search in recordsByLine relies on.
    int line = 0;
};
using Fields = QList<Field>;

Fields readFields(const QByteArray &bytes)
{
    Fields fields;
    int line = 0;
    for (const FieldLine &texts : readFieldLines(bytes, ControlCharacters::Refused)) {
        ++line;
        for (const std::optional<QString> &text : texts)
            fields << Field{text, line};
    }
    return fields;
}

/// Every number of the file counts by its whole part, rounded down.
std::optional<int> wholePartOf(const QString &text)
{
    const std::optional<double> value = parseNumber(text);
    // Rounding down, not cutting off, turns -0.5 into -1, which is then out of range, where a
    // plain cast would make it a valid 0.
    return value ? std::optional(static_cast<int>(std::floor(*value))) : std::nullopt;
}

/// Nothing if the record is not of that size, or one of its fields cannot be read.
std::optional<QStringList> textsOf(const Fields &record, int size)
{
    QStringList texts;
    for (const Field &field : record) {
        if (!field.text)
            return std::nullopt;
        texts << *field.text;
    }
    return texts.size() == size ? std::optional(texts) : std::nullopt;
}

std::optional<Msg> faultInFirstRecord(const Tournament &tournament, const Fields &record)
{
    const std::optional<QStringList> texts = textsOf(record, firstRecordSize);
    if (!texts)
        return Msg::WrongFirstRecord;
    // The field may go on after the tournament's code, and capitals do not matter.
    if (!texts->first().startsWith(tournament.code, Qt::CaseInsensitive))
        return Msg::WrongCodeInFirstRecord;
    // A field that is no number gives an empty optional, which equals no round, so it gets the
    // same message.
    if (wholePartOf(texts->last()) != tournament.currentRound())
        return Msg::WrongRoundInFirstRecord;
    return std::nullopt;
}

int recordSize(const Tournament &tournament)
{
    // Four fields with point conversion, three without.
    return (tournament.settings.pointConversion ? DrawnDuelsColumn : ScoreBColumn) + 1;
}

bool isInRange(const Tournament &tournament, int column, int value)
{
    // A table has to be in use in the latest round. storeMatchResult depends on this, as it looks
    // the table up again without a test.
    if (column == TableColumn)
        return tournament.latestRound().matchAt(value) != nullptr;
    return value >= 0 && value <= (column == DrawnDuelsColumn ? duelsInMatch : highestScore);
}

/// The whole parts of the fields, up to the first that is no number or out of range.
QList<int> usableValues(const Tournament &tournament, const QStringList &texts)
{
    QList<int> values;
    for (int column = 0; column < texts.size(); ++column) {
        const std::optional<int> value = wholePartOf(texts[column]);
        if (!value || !isInRange(tournament, column, *value))
            break;
        // Values keep the positions of their columns, so a list shorter than the record tells that
        // a field failed, and which one.
        values << *value;
    }
    return values;
}

struct TableResult {
    int table = 0;
    MatchResult result;
};

/// Nothing if the record is refused.
std::optional<TableResult> resultIn(const Tournament &tournament, const Fields &record)
{
    const int size = recordSize(tournament);
    const QList<int> values = usableValues(tournament, textsOf(record, size).value_or(QStringList()));
    if (values.size() != size)
        return std::nullopt;
    // A record of three fields has no such column, and value() then gives 0 drawn duels.
    const MatchResult result{values[ScoreAColumn], values[ScoreBColumn], values.value(DrawnDuelsColumn)};
    if (!resultAllowed(tournament.settings, result))
        return std::nullopt;
    return TableResult{values[TableColumn], result};
}

QString refusalOf(const Session &session, const Fields &record)
{
    std::optional<QStringList> texts = textsOf(record, recordSize(session.tournament()));
    if (!texts)
        return session.texts()[Msg::RecordError];
    // The usable values replace the texts at the front, and the rest stay as written. With table 4
    // in use, "4.7 x 1" is shown as "4 x 1", so the organiser sees what was understood up to the
    // fault.
    std::ranges::transform(usableValues(session.tournament(), *texts), texts->begin(), numberText);
    return session.texts()[Msg::ResultError] + texts->join(' ');
}

QList<Fields> recordsByCount(const Fields &fields, int size)
{
    QList<Fields> records;
    // The last record may come out short; its size then gets it refused.
    for (qsizetype first = 0; first < fields.size(); first += size)
        records << fields.mid(first, size);
    return records;
}

/// A line that does not divide into records is one record, of the wrong size.
QList<Fields> recordsByLine(const Fields &fields, int size)
{
    QList<Fields> records;
    for (auto first = fields.begin(); first != fields.end();) {
        const auto next = std::ranges::upper_bound(fields, first->line, {}, &Field::line);
        const Fields line(first, next);
        // With records of three fields, a line of six gives two records, while a line of five
        // stays whole and is refused as one.
        records += line.size() % size == 0 ? recordsByCount(line, size) : QList<Fields>{line};
        first = next;
    }
    return records;
}

/// A file written a value to a line holds its records as a stream. In any other a line is a record, so that
/// a line with a field too few or too many cannot put the scores of all later lines at the wrong tables.
QList<Fields> splitIntoRecords(const Tournament &tournament, const Fields &fields)
{
    // Lines rise through the list, so if no two neighbours share a line, no line holds more than
    // one field. The first record has been cut off before this and has no say in it.
    const bool isAValueALine =
        std::ranges::adjacent_find(fields, std::ranges::equal_to(), &Field::line) == fields.end();
    const int size = recordSize(tournament);
    return isAValueALine ? recordsByCount(fields, size) : recordsByLine(fields, size);
}

} // namespace

bool mayReadResults(Session &session)
{
    return requireOrWarn(session, !session.tournament().settings.ukScoring, Msg::NotOptional)
           && mayEnterResults(session);
}

bool checkResultsFormat(Session &session, bool holdsDuels)
{
    if (holdsDuels == session.tournament().settings.pointConversion)
        return true;
    const Texts &texts = session.texts();
    session.prompter().warn(texts[holdsDuels ? Msg::PointConversionNotActive : Msg::PointConversionActive]
                            + '\n' + texts[Msg::CorrectSetupOrCheckBox]);
    return false;
}

std::optional<ResultsReading> readResultsFile(Session &session, const QString &folder)
{
    const Texts &texts = session.texts();
    const FileResult<QByteArray> bytes = readFile(findFile(folder, resultsFileName));
    if (!bytes) {
        session.prompter().warn(texts[Msg::ResultsFileNotFound]);
        return std::nullopt;
    }
    Tournament &tournament = session.tournament();
    const Fields fields = readFields(*bytes);
    // A file with fewer than two fields gives a short list here and fails as a wrong first record.
    // Nothing in the tournament has been changed yet.
    if (const std::optional<Msg> fault = faultInFirstRecord(tournament, fields.mid(0, firstRecordSize))) {
        session.prompter().warn(texts[*fault]);
        return std::nullopt;
    }

    const Tournament before = tournament;
    ResultsReading reading;
    for (const Fields &record : splitIntoRecords(tournament, fields.mid(firstRecordSize))) {
        if (const std::optional<TableResult> valid = resultIn(tournament, record)) {
            // If two valid records name the same table, both are counted and the later one stands.
            storeMatchResult(tournament, tournament.currentRound(), valid->table, valid->result);
            ++reading.storedCount;
        } else {
            reading.refusals << refusalOf(session, record);
        }
    }
    // The counts and refusals stay in the reading even if the results were taken back, so a caller
    // has to look at `saved` as well.
    reading.saved = session.settle(before, session.recountRounds()) == ChangeOutcome::Made;
    return reading;
}

} // namespace tornivo
