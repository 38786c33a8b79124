/*
 * Settles which member number is stored for a player and finds the active player who already holds
 * one. A typed placeholder is traded for a serial number made from counters in the tournament
 * settings, so whoever calls this must save the settings along with the player. The holder that
 * the search finds is the one the message texts describe.
 */
#include "players/member_numbers.h"

#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

constexpr int minOfficialLength = 5;
constexpr int lastTempSerial = 99;

QString serialText(int serial, int digits)
{
    return QString::number(serial).rightJustified(digits, '0');
}

} // namespace

bool isPlaceholder(const QString &memberNumber)
{
    return memberNumber == numberForgotten || memberNumber == noNumberYet;
}

bool isOfficialMemberNumber(const QString &memberNumber)
{
    return memberNumber.size() >= minOfficialLength && memberNumber.size() <= maxMemberNumberLength
           && parseNumber(memberNumber);
}

QString issueMemberNumber(TournamentSettings &settings, const QString &typed)
{
    if (!isPlaceholder(typed))
        return typed;
    // With nextTempSerial at 7 this gives TEMP07 and leaves the counter at 8. Once TEMP99 is used
    // up, a JOE number is issued instead.
    if (typed == noNumberYet && settings.nextTempSerial <= lastTempSerial)
        return "TEMP" + serialText(settings.nextTempSerial++, 2);
    return "JOE" + serialText(settings.nextJoeSerial++, 3);
}

const PlayerRecord *holderOf(const Tournament &tournament, const QString &memberNumber, int except)
{
    if (!tournament.settings.sanctioned)
        return nullptr;
    const auto holder = std::ranges::find_if(tournament.players, [&](const PlayerRecord &player) {
        // A player who has left does not block his number for others.
        return player.status.isActive() && player.number != except && player.memberNumber == memberNumber;
    });
    return holder == tournament.players.end() ? nullptr : &*holder;
}

QString registeredForText(const PlayerRecord &holder, const Texts &texts)
{
    return texts[Msg::AlreadyRegisteredFor] + '\n' + texts[Msg::PlayerInSentence]
           + QString::number(holder.number) + ' ' + holder.name;
}

QString memberNumberTakenText(const Tournament &tournament, const PlayerRecord &holder, const Texts &texts)
{
    return tournament.settings.numberingSystem + ' ' + holder.memberNumber + registeredForText(holder, texts);
}

} // namespace tornivo
