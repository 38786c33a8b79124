#pragma once

#include "model/tournament.h"

#include <vector>

namespace tornivo {

struct ResultLine {
    QString text;
    int record = 0; ///< The table or player that the line stands for.
};

/// The two lists beside which results are entered.
struct ResultLists {
    std::vector<ResultLine> tables;  ///< In table order, each with the points it gave.
    std::vector<ResultLine> players; ///< Those at the listed tables, by name.
};

ResultLists resultLists(const Tournament &tournament, int round, bool outstandingOnly);

} // namespace tornivo
