/*
 * Builds the tournament's player lists, most of them twice: as a Table of cells and as a Printout
 * of fixed-width lines. Records come straight from the tournament or from a roster function, pass
 * through shared field helpers that format them, and end up as table rows or as entries given to a
 * PrintoutBuilder. A table row also carries a number that leads back to its record, so rows can be
 * sorted after they are made. The functions at the top of the public part decide whether a list
 * may be made at all. None of the lists changes the tournament; where a list needs another order,
 * a copy or the finished rows are sorted.
 */
#include "reports/player_lists.h"

#include "reports/roster.h"
#include "rounds/conditions.h"
#include "texts/fields.h"
#include "texts/name_order.h"

#include <algorithm>

namespace tornivo {

namespace {

using enum Align;

/// Blanks for a player without awarded byes.
QString byesField(int awardedByes, int width)
{
    // The blank field is as wide as a filled one, so a remark that follows starts in the same
    // column for every player.
    return awardedByes > 0 ? rightAligned(awardedByes, width) : blanks(width);
}

// Keeps its width when the tournament uses no ratings, so the fields after it do not move.
QString ratingField(const Tournament &tournament, const PlayerRecord &player, int width)
{
    return tournament.usesRatings() ? rightAligned(player.rating, width) : blanks(width);
}

/// The remark after `gap` blanks, if there is one.
QString remarkField(const QString &remark, int gap)
{
    // An empty remark brings no gap with it, so the line gets no further trailing blanks.
    return remark.isEmpty() ? remark : blanks(gap) + remark;
}

// The heading depends on semiDouble, whereas ratingField() decides by usesRatings() whether the
// column is filled. The two conditions are separate, so a change to one does not carry over to the
// other.
const QString &carriedOrRating(const ReportContext &context, Msg carried, Msg rating = Msg::Rating)
{
    return context.texts[context.tournament.semiDouble ? carried : rating];
}

// Shared by masterList() and playerListByName(). The rows keep the order of `players`, so the
// caller decides both who is listed and in what order.
Table listWithRemarks(const ReportContext &context, const QString &title,
                      const std::vector<PlayerRecord> &players, int memberWidth)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    // The alignments, the headings and the cells of each row match by position, six of each. A new
    // column has to go into all three at the same place. The member number is headed by the
    // numbering system in a sanctioned tournament and by a general heading otherwise.
    Table table{
        .title = title + context.atTime(),
        .columns = {Centre, Left, Centre, Centre, Centre, Left},
        .headings = {{texts[Msg::NumberHeading], texts[Msg::Name], carriedOrRating(context, Msg::Carried),
                      settings.sanctioned ? settings.numberingSystem : texts[Msg::MemberNumberHeading],
                      texts[Msg::Byes], texts[Msg::Remarks]}}};
    for (const PlayerRecord &player : players) {
        // The number after the cells is the row's record, here the player's own number and not his
        // position in the list.
        table.rows.push_back(
            {{rightAligned(player.number, 3), nameField(player.name),
              ratingField(context.tournament, player, 4), rightAligned(player.memberNumber, memberWidth),
              byesField(player.awardedByes, 1), leftAligned(remarkOn(player, texts, settings.rounds - 1), 1)},
             player.number});
    }
    return table;
}

// Takes a PlayerRecord or a PreRegistration, which share the fields used here. The number is a
// separate argument because preRegistrationList() supplies a position in its list instead. The
// rating is shown whether or not the tournament uses ratings.
template<typename Record>
TableRow rowWithRating(int number, const Record &record)
{
    return {{rightAligned(number, 3), nameField(record.name), rightAligned(record.rating, 4),
             rightAligned(record.memberNumber, 6), byesField(record.awardedByes, 1)},
            number};
}

// Four columns for the number and three blanks put the name after seven columns, level with the
// title of masterListPrintout(), which is indented by blanks(7). The caller appends the rating,
// the byes and any remark.
QString lineStart(const PlayerRecord &player, int memberWidth)
{
    return rightAligned(player.number, 4) + blanks(3) + nameField(player.name)
           + rightAligned(player.memberNumber, memberWidth);
}

// Works for both sections of awardedByesPrintout(). Two byes and member number 1234 give five
// blanks, "2", the member number right-aligned in nine columns, a blank and the name.
template<typename Record>
QString awardedByesLine(const Record &record)
{
    return blanks(5) + QString::number(record.awardedByes) + rightAligned(record.memberNumber, 9) + ' '
           + nameField(record.name);
}

// The heading, its underline and the blank line below. It must match the number of add() calls in
// addSectionHeading().
constexpr int sectionHeadingLineCount = 3;

void addSectionHeading(PrintoutBuilder &printout, const QString &heading)
{
    // Asked before anything is added, so the three lines stay on one page. At a count of 47 the
    // heading still fits and brings the count to 50; at 48 it moves to a new page. No room is
    // reserved for the entries that follow.
    printout.breakUnlessRoomFor(sectionHeadingLineCount);
    printout.add(blanks(5) + heading);
    printout.add(blanks(5) + underline(heading, u'-'));
    printout.add();
    // add() leaves the count as it is, so the three lines are counted here.
    printout.count(sectionHeadingLineCount);
}

} // namespace

// The second condition is tested only when the first holds, so a session that fails both hears of
// the first alone.
bool mayListSanctionedPlayers(Session &session)
{
    return requireSanctioned(session) && requirePlayers(session);
}

bool mayListPreRegistrations(Session &session)
{
    return requireOrWarn(session, !session.tournament().preRegistrations.empty(), Msg::NoPreRegistrations);
}

// Applies the same two filters as awardedByesPrintout(), so it agrees exactly when at least one of
// the two sections would have an entry. Without it, the printout could be a page with nothing but
// titles.
bool mayListAwardedByes(Session &session)
{
    const Tournament &tournament = session.tournament();
    const bool anyone = !withAwardedByes(tournament.preRegistrations).empty()
                        || !withAwardedByes(rosterByNumber(tournament)).empty();
    return requireOrWarn(session, anyone, Msg::NoneIndented);
}

Table masterList(const ReportContext &context)
{
    const Tournament &tournament = context.tournament;
    return listWithRemarks(context,
                           context.texts[Msg::MasterListForEvent] + tournament.settings.tournamentName,
                           tournament.players, 6);
}

// addCounted() ends a page when the count exceeds linesPerPage, which is 50, so a page takes 51
// players if the sheet is long enough. The count(1) before the loop makes that 50 on the first
// page. Later pages start again from a count of 0.
Printout masterListPrintout(const ReportContext &context)
{
    const Tournament &tournament = context.tournament;
    PrintoutBuilder printout(context, PageHeading::Dated,
                             {blanks(7) + context.texts[Msg::MasterList],
                              {},
                              carriedOrRating(context, Msg::MasterListCarryColumns, Msg::MasterListColumns),
                              {}});
    // The first page holds one line fewer than the others.
    printout.count(1);
    for (const PlayerRecord &player : tournament.players) {
        // Without ratings the blank field is five columns wide instead of six, so the byes and the
        // remark stand one column further to the left.
        printout.addCounted(lineStart(player, 11)
                            + ratingField(tournament, player, tournament.usesRatings() ? 6 : 5)
                            + byesField(player.awardedByes, 4) + blanks(2)
                            + remarkField(remarkOn(player, context.texts, tournament.settings.rounds), 2));
    }
    return printout.finish();
}

// Names the event by its id instead of the tournament name, and has no rating column, so it needs
// five columns where listWithRemarks() has six.
Table sanctionedMasterList(const ReportContext &context)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    Table table{.title = texts[Msg::MasterListForEvent] + settings.eventId + context.atTime(),
                .columns = {Centre, Left, Centre, Centre, Left},
                .headings = {{texts[Msg::NumberHeading], texts[Msg::Name], settings.numberingSystem,
                              texts[Msg::Byes], texts[Msg::Remarks]}}};
    for (const PlayerRecord &player : context.tournament.players) {
        table.rows.push_back(
            {{rightAligned(player.number, 3), nameField(player.name), rightAligned(player.memberNumber, 8),
              byesField(player.awardedByes, 1), remarkOn(player, texts)},
             player.number});
    }
    return table;
}

// The undated page heading has neither date nor time, unlike the title of sanctionedMasterList(),
// which ends with atTime().
Printout sanctionedMasterListPrintout(const ReportContext &context)
{
    const Texts &texts = context.texts;
    PrintoutBuilder printout(
        context, PageHeading::Undated,
        {blanks(13) + texts[Msg::SanctionedMasterListFor] + context.tournament.settings.eventId,
         {},
         blanks(13) + texts[Msg::SanctionedMasterListColumns],
         {}});
    for (const PlayerRecord &player : context.tournament.players) {
        printout.addCounted(blanks(11) + rightAligned(player.number, 4) + ' ' + nameField(player.name)
                            + blanks(5) + rightAligned(player.memberNumber, 8)
                            + byesField(player.awardedByes, 4) + remarkField(remarkOn(player, texts), 2));
    }
    return printout.finish();
}

Table playerListByName(const ReportContext &context)
{
    return listWithRemarks(context, context.texts[Msg::PlayersSortedByName], rosterByName(context.tournament),
                           8);
}

// Differs from the master list printout in its widths as well as its order: the member number
// takes 12 columns, and the blank rating field is as wide as a filled one.
Printout playerListByNamePrintout(const ReportContext &context)
{
    const Tournament &tournament = context.tournament;
    PrintoutBuilder printout(context, PageHeading::Dated,
                             {context.texts[Msg::PlayersSortedByName],
                              {},
                              carriedOrRating(context, Msg::ByNameCarryColumns, Msg::ByNameColumns),
                              {}});
    for (const PlayerRecord &player : rosterByName(tournament)) {
        printout.addCounted(
            lineStart(player, 12) + ratingField(tournament, player, 6) + byesField(player.awardedByes, 4)
            + blanks(2) + remarkField(remarkOn(player, context.texts, tournament.settings.rounds - 1), 1));
    }
    return printout.finish();
}

Table playerListByRating(const ReportContext &context)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    // A semi-double tournament is titled by the points carried, and its third column is headed to
    // match. The rows come from rosterByRating() in both cases.
    Table table{
        .title = tournament.semiDouble ? texts[Msg::PlayersByPointsCarried] + context.atTime()
                                       : texts[Msg::PlayersByRatingAt] + timeText(context.now),
        .columns = {Centre, Left, Centre, Centre, Centre},
        .headings = {{texts[Msg::NumberHeading], texts[Msg::Name], carriedOrRating(context, Msg::Carry),
                      tournament.settings.numberingSystem, texts[Msg::Byes]}}};
    for (const PlayerRecord &player : rosterByRating(tournament))
        table.rows.push_back(rowWithRating(player.number, player));
    return table;
}

Printout playerListByRatingPrintout(const ReportContext &context)
{
    PrintoutBuilder printout(
        context, PageHeading::Dated,
        {carriedOrRating(context, Msg::PlayersByPointsCarried, Msg::PlayersSortedByRating),
         {},
         carriedOrRating(context, Msg::ByCarryColumns, Msg::ByRatingColumns),
         {}});
    for (const PlayerRecord &player : rosterByRating(context.tournament)) {
        // The byes are the last field, so a player without any gets no padding and his line ends
        // with the rating field.
        printout.addCounted(lineStart(player, 12) + ratingField(context.tournament, player, 6)
                            + (player.awardedByes > 0 ? rightAligned(player.awardedByes, 4) : QString()));
    }
    return printout.finish();
}

// The number in the first column is the entry's position among the pre-registrations, not its row
// in the sorted table. If Zoe registered first and Ann second, the table shows Ann with 2 and then
// Zoe with 1.
Table preRegistrationList(const ReportContext &context)
{
    const Texts &texts = context.texts;
    const TournamentSettings &settings = context.tournament.settings;
    const std::vector<PreRegistration> &expected = context.tournament.preRegistrations;
    Table table{.title = texts[Msg::PreRegisteredNotEnrolled],
                .columns = {Centre, Left, Centre, Centre, Centre},
                .headings = {{QString(), texts[Msg::Name], carriedOrRating(context, Msg::Carried),
                              settings.sanctioned ? settings.numberingSystem : QString(), texts[Msg::Byes]}}};
    for (int i = 0; i < std::ssize(expected); ++i)
        table.rows.push_back(rowWithRating(i + 1, expected[i]));
    // The record of a row is its position counted from 1, hence the subtraction. The sort moves
    // the rows alone, so each record still points at its entry in `expected`. Entries with equal
    // names stay in the order of registration.
    std::ranges::stable_sort(table.rows, nameLess,
                             [&](const TableRow &row) { return expected[row.record - 1].name; });
    return table;
}

Printout preRegistrationListPrintout(const ReportContext &context)
{
    const Tournament &tournament = context.tournament;
    const Texts &texts = context.texts;
    // Serves both as the text printed after the name and as a sort key. Since the figures are
    // right-aligned in fixed widths, comparing the texts orders non-negative numbers that fit by
    // value: member number first, then rating, then byes.
    const auto figures = [](const PreRegistration &entry) {
        return rightAligned(entry.memberNumber, 11) + rightAligned(entry.rating, 8)
               + rightAligned(entry.awardedByes, 3);
    };
    // A copy, because sorting must leave the tournament's own order alone; the records of
    // preRegistrationList() depend on that order.
    std::vector<PreRegistration> expected = tournament.preRegistrations;
    // The less important key is sorted first. The stable sort by name that follows keeps this
    // order among equal names; swapping the two would list the entries by their figures.
    std::ranges::stable_sort(expected, {}, figures);
    std::ranges::stable_sort(expected, nameLess, &PreRegistration::name);

    const QStringList titleLines{
        blanks(8) + QString::number(expected.size()) + texts[Msg::PreRegisteredCountSuffix],
        {},
        toColumn(blanks(8) + texts[Msg::Name], 33) + rightAligned(tournament.settings.numberingSystem, 11)
            + blanks(tournament.semiDouble ? 2 : 1) + carriedOrRating(context, Msg::Carry) + ' '
            + texts[Msg::Byes],
        {}};
    // Here the heading and the titles count towards a full page. Each page starts at 3 + 4 = 7, so
    // it ends after 44 entries, when the count reaches 51.
    PrintoutBuilder printout(context, PageHeading::Dated, titleLines,
                             pageHeadingLineCount + static_cast<int>(titleLines.size()));
    for (const PreRegistration &entry : expected)
        printout.addCounted(blanks(8) + nameField(entry.name) + figures(entry));
    return printout.finish();
}

// Each section gets its heading only if it has entries. The count starts at 3 + 3 = 6 on each
// page; with two pre-registered players it reaches 9 after the heading, 11 after the entries and
// 12 after the gap.
Printout awardedByesPrintout(const ReportContext &context)
{
    const Texts &texts = context.texts;
    const QString &title = texts[Msg::AwardedByes];
    const QStringList titleLines{blanks(25) + title, blanks(25) + underline(title, u'='), {}};
    PrintoutBuilder printout(context, PageHeading::Dated, titleLines,
                             pageHeadingLineCount + static_cast<int>(titleLines.size()));

    const std::vector<PreRegistration> expected = withAwardedByes(context.tournament.preRegistrations);
    if (!expected.empty())
        addSectionHeading(printout, texts[Msg::PreRegisteredNotEnrolled]);
    for (const PreRegistration &entry : expected)
        printout.addCounted(awardedByesLine(entry));
    // The gap is added even if the first section is empty, and counted by hand because add() does
    // not count.
    printout.add();
    printout.count(1);

    const std::vector<PlayerRecord> enrolled = withAwardedByes(rosterByNumber(context.tournament));
    if (!enrolled.empty())
        addSectionHeading(printout, texts[Msg::EnrolledPlayers]);
    // Enrolled players have a number of their own, which is put in brackets behind the shared
    // line.
    for (const PlayerRecord &player : enrolled)
        printout.addCounted(awardedByesLine(player) + " (" + QString::number(player.number) + ')');
    return printout.finish();
}

} // namespace tornivo
