/*
 * Composes the tournament summary once, as a list of lines, for two media. SummaryBody writes all
 * the sections in its constructor, with small differences in wording between screen and paper.
 * summaryLines takes only the texts and may add the log of cuts, while summaryPrintout also uses
 * the line counts and page breaks. The checks to be made first are in prepareSummaryView for the
 * screen and mayPrintSummary for paper, and the playoff comes from summarisedPlayoff.
 */
#include "reports/summary.h"

#include "reports/top_eight.h"
#include "rounds/conditions.h"
#include "rounds/playoff_pairing.h"
#include "rounds/playoff_results.h"
#include "texts/fields.h"

namespace tornivo {

namespace {

enum class Medium { Screen, Paper };

constexpr int headingLines = 3;              ///< With the underline and a blank line.
// The five are the winner, the runner-up, the blank after the third place, the line with the size
// of the playoff and the closing blank.
constexpr int finalLines = headingLines + 5; ///< All of the playoff but its third and fourth places.
// The four are the enrolled, deleted, dropped and active players.
constexpr int playerCountLines = headingLines + 4;

// A count of 0 doesn't mean that the line takes no space, only that its space is counted on
// another line. A roomNeeded of 0 differs from none: the page may end after the line if it is
// full, whereas without a value it may not end there at all.
struct SummaryLine {
    QString text;
    int count = 0;                 ///< What it adds to a printed page's count of lines.
    std::optional<int> roomNeeded; ///< A page may end here, and does unless it has room for this many more.
};

/// All that stands under the title. A printed page ends only within a list or before a section, so the lines
/// that lead up to such a place are counted together, as an allowance on the last of them.
class SummaryBody {
public:
    // The order of the calls is the order of the sections. m_settings is initialised from
    // m_tournament, so the two members have to stay declared in that order.
    SummaryBody(const ReportContext &context, const std::optional<PlayoffBracket> &playoff, Medium medium)
        : m_tournament(context.tournament), m_settings(m_tournament.settings), m_texts(context.texts),
          m_onPaper(medium == Medium::Paper)
    {
        addBlank();
        if (m_settings.sanctioned)
            addStaff();
        addRoundCount();
        if (playoff)
            addPlayoff(*playoff);
        addTopEight();
        addInterventions();
        addByes();
        addDropOuts();
        addPlayerCounts();
    }

    // Refers into the body, which therefore has to outlive the loop over it. Both users keep the
    // body in a variable for that reason.
    const std::vector<SummaryLine> &lines() const { return m_lines; }

private:
    void add(const QString &text, int count = 0) { m_lines.push_back({text, count, std::nullopt}); }
    void addBlank(int count = 0) { add({}, count); }
    // Marks the line added last, so at least one line has to be there. The blank at the start of
    // the constructor sees to that.
    void needRoomFor(int lines) { m_lines.back().roomNeeded = lines; }

    void addHeading(const QString &heading)
    {
        add(heading);
        add(underline(heading, '='));
    }

    void addList(const QStringList &entries)
    {
        // Every entry is counted by itself and may be the last on its page, so a long list can run
        // over several pages.
        for (const QString &entry : entries) {
            add(entry, 1);
            needRoomFor(0);
        }
        if (entries.isEmpty())
            add(m_texts[m_onPaper ? Msg::NoneIndented : Msg::None]);
        addBlank();
    }

    // Round 2 and player 14 give " 2:  14 " and then the name, so the entries of a list line up.
    static QString roundEntry(int round, const PlayerRecord &player)
    {
        return rightAligned(round, 2) + ": " + rightAligned(player.number, 3) + ' ' + player.name;
    }

    void addStaff()
    {
        add(m_texts[Msg::TournamentStaff] + ':');
        // Counted as 2, for the staff heading above and this line.
        add(m_texts[Msg::SummaryHeadJudge] + m_settings.headJudge, 2);
        for (const QString &judge : {m_settings.judge2, m_settings.judge3}) {
            // On screen only an empty name is skipped, on paper a name of one character as well.
            if (judge.size() > (m_onPaper ? 1 : 0))
                add(m_texts[Msg::SummaryJudge] + judge, 1);
        }
        add(m_texts[Msg::SummaryOrganizer] + m_settings.organizer);
        addBlank(1);
    }

    void addRoundCount()
    {
        const QString &label = m_texts[Msg::SwissRoundsCompleted];
        const int rounds = m_tournament.completedRound();
        if (m_onPaper)
            add(label + bareNumber(rounds));
        else
            add(blanks(m_settings.pointConversion ? 10 : 15) + label + QString::number(rounds));
        addBlank(3);
    }

    // The first test that holds decides, so the heading for a semi-double is used only when
    // neither of the tests before it applies.
    Msg playoffHeading() const
    {
        if (m_tournament.isTournament1())
            return Msg::FinalResultOfTournament1;
        if (m_tournament.isTournament2)
            return Msg::FinalResultOfDouble;
        return m_tournament.semiDouble ? Msg::FinalResultOfSemiDouble : Msg::FinalResult;
    }

    // Only for a decided match, as it asks for the winner and the loser; both callers test that
    // first. The score is put with the larger number first whichever side won, so 1 and 2 games
    // read "(won 2-1)".
    void addPlaces(const PlayoffMatch &match, Msg winnersPlace, Msg losersPlace)
    {
        const auto [lost, won] = std::minmax(match.gamesA, match.gamesB);
        add(m_texts[winnersPlace] + m_tournament.nameOf(match.winner()) + " (won " + QString::number(won)
            + '-' + QString::number(lost) + ')');
        add(m_texts[losersPlace] + m_tournament.nameOf(match.loser()));
    }

    // If neither side played, both players are listed as third. A decided match gives a third and
    // a fourth place, and anything else only the blank line.
    void addThirdPlace(const PlayoffMatch &match)
    {
        const bool isShared = match.gamesA == playoffNotPlayed && match.gamesB == playoffNotPlayed;
        if (isShared) {
            for (const int player : {match.playerA, match.playerB})
                add(m_texts[Msg::ThirdPlace] + m_tournament.nameOf(player) + " (not played)");
        } else if (match.isDecided()) {
            addPlaces(match, Msg::ThirdPlace, Msg::FourthPlace);
        }
        // The two lines of places are counted here because finalLines leaves them out.
        addBlank(isShared || (match.hasResult() && !match.isNotPlayed()) ? 2 : 0);
    }

    void addPlayoff(const PlayoffBracket &playoff)
    {
        addHeading(m_texts[playoffHeading()]);
        addBlank();
        // Without a decided final there are no places to name, so the section ends with a notice
        // and the match for third place isn't looked at.
        if (!playoff.finalMatch().isDecided()) {
            add(m_texts[Msg::PlayoffNotCompleted]);
            addBlank();
            return;
        }
        addPlaces(playoff.finalMatch(), Msg::SummaryWinner, Msg::SummaryRunnerUp);
        addThirdPlace(playoff.thirdPlaceMatch());
        add(m_texts[Msg::FinalRoundsWith] + QString::number(playoff.size()) + m_texts[Msg::Players]);
        addBlank(finalLines);
    }

    void addTopEight()
    {
        // The title is optional. Without one the section starts directly with its column headings.
        if (const std::optional<QString> title = topEightTitle(m_tournament, m_texts))
            addHeading(*title);
        for (const QString &heading : topEightColumnHeadings(m_tournament, m_texts))
            add(heading, 1);
        addBlank(headingLines);
        addList(topEightRows(m_tournament, m_texts, m_onPaper || m_settings.usesWinPercentage() ? 3 : 4));
    }

    void addInterventions()
    {
        if (m_settings.orderedPairingCount == 0)
            add(m_texts[Msg::OrderedPairingNotUsed]);
        else
            add(m_texts[Msg::OrderedPairingUsed] + QString::number(m_settings.orderedPairingCount)
                + m_texts[Msg::Times]);

        // Both are needed: a cut that has been set but not yet made has a size and no round, and
        // isn't mentioned.
        if (m_settings.cutSize > 0 && m_tournament.cutRound > 0) {
            // The text is put in lower case because it stands in mid-sentence here, while
            // addDropOuts begins its lines with it.
            add(m_texts[Msg::LastCutWas] + QString::number(m_settings.cutSize) + m_texts[Msg::Players]
                + m_texts[Msg::AfterRound].toLower() + QString::number(m_tournament.cutRound));
            if (m_tournament.ignoreBeforeCut)
                add(QString("Tiebreakers were zero'ed after the cut") + (m_onPaper ? "." : ""), 1);
        }
        addBlank();
    }

    void addByes()
    {
        const QString heading = m_texts[Msg::Byes] + ':';
        add(heading);
        // The paper version underlines the word without its colon, the screen version the whole
        // heading.
        add(underline(m_onPaper ? m_texts[Msg::Byes] : heading, '='));
        addBlank(headingLines + 1);

        const QString prefix = m_onPaper ? m_texts[Msg::RoundPrefix] : m_texts[Msg::Round] + ' ';
        const QString awarded = " (" + m_texts[Msg::Awarded] + ')';
        QStringList byes;
        // The round is the outer loop, so the list runs by round and then in the order of the
        // players. Someone with byes in two rounds appears twice, and a bye in a round not yet
        // completed isn't listed.
        for (int round = 1; round <= m_tournament.completedRound(); ++round) {
            for (const PlayerRecord &player : m_tournament.players) {
                if (m_tournament.round(round).schedule(player.number).isBye())
                    byes << prefix + roundEntry(round, player)
                                + (player.hasAwardedBye(round) ? awarded : QString());
            }
        }
        addList(byes);
    }

    void addDropOuts()
    {
        // Has to come before the heading. It marks the blank that closes the list of byes, so that
        // the page ends there when the heading, its underline and the blank below no longer fit.
        needRoomFor(headingLines);
        addHeading(m_texts[Msg::DropOuts]);
        addBlank(headingLines);

        QStringList dropOuts;
        for (int round = 1; round <= m_tournament.completedRound(); ++round) {
            for (const PlayerRecord &player : m_tournament.players) {
                // A player whose drop-out round lies outside 1 to the last completed round matches
                // no pass of the loop and isn't listed.
                if (player.status.dropOutRound() == round)
                    dropOuts << m_texts[Msg::AfterRound] + roundEntry(round, player);
            }
        }
        addList(dropOuts);
    }

    void addPlayerCounts()
    {
        // Asks for the whole section, 3 + 4 = 7 lines, so that the player counts are never split
        // between two pages.
        needRoomFor(playerCountLines);
        addHeading(m_texts[Msg::PlayerSummary]);
        addBlank();
        add(m_texts[Msg::SummaryEnrolled] + rightAligned(m_tournament.playerCount(), 3));
        add(m_texts[Msg::SummaryDeleted] + rightAligned(m_tournament.deletedCount(), 3));
        add(m_texts[Msg::SummaryDropped] + rightAligned(m_tournament.droppedCount(), 3));
        add(m_texts[Msg::SummaryActive] + rightAligned(m_tournament.activeCount(), 3));
    }

    const Tournament &m_tournament;
    const TournamentSettings &m_settings;
    const Texts &m_texts;
    bool m_onPaper;
    std::vector<SummaryLine> m_lines;
};

QString title(const ReportContext &context, Medium medium)
{
    const TournamentSettings &settings = context.tournament.settings;
    const QString &summary = context.texts[Msg::TournamentSummary];
    if (!settings.sanctioned)
        return blanks(15) + summary;
    return blanks(10) + summary + context.texts[Msg::ForEvent] + blanks(medium == Medium::Screen ? 1 : 0)
           + settings.eventId;
}

// Shared by viewing and printing. Exactly topPlaces active players are enough.
bool requireTopEight(Session &session)
{
    return requireOrWarn(session, session.tournament().activeCount() >= topPlaces, Msg::FewerThanEightActive);
}

} // namespace

// For an unfinished tournament the playoff question comes first, and a refusal ends the matter
// before the notice is shown. With no completed round there is nothing to summarise, so the view
// is declined after the notice.
bool prepareSummaryView(Session &session)
{
    if (!session.tournament().isOver()) {
        const Texts &texts = session.texts();
        if (!dropPlayoffWithoutResults(session))
            return false;
        session.prompter().tell(texts[Msg::TournamentNotCompleted], texts[Msg::ProvisionalSummaryTitle],
                                Icon::Information);
        if (session.tournament().completedRound() == 0)
            return false;
    }
    return requireTopEight(session);
}

// Before the end of the tournament no playoff is read, and SummaryBody then leaves out that
// section altogether.
std::optional<PlayoffBracket> summarisedPlayoff(const Session &session)
{
    return session.tournament().isOver() ? readablePlayoff(session) : std::nullopt;
}

// Unlike prepareSummaryView this leaves the playoff alone and only asks whether to print an
// unfinished report.
bool mayPrintSummary(Session &session)
{
    if (!session.tournament().isOver()) {
        const Texts &texts = session.texts();
        session.prompter().beep();
        if (!session.prompter().confirm(texts[Msg::PrintUnfinishedReport], texts[Msg::NotFinishedTitle],
                                        Icon::Information))
            return false;
    }
    return requireTopEight(session);
}

QStringList summaryLines(const ReportContext &context, const std::optional<PlayoffBracket> &playoff,
                         const std::optional<QStringList> &cutLog)
{
    // Stands in for every empty line of the body, so that none of them reaches the caller as an
    // empty string. The lines of the cut log are passed on unchanged.
    const QString blank = " ";
    QStringList lines{blank, title(context, Medium::Screen), blank};
    const SummaryBody body(context, playoff, Medium::Screen);
    for (const SummaryLine &line : body.lines())
        lines << (line.text.isEmpty() ? blank : line.text);
    lines << blank;
    // The log is added only here and has no place in the printout.
    if (cutLog) {
        const QString &heading = context.texts[Msg::LogOfCuts];
        lines << heading << underline(heading, '=') << blank << *cutLog;
    }
    return lines;
}

Printout summaryPrintout(const ReportContext &context, const std::optional<PlayoffBracket> &playoff)
{
    PrintoutBuilder pages(context, PageHeading::Undated, {title(context, Medium::Paper), QString()});
    const SummaryBody body(context, playoff, Medium::Paper);
    // The order matters for each line: its text, then its count, then the break, which has to be
    // decided with that count included.
    for (const SummaryLine &line : body.lines()) {
        pages.add(line.text);
        pages.count(line.count);
        // Tests whether there is a value, not whether it is above zero. The entries of a list
        // carry 0 and still have to reach the call.
        if (line.roomNeeded)
            pages.breakUnlessRoomFor(*line.roomNeeded);
    }
    return pages.finish();
}

} // namespace tornivo
