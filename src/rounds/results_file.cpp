#include "rounds/results_file.h"

#include "rounds/result_entry.h"
#include "rounds/result_validation.h"
#include "rounds/scoring.h"
#include "texts/numbers.h"

#include <cmath>

namespace tornivo {

namespace {

enum Field { TableField, ScoreAField, ScoreBField, DrawnDuelsField };

constexpr int highestScore = 9;

/// Nothing if the file ends inside the record, or one of its fields cannot be read.
std::optional<QStringList> readRecord(RecordReader &reader, int fieldCount)
{
    QStringList fields;
    for (int i = 0; i < fieldCount && !reader.atEnd(); ++i) {
        if (const std::optional<QString> field = reader.text())
            fields << *field;
    }
    return fields.size() == fieldCount ? std::optional(fields) : std::nullopt;
}

std::optional<Msg> faultInFirstRecord(RecordReader &reader, const Tournament &tournament)
{
    const std::optional<QStringList> fields = readRecord(reader, 2);
    if (!fields)
        return Msg::WrongFirstRecord;
    if (fields->first().left(codeLength).compare(tournament.code, Qt::CaseInsensitive) != 0)
        return Msg::WrongCodeInFirstRecord;
    if (parseWholeNumber(fields->last()) != tournament.currentRound())
        return Msg::WrongRoundInFirstRecord;
    return std::nullopt;
}

bool isInRange(const Round &round, int field, int value)
{
    if (field == TableField)
        return round.matchAt(value) != nullptr;
    return value >= 0 && value <= (field == DrawnDuelsField ? duelsInMatch : highestScore);
}

/// The whole parts of the fields, up to the first that is no number or out of range.
QList<int> usableValues(const Round &round, const QStringList &fields)
{
    QList<int> values;
    for (int field = 0; field < fields.size(); ++field) {
        const auto value = static_cast<int>(std::floor(parseNumber(fields[field]).value_or(-1)));
        if (!isInRange(round, field, value))
            break;
        values << value;
    }
    return values;
}

/// Gives the line that reports the record if it is refused.
std::optional<QString> storeRecord(Session &session, QStringList fields)
{
    Tournament &tournament = session.tournament();
    const int round = tournament.currentRound();
    const QList<int> values = usableValues(tournament.round(round), fields);
    const MatchResult result{values.value(ScoreAField), values.value(ScoreBField),
                             values.value(DrawnDuelsField)};
    if (values.size() == fields.size() && resultAllowed(tournament.settings, result)) {
        storeMatchResult(tournament, round, values[TableField], result);
        return std::nullopt;
    }
    for (int field = 0; field < values.size(); ++field)
        fields[field] = numberText(values[field]);
    return session.texts()[Msg::ResultError] + fields.join(' ');
}

} // namespace

bool mayReadResults(Session &session)
{
    if (!session.tournament().settings.ukScoring)
        return mayEnterResults(session);
    session.prompter().warn(session.texts()[Msg::NotOptional]);
    return false;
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
    RecordReader reader(*bytes);
    if (const std::optional<Msg> fault = faultInFirstRecord(reader, session.tournament())) {
        session.prompter().warn(texts[*fault]);
        return std::nullopt;
    }

    const int lastField = session.tournament().settings.pointConversion ? DrawnDuelsField : ScoreBField;
    ResultsReading reading;
    while (!reader.atEnd()) {
        const std::optional<QStringList> fields = readRecord(reader, lastField + 1);
        if (!fields)
            reading.refusals << texts[Msg::RecordError];
        else if (const std::optional<QString> refusal = storeRecord(session, *fields))
            reading.refusals << *refusal;
        else
            ++reading.storedCount;
    }
    reading.saved = session.recountRounds();
    return reading;
}

} // namespace tornivo
