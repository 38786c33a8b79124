#pragma once

#include "model/tournament.h"

#include <gtest/gtest.h>

namespace tornivo {

/// Whether players, match program and schedule tell the same story.
testing::AssertionResult isSound(const Tournament &tournament);

} // namespace tornivo
