#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <QStringList>

namespace tornivo {

/// What the organiser has chosen for a new tournament, to be looked over before it is written.
QStringList creationSummary(const Tournament &tournament, const Texts &texts);

} // namespace tornivo
