/*
 * Asks how the progress report is wanted and prints, for each player, his opponents and results
 * round by round. askForProgressReport() ends either with an order or with nothing, and
 * progressReport() takes that order to pick the roster. For each player addRounds() writes one
 * line per round, with his name on the first, and the caller then adds a gap and makes sure that
 * the next player's rounds can stay together.
 */
#include "reports/progress_report.h"

#include "reports/roster.h"
#include "rounds/conditions.h"
#include "texts/fields.h"
#include "texts/numbers.h"

#include <utility>

namespace tornivo {

namespace {

/// The number and the name, which stand on a player's first line only.
constexpr int playerWidth = 27;
constexpr int opponentWidth = 28;

// Reckons a line for each completed round and a blank one for each player, and rounds up by adding
// a page. With 40 players and 7 rounds, 320 / 53 gives 6, so the estimate is 7.
int estimatedPages(const Tournament &tournament)
{
    constexpr int estimatedLinesPerPage = 53;
    return tournament.playerCount() * (tournament.completedRound() + 1) / estimatedLinesPerPage + 1;
}

QStringList titleLines(const ReportContext &context)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    // Four blanks take the place of the word that marks a report on an unfinished tournament.
    QString title = (context.tournament.isOver() ? blanks(4) : texts[Msg::Preliminary])
                    + texts[Msg::ProgressReportHeading];
    if (settings.sanctioned)
        title += texts[Msg::ForEvent] + settings.eventId;
    return {title,
            {},
            texts[Msg::ProgressColumns]
                + (settings.pointConversion ? texts[Msg::ProgressDuelColumns] : " Score"),
            {}};
}

QString opponentAndRound(const QString &opponent, int round)
{
    return leftAligned(opponent, opponentWidth) + rightAligned(round, 2);
}

/// As the player sees it: under point conversion his duels won, drawn and lost; then the score.
QString resultFields(const ReportContext &context, const Round &round, int player)
{
    // The opponent's points are looked up in his own schedule entry, so this may be called only
    // for a round in which the player has an opponent.
    const ScheduleEntry own = round.schedule(player);
    const QString opposing = '-' + numberText(round.schedule(own.opponent).roundPoints);
    if (!context.tournament.settings.pointConversion)
        return rightAligned(own.roundPoints, 6) + opposing;
    const Match *match = round.matchOf(player);
    // Only under point conversion is the match itself needed, so only there can a missing result
    // replace the score.
    if (!match || !match->result)
        return context.texts[Msg::NoResultsFound];
    const MatchResult &result = *match->result;
    // The result is stored from player A's side. If A won 5, drew 1 and lost 3, B's line shows 3,
    // 1 and 5.
    const bool isA = player == match->playerA;
    return rightAligned(isA ? result.a : result.b, 4) + QString::number(result.drawnDuels)
           + QString::number(isA ? result.b : result.a) + rightAligned(own.roundPoints, 5) + opposing;
}

void addRounds(PrintoutBuilder &printout, const ReportContext &context, const PlayerRecord &player,
               int lastRound)
{
    const Tournament &tournament = context.tournament;
    const QString indent = blanks(playerWidth);
    // Holds the number and name until the first line is printed. std::exchange() hands them over
    // and leaves the indent for the lines that follow.
    QString start = rightAligned(player.number, 3) + ' ' + nameField(player.name);
    for (int round = 1; round <= lastRound; ++round) {
        const ScheduleEntry entry = tournament.round(round).schedule(player.number);
        const bool leaves = round == player.status.dropOutRound();
        if (entry.isBye()) {
            const QString bye = blanks(5) + (player.hasAwardedBye(round) ? "Awarded bye" : "Bye");
            // Byes, and the remark on dropping out, are added without being counted; only rounds
            // with an opponent raise the count.
            printout.add(std::exchange(start, indent) + opponentAndRound(bye, round) + blanks(9)
                         + rightAligned(entry.roundPoints, 2));
        } else if (entry.hasOpponent()) {
            const QString opponent =
                rightAligned(entry.opponent, 4) + ' ' + tournament.player(entry.opponent).name;
            printout.addCounted(std::exchange(start, indent) + opponentAndRound(opponent, round)
                                + resultFields(context, tournament.round(round), player.number));
        } else if (leaves) {
            // Reached only if the round brought neither a bye nor an opponent. A player who leaves
            // in a round he has played gets that round's line and no remark.
            printout.add(std::exchange(start, indent)
                         + opponentAndRound(' ' + context.texts[Msg::ProgressDroppedOut], round));
        }
        if (leaves)
            break;
    }
    // Still unchanged if no round gave a line, so the player is listed by number and name alone.
    if (start != indent)
        printout.add(start);
}

} // namespace

// Each question is asked only if the one before it let the report go on; a refusal at any point
// yields nothing.
std::optional<ProgressOrder> askForProgressReport(Session &session)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    Prompter &prompter = session.prompter();
    if (!requireOrTell(session, tournament.completedRound() > 0, Msg::NothingToReport))
        return std::nullopt;
    if (!tournament.isOver()
        && !prompter.confirm(texts[Msg::PrintUnfinishedReport], texts[Msg::ProgressReportTitle]))
        return std::nullopt;
    if (!prompter.confirm(texts[Msg::ReportIsAbout] + QString::number(estimatedPages(tournament))
                              + texts[Msg::Pages],
                          texts[Msg::ReportSizeTitle], Icon::Information))
        return std::nullopt;

    const std::optional<int> answer =
        parseWholeNumber(prompter.ask(texts[Msg::SortOrderPrompt], texts[Msg::PlayersSortedByTitle], "1"));
    // An answer that is no whole number leaves the optional empty, which equals neither 1 nor 2,
    // so it cancels the report as any other number does.
    if (answer == 1)
        return ProgressOrder::ByNumber;
    return answer == 2 ? std::optional(ProgressOrder::ByName) : std::nullopt;
}

Printout progressReport(const ReportContext &context, ProgressOrder order)
{
    const Tournament &tournament = context.tournament;
    const int rounds = tournament.completedRound();
    PrintoutBuilder printout(context, PageHeading::UndatedWide, titleLines(context));
    for (const PlayerRecord &player :
         order == ProgressOrder::ByName ? rosterByName(tournament) : rosterByNumber(tournament)) {
        addRounds(printout, context, player, rounds);
        printout.add();
        printout.count(1);
        // Asked after each player on behalf of the next: with 9 rounds the page ends if the count
        // exceeds 41. A break after the last player leaves an empty page, which pages() leaves
        // out.
        printout.breakUnlessRoomFor(rounds);
    }
    return printout.finish();
}

} // namespace tornivo
