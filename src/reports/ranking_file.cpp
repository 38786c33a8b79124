/*
 * Turns the results of a tournament into records for the ranking system and stores them as one
 * file. exportRankingFile() first checks that the export is allowed, then loads the playoff, and
 * only then feeds the completed rounds and the playoff matches to a RankingFile. That object
 * collects the bytes and counts failures as it goes, so its count is final only after the last
 * match. Nothing is written if the organiser declines or the playoff cannot be read.
 */
#include "reports/ranking_file.h"

#include "reports/reported_matches.h"
#include "rounds/conditions.h"
#include "store/record_writer.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

constexpr int placeholderId = 999999;
constexpr int shortestMemberNumber = 5;
constexpr int anyLength = 0;

// Judges a member number by its length alone; whether it is numeric is tested later, in addId().
bool isIdentifiable(const PlayerRecord &player)
{
    return player.rankingId > 0 || player.memberNumber.size() >= shortestMemberNumber;
}

class RankingFile {
public:
    // The date must be the first record, so it is written before any match can be added. The
    // tournament is held by reference and must outlive this object.
    RankingFile(const Tournament &tournament, QDate date) : m_tournament(tournament)
    {
        m_writer.record(date.toString("yyyyMMdd"));
    }

    /// One identifiable player vouches for the match, and a short member number will do for the other.
    void addSwissMatch(const ReportedMatch &match)
    {
        // If neither player is identifiable, the match is left out and counts as one failure, not
        // two.
        if (isIdentifiable(m_tournament.player(match.winner))
            || isIdentifiable(m_tournament.player(match.loser)))
            addMatch(match, anyLength);
        else
            ++m_failureCount;
    }

    // No player has to vouch here, so the match is always written. In return both member numbers
    // must have the full length, or the placeholder is used.
    void addPlayoffMatch(const ReportedMatch &match) { addMatch(match, shortestMemberNumber); }

    QByteArray bytes() const { return m_writer.bytes(); }
    int failureCount() const { return m_failureCount; }

private:
    // The ids come first, winner before loser, followed by the two player numbers and the draw
    // mark.
    void addMatch(const ReportedMatch &match, int shortestId)
    {
        addId(m_tournament.player(match.winner), shortestId);
        addId(m_tournament.player(match.loser), shortestId);
        m_writer.record(match.winner, match.loser, match.drawMark());
    }

    void addId(const PlayerRecord &player, int shortestId)
    {
        // A ranking id takes precedence over the member number.
        if (player.rankingId > 0) {
            m_writer.field(player.rankingId);
        } else if (player.memberNumber.size() >= shortestId && parseNumber(player.memberNumber)) {
            m_writer.field(player.memberNumber);
        } else {
            m_writer.field(placeholderId);
            // Counted per use, not per player: someone without a usable id who is written in six
            // matches adds six.
            ++m_failureCount;
        }
    }

    const Tournament &m_tournament;
    RecordWriter m_writer;
    int m_failureCount = 0;
};

bool mayExportRankingFile(Session &session)
{
    const Texts &texts = session.texts();
    if (!requireOrTell(session, session.tournament().settings.ratingAdjusting, Msg::NotRatingAdjusting))
        return false;
    // A finished tournament skips the question, because the right side is evaluated only while
    // rounds remain.
    return session.tournament().isOver()
           || session.prompter().confirm(texts[Msg::TournamentNotCompleted] + '\n' + texts[Msg::MakeFileNow],
                                         texts[Msg::RankingFileTitle]);
}

QString savedMessage(const Tournament &tournament, const Texts &texts, int failureCount)
{
    QString message = texts[Msg::RankingFileSavedAs] + tournament.code.toUpper() + ".DAT\n"
                      + texts[Msg::InApplicationDirectory];
    if (failureCount > 0) {
        message += "\n\n" + QString::number(failureCount) + texts[Msg::IdsFailedValidation] + '\n'
                   + texts[Msg::CorrectMemberNumbers].arg(tournament.settings.numberingSystem);
    }
    return message;
}

} // namespace

void exportRankingFile(Session &session)
{
    if (!mayExportRankingFile(session))
        return;
    // Loaded before any record is built, so that an unreadable playoff stops the export instead of
    // yielding a file without its matches.
    const FileResult<ReportedMatches> playoff = loadPlayoffMatches(session);
    if (!playoff) {
        session.prompter().warn(playoff.error().description);
        return;
    }

    const Tournament &tournament = session.tournament();
    RankingFile file(tournament, session.now().date());
    for (int round = 1; round <= tournament.completedRound(); ++round) {
        for (const ReportedMatch &match : reportedMatches(tournament.round(round)))
            file.addSwissMatch(match);
    }
    for (const ReportedMatch &match : *playoff)
        file.addPlayoffMatch(match);

    // The message follows only a change that was made; with any other outcome this function adds
    // no message of its own.
    if (session.settle(session.write({session.store().replacement(FileKind::Ranking, file.bytes())}))
        == ChangeOutcome::Made)
        session.prompter().tell(savedMessage(tournament, session.texts(), file.failureCount()));
}

} // namespace tornivo
