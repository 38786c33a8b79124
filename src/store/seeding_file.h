#pragma once

#include "model/playoff_seeding.h"
#include "model/tournament.h"
#include "texts/texts.h"

#include <QByteArray>

namespace tornivo {

/// How the seeding came about, in the words of its file and its printout.
QString seedingMethod(const PlayoffSeeding &seeding, const Texts &texts);

/// All the tournaments of a directory share this file, so it is written but never relied on.
QByteArray seedingBytes(const PlayoffSeeding &seeding, const Tournament &tournament, const Texts &texts);

} // namespace tornivo
