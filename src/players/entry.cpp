/*
 * Fills the boxes of the players window and reads them back as a player's data. Reading goes from
 * name to member number, rating and awarded byes, and stops at the first wrong box, so the boxes
 * after it are left untidied and unchecked. A missing name or member number gets no beep, because
 * the organiser may simply not have typed it yet.
 */
#include "players/entry.h"

#include "players/member_numbers.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

void blankControlCharacters(QString &text)
{
    std::ranges::replace_if(
        text, [](QChar character) { return character < u' '; }, QChar(QChar::Space));
}

EntryBoxes EntryBoxes::fresh(const Tournament &tournament)
{
    // Deleted players count too: after 12 records the next number is 13, the one that addPlayer()
    // will give.
    return {.number = tournament.completedRound() == 0 ? QString::number(tournament.playerCount() + 1) : "",
            .rating = QString::number(tournament.usableRating(0)),
            .awardedByes = "0"};
}

EntryBoxes EntryBoxes::of(const PlayerRecord &player)
{
    return {QString::number(player.number), player.name, player.memberNumber, QString::number(player.rating),
            QString::number(player.awardedByes)};
}

EntryBoxes EntryBoxes::of(const PreRegistration &entry)
{
    // The number stays blank, as a pre-registered player gets one only when he is enrolled.
    return {"", entry.name, entry.memberNumber.trimmed(), QString::number(entry.rating),
            QString::number(entry.awardedByes)};
}

EntryField firstField(const Tournament &tournament)
{
    return tournament.completedRound() == 0 ? EntryField::Name : EntryField::Number;
}

std::variant<PlayerDetails, EntryField> readBoxes(Session &session, EntryBoxes &boxes)
{
    const Tournament &tournament = session.tournament();
    const auto refuse = [&](EntryField field) {
        session.prompter().beep();
        return field;
    };

    blankControlCharacters(boxes.name);
    if (boxes.name.size() < minNameLength)
        return EntryField::Name;
    PlayerDetails details{.name = boxes.name};

    if (tournament.settings.sanctioned) {
        blankControlCharacters(boxes.memberNumber);
        details.memberNumber = boxes.memberNumber = boxes.memberNumber.trimmed();
        if (details.memberNumber.isEmpty())
            return EntryField::MemberNumber;
        // A single character passes only as a placeholder; longer numbers are not checked further
        // here.
        if (details.memberNumber.size() == 1 && !isPlaceholder(details.memberNumber))
            return refuse(EntryField::MemberNumber);
    }

    if (tournament.usesRatings()) {
        // The 0 is written into the box as well, so the organiser sees what was taken.
        if (boxes.rating.isEmpty())
            boxes.rating = "0";
        const std::optional<double> rating = parseNumber(boxes.rating);
        if (!rating)
            return refuse(EntryField::Rating);
        details.rating = roundToEven(*rating);
    }

    // Text that cannot be read becomes -1, so that one range check refuses it too. With 5 rounds,
    // 0 to 4 byes pass.
    details.awardedByes = parseWholeNumber(boxes.awardedByes).value_or(-1);
    if (details.awardedByes < 0 || details.awardedByes >= tournament.settings.rounds)
        return refuse(EntryField::AwardedByes);
    return details;
}

} // namespace tornivo
