#pragma once

#include "rounds/session.h"

#include <optional>
#include <vector>

namespace tornivo {

/// What an organiser's file of players held.
struct PreRegistrationImport {
    std::vector<PreRegistration> accepted;
    int bypassed = 0; ///< Lines that are no record or hold a wrong value, and records there is no room for.
};

/// False, with a message, once round 1 is drawn.
bool mayImportPreRegistrations(Session &session);

/// Explains which fields a record must have in this tournament.
QString importFormatText(const Tournament &tournament, const Texts &texts);

/// Changes nothing. A line is a record, and one with a field too few or too many is bypassed. A file that
/// cannot be read is reported, and gives nothing.
std::optional<PreRegistrationImport> readPreRegistrationImport(Session &session, const QString &path);

/// Puts the accepted records in the place of all pre-registrations, and reports. The old ones stay if none
/// was accepted, or if the new ones cannot be saved.
void applyPreRegistrationImport(Session &session, const PreRegistrationImport &imported);

} // namespace tornivo
