/*
 * Turns a playoff seeding or bracket into lines of text, for a list in a window or for a printed
 * drawing. The seeding is read pair by pair: seedingLines() lists the pairs between separators,
 * and drawingOf() spaces them out and joins them with strokes, round after round, for
 * bracketPrintout(). bracketLines() works from the matches of the bracket instead and shows the
 * games won.
 */
#include "reports/playoff_reports.h"

#include "store/seeding_file.h"
#include "texts/fields.h"

namespace tornivo {

namespace {

// Player 7 named Ann gives "(  7) Ann".
QString numberAndName(const Tournament &tournament, int player)
{
    return '(' + rightAligned(player, 3) + ") " + tournament.player(player).name;
}

// The name starts after ten columns with or without a score, because six for the games and four
// for the mark equal the ten blanks. At 3 to 1 the first side gets " +  " and the other four
// blanks; at a tie neither is marked.
QString sideOf(const Tournament &tournament, int player, int games, int otherGames)
{
    const QString name = tournament.nameOf(player);
    if (games == 0 && otherGames == 0)
        return blanks(10) + name;
    return rightAligned(games, 6) + (games > otherGames ? " +  " : blanks(4)) + name;
}

// In the drawing a pair takes three lines: its two players and a gap.
constexpr int linesPerPair = 3;
// Counted from 1. The winner's line fills columns 38 to 45, so the first upright stroke goes into
// column 46.
constexpr int underlineColumn = 38;
constexpr int strokeLength = 8;

/// Adds the upright strokes that join two winners, and the level stroke that leads on from their middle.
QString withJoins(QString text, int line, int pairCount)
{
    int column = underlineColumn + strokeLength;
    for (int pairsJoined = 2; pairsJoined <= pairCount; pairsJoined *= 2) {
        const int height = pairsJoined * linesPerPair;
        const int reach = (height - 1) / 4;
        const int fromMiddle = std::abs(line % height - height / 2);
        if (fromMiddle <= reach)
            text = toColumn(text, column) + '|' + QString(fromMiddle == 0 ? strokeLength : 0, '-');
        // One column for the upright stroke and the rest for the level one, so the next round's
        // stroke meets its end.
        column += strokeLength + 1;
    }
    return text;
}

QStringList drawingOf(const Tournament &tournament, const PlayoffSeeding &seeding)
{
    const int pairCount = static_cast<int>(seeding.places.size()) / 2;
    auto place = seeding.places.begin();
    QStringList drawing;
    // Lines count from 1, as withJoins() expects. The gap after the last pair is left out: four
    // pairs take 11 lines.
    for (int line = 1; line < pairCount * linesPerPair; ++line) {
        QString text = blanks(5);
        if (line % linesPerPair != 0) {
            const auto [seed, player] = *place++;
            text += rightAligned(seed, 2) + ' ' + numberAndName(tournament, player);
        }
        // The line for the winner is drawn on the pair's first line only.
        if (line % linesPerPair == 1)
            text = leftAligned(text, underlineColumn - 1) + QString(strokeLength, '_');
        // Gap lines pass through here too, because the strokes cross them.
        drawing << withJoins(text, line, pairCount);
    }
    return drawing;
}

} // namespace

std::vector<RecordLine> seedingLines(const Tournament &tournament, const PlayoffSeeding &seeding,
                                     int markedPlace)
{
    const RecordLine separator{' ' + QString(seedingLineLength - 1, '-')};
    std::vector<RecordLine> lines;
    int place = 0;
    // Places count from 1, so a `markedPlace` of 0 stars nobody. Four players give seven lines: a
    // separator, two players, a separator, two players and a separator.
    for (const auto &[seed, player] : seeding.places) {
        if (++place == 1)
            lines.push_back(separator);
        const QChar mark = place == markedPlace ? u'*' : u' ';
        lines.push_back({rightAligned(seed, 3) + mark + numberAndName(tournament, player), place});
        if (place % 2 == 0)
            lines.push_back(separator);
    }
    return lines;
}

std::vector<RecordLine> bracketLines(const ReportContext &context, const PlayoffBracket &bracket,
                                     int separatorLength)
{
    std::vector<RecordLine> lines;
    for (const std::vector<PlayoffMatch> &round : bracket.rounds) {
        // Compares addresses, which works only while the loop variable is a reference into the
        // bracket.
        if (&round == &bracket.rounds.back())
            lines.push_back({context.texts[Msg::Final]});
        for (const PlayoffMatch &match : round) {
            if (match.isNotPlayed())
                continue;
            const auto &[number, playerA, playerB, gamesA, gamesB] = match;
            lines.push_back(
                {rightAligned(number, 3) + sideOf(context.tournament, playerA, gamesA, gamesB), number});
            // The games are swapped so that sideOf() sees this player's own first. Three blanks
            // stand in for the match number.
            lines.push_back({blanks(3) + sideOf(context.tournament, playerB, gamesB, gamesA)});
            // Whatever follows the final in its round is listed under this heading. If the final
            // is not played, the loop has already moved on and the heading is missing.
            if (&match == &bracket.finalMatch())
                lines.push_back({context.texts[Msg::ThirdPlaceMatch]});
        }
        lines.push_back({QString(separatorLength, '-')});
    }
    return lines;
}

Printout bracketPrintout(const ReportContext &context, const PlayoffSeeding &seeding, bool provisional)
{
    constexpr int linesAboveDrawing = 10;
    const Texts &texts = context.texts;
    const QString title = provisional ? blanks(15) + texts[Msg::ProvisionalPlayoffHeading]
                                      : blanks(14) + texts[Msg::PlayoffHeading];
    const QString method = blanks(15) + texts[Msg::Method] + seedingMethod(seeding, texts);
    PrintoutBuilder printout(context, PageHeading::DatedSinglePage, {title, QString(), method});
    // The ten line breaks become ten blank lines when add() splits the text. Nothing is counted,
    // so only the length of the sheet can divide the drawing.
    printout.add(QString(linesAboveDrawing, '\n') + drawingOf(context.tournament, seeding).join('\n'));
    return printout.finish();
}

} // namespace tornivo
