#pragma once

#include "model/tournament.h"
#include "reports/record_line.h"

#include <vector>

namespace tornivo {

/// The two lists beside which results are entered.
struct ResultLists {
    std::vector<RecordLine> tables;  ///< In table order, each with the points it gave.
    std::vector<RecordLine> players; ///< Those at the listed tables, by name.
};

ResultLists resultLists(const Tournament &tournament, int round, bool outstandingOnly);

} // namespace tornivo
