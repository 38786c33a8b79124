/*
 * Reads an organiser's text file into pre-registrations and, as a separate step, puts them in
 * place of the present ones. Each line is split into a record of raw texts, tested against what
 * the tournament uses, and then either accepted or counted as bypassed. Reading leaves the
 * tournament alone, so the result can be looked at before it is applied. The settings should not
 * change between the two steps, since they decide which fields a record has.
 */
#include "players/pre_registration_import.h"

#include "players/entry.h"
#include "rounds/conditions.h"
#include "texts/numbers.h"

#include <utility>

namespace tornivo {

namespace {

/// The fields of a record, of which those that the tournament does not use are empty.
struct ImportRecord {
    QString name;
    QString memberNumber;
    // Kept as text because its length is checked as well as its value.
    QString rating;
};

qsizetype fieldCount(const Tournament &tournament)
{
    // The name is always there. A sanctioned tournament with ratings expects 3 fields, one with
    // neither expects 1.
    return 1 + (tournament.settings.sanctioned ? 1 : 0) + (tournament.usesRatings() ? 1 : 0);
}

/// A line is a record. Nothing if it has a field too few or too many, or one that cannot be read: in a stream
/// of fields, a record that lacks one would shift the fields of every later record.
std::optional<ImportRecord> recordIn(FieldLine line, const Tournament &tournament)
{
    // Fields that could not be read are ruled out here, which is what lets the loop below use each
    // one without a check.
    if (line.size() != fieldCount(tournament) || line.contains(std::nullopt))
        return std::nullopt;
    QStringList fields;
    for (std::optional<QString> &field : line) {
        blankControlCharacters(*field);
        fields << field->trimmed();
    }
    // The order is name, member number, rating. The rating is the last field whether or not a
    // member number stands before it.
    return ImportRecord{.name = fields.front(),
                        .memberNumber = tournament.settings.sanctioned ? fields[1] : QString(),
                        .rating = tournament.usesRatings() ? fields.back() : QString()};
}

QString cutToNameLength(const QString &name)
{
    // QString counts UTF-16 units, and a character outside the basic plane takes two. If the first
    // unit to be cut off is the second half of such a pair, the cut moves one unit forward so that
    // no half is left behind.
    const bool splitsCharacter = name.size() > maxNameLength && name[maxNameLength].isLowSurrogate();
    // Trimmed again, since the cut can fall just after a blank between two names.
    return name.left(splitsCharacter ? maxNameLength - 1 : maxNameLength).trimmed();
}

std::optional<PreRegistration> acceptedEntry(const ImportRecord &record, const Tournament &tournament)
{
    // Too short a name is refused, whereas one that is too long is only cut.
    if (record.name.size() < minNameLength)
        return std::nullopt;
    if (tournament.settings.sanctioned
        && (record.memberNumber.isEmpty() || record.memberNumber.size() > maxMemberNumberLength))
        return std::nullopt;
    const std::optional<double> rating = parseNumber(record.rating);
    // The text must have exactly the expected length, so a number written with more or fewer
    // characters is bypassed even if its value would do.
    if (tournament.usesRatings() && (!rating || record.rating.size() != ratingLength))
        return std::nullopt;
    return PreRegistration{.name = cutToNameLength(record.name),
                           .rating = tournament.usableRating(roundToEven(rating.value_or(0))),
                           .memberNumber = record.memberNumber};
}

QString reportText(const PreRegistrationImport &imported, const Texts &texts)
{
    const QString bypassed = QString::number(imported.bypassed) + texts[Msg::RecordsBypassed];
    if (imported.accepted.empty())
        return texts[Msg::NoRecordsPreRegistered] + bypassed;
    QStringList lines{QString::number(imported.accepted.size()) + texts[Msg::PlayersPreRegistered]};
    if (imported.bypassed > 0)
        lines << bypassed;
    lines << texts[Msg::CheckPreRegistrations];
    return lines.join('\n');
}

bool replacePreRegistrations(Session &session, const std::vector<PreRegistration> &entries)
{
    const Tournament before = session.tournament();
    session.tournament().preRegistrations = entries;
    return session.settle(before, session.savePreRegistrations()) == ChangeOutcome::Made;
}

} // namespace

bool mayImportPreRegistrations(Session &session)
{
    return requireOrTell(session, session.tournament().currentRound() == 0, Msg::TooLateToPreRegister);
}

QString importFormatText(const Tournament &tournament, const Texts &texts)
{
    const bool sanctioned = tournament.settings.sanctioned;
    QStringList lines{
        "", texts[Msg::TheTournamentIs] + (sanctioned ? "" : texts[Msg::Not]) + texts[Msg::Sanctioned],
        texts[Msg::PreRegistrationsWillBeErased], ""};
    // A record of the name alone has no commas to explain.
    if (sanctioned || tournament.usesRatings())
        lines << texts[Msg::MustBeCommaDelimited];
    lines << texts[Msg::PlayerRecordFormat] + (sanctioned ? tournament.settings.numberingSystem : "")
                 + (tournament.usesRatings() ? texts[Msg::RatingFieldFormat] : "");
    if (!sanctioned)
        lines << "";
    lines << texts[Msg::RecordEndFormat];
    return lines.join('\n');
}

std::optional<PreRegistrationImport> readPreRegistrationImport(Session &session, const QString &path)
{
    const FileResult<QByteArray> bytes = readFile(path);
    if (!bytes) {
        session.prompter().warn(session.texts()[Msg::FileNotFound]);
        return std::nullopt;
    }

    const Tournament &tournament = session.tournament();
    PreRegistrationImport imported;
    // Control characters are kept at this point because recordIn turns them into blanks itself.
    for (const FieldLine &line : readFieldLines(*bytes, ControlCharacters::Kept)) {
        const std::optional<ImportRecord> record = recordIn(line, tournament);
        const std::optional<PreRegistration> entry =
            record ? acceptedEntry(*record, tournament) : std::nullopt;
        // When the list is full, good records are counted as bypassed too, so the two counts
        // together give the number of lines.
        if (entry && std::ssize(imported.accepted) < capacity)
            imported.accepted.push_back(*entry);
        else
            ++imported.bypassed;
    }
    return imported;
}

void applyPreRegistrationImport(Session &session, const PreRegistrationImport &imported)
{
    // With nothing accepted the replacement is not even tried, and the report says so. The warning
    // is left for a list that could not be saved.
    if (imported.accepted.empty() || replacePreRegistrations(session, imported.accepted))
        session.prompter().tell(reportText(imported, session.texts()));
    else
        session.prompter().warn(session.texts()[Msg::RecordsAreWrong]);
}

} // namespace tornivo
