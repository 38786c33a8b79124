/*
 * Produces the two files for the sanctioning body: a match report by round and a master list of
 * the players. saveSanctionedFiles() checks the conditions, loads the playoff, and then builds,
 * proposes and saves one file after the other. The first cancel or failed write ends the run, so
 * the closing message appears only when both files are saved.
 */
#include "reports/sanctioned_files.h"

#include "reports/reported_matches.h"
#include "rounds/conditions.h"
#include "store/record_writer.h"

#include <QDir>
#include <QRegularExpression>

namespace tornivo {

namespace {

constexpr int shortestEventId = 3;

/// The playoff counts as one more round.
std::vector<ReportedMatches> reportedRounds(const Tournament &tournament, const ReportedMatches &playoff)
{
    std::vector<ReportedMatches> rounds;
    for (int round = 1; round <= tournament.completedRound(); ++round)
        rounds.push_back(reportedMatches(tournament.round(round)));
    // Added even if it is empty, in which case it yields no records. After 7 completed rounds the
    // playoff is round 8.
    rounds.push_back(playoff);
    return rounds;
}

// The event id comes first, then one record per match with the round number, which is the index
// plus 1. Players are given by member number, not by their number in the tournament.
QByteArray matchReportBytes(const Tournament &tournament, const std::vector<ReportedMatches> &rounds)
{
    RecordWriter writer;
    writer.record(tournament.settings.eventId);
    for (int round = 1; round <= std::ssize(rounds); ++round) {
        for (const ReportedMatch &match : rounds[round - 1]) {
            writer.record(round, tournament.player(match.winner).memberNumber,
                          tournament.player(match.loser).memberNumber, match.drawMark());
        }
    }
    return writer.bytes();
}

/// The sanctioning body reads these, so they are English in every language.
QString fileRemark(PlayerStatus status)
{
    if (status.isDeleted())
        return "Deleted";
    if (status.hasMissedCut())
        return "Missed the cut";
    if (status.hasDroppedOut())
        return "Dropped Out round " + QString::number(status.dropOutRound());
    // An active player gets a single space, so the field is not empty.
    return " ";
}

QByteArray masterListBytes(const Tournament &tournament)
{
    RecordWriter writer;
    writer.record(tournament.settings.eventId);
    // Goes through the stored players rather than a roster, so deleted players are listed too,
    // with their remark.
    for (const PlayerRecord &player : tournament.players)
        writer.record(player.number, player.name, player.memberNumber, player.awardedByes,
                      fileRemark(player.status));
    return writer.bytes();
}

QString proposedPath(const Session &session, const QString &prefix)
{
    static const QRegularExpression unfitForFileName(R"([/\\:*?"<>|\x00-\x1F])");
    // A copy, because replace() below changes the string in place. An id such as "AB/12" becomes
    // "AB_12" in the file name only; the records keep the original.
    QString eventId = session.tournament().settings.eventId;
    return QDir(session.store().directory()).filePath(prefix + eventId.replace(unfitForFileName, "_"));
}

// A cancel and a failed write both give false, but only the failed write brings up a warning.
bool saveAs(Session &session, const std::optional<QString> &path, const QByteArray &contents)
{
    if (!path)
        return false;
    if (session.store().disk().replace(*path, contents))
        return true;
    session.prompter().warn(session.texts()[Msg::DriveNotReady]);
    return false;
}

} // namespace

bool maySaveSanctionedFiles(Session &session)
{
    const bool hasEventId = session.tournament().settings.eventId.size() >= shortestEventId;
    // The conditions are tested from left to right and the first that fails ends the test, so the
    // later ones raise no further message.
    return requireSanctioned(session) && requireOrTell(session, hasEventId, Msg::EventIdMissing)
           && requireCompletedRound(session);
}

void saveSanctionedFiles(Session &session, const PathChooser &choosePath)
{
    if (!maySaveSanctionedFiles(session))
        return;
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    const FileResult<ReportedMatches> playoff = loadPlayoffMatches(session);
    if (!playoff) {
        session.prompter().warn(texts[Msg::DriveNotReady]);
        return;
    }

    const std::vector<ReportedMatches> rounds = reportedRounds(tournament, *playoff);
    // The second path is asked for only after the first file is saved. If the organiser cancels
    // then, the match report stays on the disk.
    if (!saveAs(session, choosePath(proposedPath(session, "TRP_")), matchReportBytes(tournament, rounds))
        || !saveAs(session, choosePath(proposedPath(session, "MAL_")), masterListBytes(tournament)))
        return;

    size_t matchCount = 0;
    // The playoff is among the rounds, so its matches are part of the total.
    for (const ReportedMatches &matches : rounds)
        matchCount += matches.size();
    session.prompter().tell(texts[Msg::FilesAreReady] + '\n' + QString::number(matchCount)
                            + texts[Msg::MatchResultsSaved]);
}

} // namespace tornivo
