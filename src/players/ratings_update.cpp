/*
 * Gives players and pre-registrations the ratings listed in a file of member numbers and ratings.
 * The file is checked and parsed completely into a map before the tournament is touched, so one
 * bad record refuses the whole file and changes nothing. Before that, mayUpdateRatings tests
 * whether an update is possible, and prepareRatingsUpdate removes a drawn round 1 and turns the
 * tournament into a rating-adjusting one if the organiser agrees.
 */
#include "players/ratings_update.h"

#include "players/member_numbers.h"
#include "rounds/bookkeeping.h"
#include "rounds/conditions.h"
#include "texts/numbers.h"

#include <QFileInfo>
#include <QHash>

namespace tornivo {

namespace {

constexpr qint64 mostRecords = 32766;
constexpr qint64 longestRecord = 17;
// 32766 records of 17 bytes make 557,022 bytes.
constexpr qint64 largestRatingsFile = mostRecords * longestRecord;
constexpr int lowestRating = 1000;
constexpr int highestRating = 3000;

/// By member number.
using Ratings = QHash<QString, int>;

bool confirmDuration(Session &session, qint64 fileSize)
{
    // Measured with the benchmark UpdatingRatingsFromTheLargestFile, on one core of a 2.4 GHz AMD EPYC
    // virtual machine with 15 cores: a file of 556,452 bytes, just below the largest that is taken, was read,
    // matched against 998 players and 998 pre-registrations, and saved in 103 to 115 ms (medians of runs of
    // five and nine): 4.8 MB a second or more. With fewer people it is faster still.
    constexpr double bytesPerSecond = 4.5e6;
    constexpr int secondsWorthAsking = 10;
    // The fraction is cut off and one second added, so the estimate is at least 1. A file of
    // 557,022 bytes takes about 0.12 seconds, which gives 1 and no question.
    const int seconds = static_cast<int>(static_cast<double>(fileSize) / bytesPerSecond) + 1;
    return seconds <= secondsWorthAsking
           || session.prompter().confirm(session.texts()[Msg::OperationWillTake] + QString::number(seconds)
                                             + session.texts()[Msg::Seconds],
                                         {}, Icon::Information);
}

/// What the start of a file shows to be wrong with it. A spreadsheet's byte-order mark and quotes do not
/// count.
std::optional<Msg> formatFaultOf(const QByteArray &bytes)
{
    constexpr int commaWithin = 10;
    constexpr int recordEndWithin = 50;
    const QByteArray start = bytes.left(recordEndWithin);
    // Stripped in a copy, because replace() alters the array it is called on. A member number of 8
    // characters puts the comma in ninth position, within the 10 that are looked at. An empty file
    // fails here as well.
    if (!QByteArray(start).replace(byteOrderMark, "").replace('"', "").left(commaWithin).contains(','))
        return Msg::NotCommaDelimited;
    if (!start.contains('\r') && !start.contains('\n'))
        return Msg::WrongRecordEnd;
    return std::nullopt;
}

// Fields are read in pairs as one stream. The first pair that is unreadable or out of range ends
// the parsing, and the ratings gathered so far are dropped.
std::variant<Ratings, Msg> parseRatings(const QByteArray &bytes)
{
    Ratings ratings;
    for (RecordReader reader(bytes); !reader.atEnd();) {
        const std::optional<QString> memberText = reader.text();
        const std::optional<QString> ratingText = reader.text();
        if (!memberText || !ratingText)
            return Msg::RatingsReadError;
        const QString memberNumber = memberText->trimmed();
        // A rating that is no number becomes 0, which the range check below then refuses.
        const double rating = parseNumber(*ratingText).value_or(0);
        if (!isOfficialMemberNumber(memberNumber) || rating < lowestRating || rating > highestRating)
            return Msg::InvalidRatings;
        // If a member number is listed twice, its first rating counts.
        if (!ratings.contains(memberNumber))
            ratings.insert(memberNumber, roundToEven(rating));
    }
    return ratings;
}

std::optional<Ratings> readRatings(Session &session, const QString &path)
{
    const Texts &texts = session.texts();
    const auto refuse = [&](const QString &reason) {
        session.prompter().warn(reason);
        return std::nullopt;
    };

    // The size is asked for before the file is read, so that an oversized one is never loaded.
    if (QFileInfo(path).size() > largestRatingsFile) {
        return refuse(texts[Msg::RatingsFileTooBig] + session.tournament().settings.numberingSystem
                      + texts[Msg::AndRating]);
    }
    const FileResult<QByteArray> bytes = readFile(path);
    if (!bytes)
        return refuse(texts[Msg::ErrorOpeningFile]);
    if (!confirmDuration(session, bytes->size()))
        return std::nullopt;
    // Comes before the parsing so that a file of the wrong kind gets a message about its format
    // and advice to edit it, rather than a complaint about its ratings.
    if (const std::optional<Msg> fault = formatFaultOf(*bytes))
        return refuse(texts[*fault] + '\n' + texts[Msg::EditTheFile]);
    const std::variant<Ratings, Msg> parsed = parseRatings(*bytes);
    if (const auto *fault = std::get_if<Msg>(&parsed))
        return refuse(texts[*fault]);
    return std::get<Ratings>(parsed);
}

/// Gives the number of players that had a rating in the file.
int ratePlayers(Tournament &tournament, const Ratings &ratings)
{
    int matched = 0;
    for (PlayerRecord &player : tournament.players) {
        const bool listed = !player.status.isDeleted() && ratings.contains(player.memberNumber);
        // A player who is not in the file loses the rating he had and gets the default. Drop-outs
        // are looked up like active players, but deleted ones are not.
        player.rating = listed ? ratings[player.memberNumber] : defaultRating;
        matched += listed;
    }
    return matched;
}

int ratePreRegistrations(Tournament &tournament, const Ratings &ratings)
{
    int matched = 0;
    for (PreRegistration &entry : tournament.preRegistrations) {
        // Placeholders are shorter than the 5 characters that parseRatings demands, so such
        // entries get the default rating.
        entry.rating = ratings.value(entry.memberNumber, defaultRating);
        matched += ratings.contains(entry.memberNumber);
    }
    return matched;
}

void reportUpdate(Session &session, int players, int preRegistrations)
{
    const Texts &texts = session.texts();
    QStringList lines;
    if (players > 0)
        lines << texts[Msg::EnrolledRatings] + QString::number(players) + texts[Msg::RatingsUpdated];
    if (preRegistrations > 0)
        lines << texts[Msg::PreRegisteredRatings] + QString::number(preRegistrations)
                     + texts[Msg::RatingsUpdated];

    // Both counts are 0, so there was no match among the players or the pre-registrations.
    if (lines.isEmpty()) {
        session.prompter().warn(texts[Msg::NoMatching] + session.tournament().settings.numberingSystem + "s. "
                                + texts[Msg::NoRatingsUpdated]);
    } else {
        session.prompter().tell(lines.join('\n'));
    }
}

} // namespace

bool mayUpdateRatings(Session &session)
{
    const Tournament &tournament = session.tournament();
    // The first condition that fails ends the chain, so the organiser sees one message at most.
    return requirePlayers(session)
           && requireOrTell(session, tournament.settings.sanctioned, Msg::MustBeSanctioned)
           && requireOrTell(session, !tournament.semiDouble, Msg::NotOptional)
           && requireOrTell(session, tournament.completedRound() == 0, Msg::TooLateForRatings);
}

bool prepareRatingsUpdate(Session &session)
{
    Prompter &prompter = session.prompter();
    Tournament &tournament = session.tournament();
    // Relies on mayUpdateRatings having made sure that no round is completed, so the round in
    // progress can only be round 1.
    if (tournament.isRoundInProgress()) {
        prompter.beep();
        if (!prompter.confirm(session.texts()[Msg::ConfirmDeletionOfRound1], {}, Icon::Exclamation)
            || !deleteCurrentRound(session))
            return false;
    }
    if (tournament.settings.ratingAdjusting)
        return true;
    if (!prompter.confirm(session.texts()[Msg::BecomesRatingAdjusting], {}, Icon::Information))
        return false;
    // Copied after the round was deleted, so taking back the new setting does not bring the round
    // back.
    const Tournament before = tournament;
    tournament.settings.ratingAdjusting = true;
    tournament.makeRatingsUsable();
    return session.settle(before, session.saveSettings()) == ChangeOutcome::Made;
}

QString ratingsFormatText(const Tournament &tournament, const Texts &texts)
{
    return texts[Msg::RatingsFileIntro] + "\n\n" + tournament.settings.numberingSystem
           + texts[Msg::RatingsFileFormat];
}

void updateRatingsFromFile(Session &session, const QString &path)
{
    const std::optional<Ratings> ratings = readRatings(session, path);
    if (!ratings)
        return;
    // The copy is taken once the file has proved good, and covers both passes below. If the save
    // fails, players and pre-registrations go back together and no counts are reported.
    const Tournament before = session.tournament();
    const int players = ratePlayers(session.tournament(), *ratings);
    const int preRegistrations = ratePreRegistrations(session.tournament(), *ratings);
    if (session.settle(before, session.save()) == ChangeOutcome::Made)
        reportUpdate(session, players, preRegistrations);
}

} // namespace tornivo
