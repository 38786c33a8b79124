#pragma once

#include "reports/record_line.h"
#include "ui/kit/line_list.h"

namespace tornivo {

/// Makes the list show these lines. It stays scrolled as it is, and the marked record stays marked.
void showRecords(LineList *list, const std::vector<RecordLine> &lines);

/// The record of the current row if that is selected, otherwise 0: the focus alone makes a row current.
int markedRecord(const LineList *list);

} // namespace tornivo
