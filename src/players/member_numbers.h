#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

namespace tornivo {

/// What the organiser types for a member number that the player cannot give.
inline const QString numberForgotten = QStringLiteral("1");
inline const QString noNumberYet = QStringLiteral("2");

bool isPlaceholder(const QString &memberNumber);

/// Whether the sanctioning body can have given it out: a number of 5 to 8 characters.
bool isOfficialMemberNumber(const QString &memberNumber);

/// The member number to store for an enrolled player. A placeholder takes the next JOE or TEMP number.
QString issueMemberNumber(TournamentSettings &settings, const QString &typed);

/// The first active player but `except` who has the member number. Null if there is none, and always in a
/// tournament that is not sanctioned.
const PlayerRecord *holderOf(const Tournament &tournament, const QString &memberNumber, int except = 0);

/// " has already been registered for player 7 Ann Lee", on two lines.
QString registeredForText(const PlayerRecord &holder, const Texts &texts);
/// The same, after the name of the numbering system and the number.
QString memberNumberTakenText(const Tournament &tournament, const PlayerRecord &holder, const Texts &texts);

} // namespace tornivo
