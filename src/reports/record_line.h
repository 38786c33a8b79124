#pragma once

#include <QString>

namespace tornivo {

/// A line of a list, and the number of the player, table or other record that it stands for.
struct RecordLine {
    QString text;
    int record = 0; ///< 0 if the line stands for nothing.
};

} // namespace tornivo
