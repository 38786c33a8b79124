#pragma once

#include "reports/printout.h"
#include "reports/table.h"

namespace tornivo {

// The conditions of the lists. Each tells why it refuses.

bool mayListSanctionedPlayers(Session &session);
bool mayListPreRegistrations(Session &session);
bool mayListAwardedByes(Session &session);

// Every record, in number order.
Table masterList(const ReportContext &context);
Printout masterListPrintout(const ReportContext &context);
Table sanctionedMasterList(const ReportContext &context);
Printout sanctionedMasterListPrintout(const ReportContext &context);

// The players who are not deleted. Of two who are equal, the lower number comes first.
Table playerListByName(const ReportContext &context);
Printout playerListByNamePrintout(const ReportContext &context);
Table playerListByRating(const ReportContext &context);
Printout playerListByRatingPrintout(const ReportContext &context);

// By name.
Table preRegistrationList(const ReportContext &context);
Printout preRegistrationListPrintout(const ReportContext &context);

/// The pre-registered and then the enrolled players who have awarded byes, fewest byes first.
Printout awardedByesPrintout(const ReportContext &context);

} // namespace tornivo
