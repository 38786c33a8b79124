#pragma once

#include "rounds/session.h"

#include <QStringList>

namespace tornivo {

enum class Query { WhoMetWho, RegularByes, DropOuts, AwardedByes, CutLog, ReliableRounds };

/// Whether the tournament has come far enough for the query.
bool isAnswerable(const Tournament &tournament, Query query);

/// The answer's lines. Who met who has none until whoMetWho() is given a player.
QStringList queryLines(const Session &session, Query query);

/// The opponents and points of the player whose number was typed; empty if that is no player's number.
QStringList whoMetWho(const Tournament &tournament, const Texts &texts, const QString &typedNumber);
/// What those points are, and where the duels are found.
QString whoMetWhoHint(const Tournament &tournament, const Texts &texts);

} // namespace tornivo
