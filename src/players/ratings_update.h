#pragma once

#include "rounds/session.h"

namespace tornivo {

/// Ratings are for the players of a sanctioned tournament, before round 1 is completed. Tells why not.
bool mayUpdateRatings(Session &session);

/// With the organiser's consent, deletes round 1 if it is drawn and makes the tournament rating adjusting.
/// False if he declines, or if a change could not be saved and was taken back.
bool prepareRatingsUpdate(Session &session);

/// Explains the record of a ratings file.
QString ratingsFormatText(const Tournament &tournament, const Texts &texts);

/// Gives each player and pre-registration the first rating that the file has for his member number, and
/// everybody else the default rating. A file with any fault is reported and changes nothing.
void updateRatingsFromFile(Session &session, const QString &path);

} // namespace tornivo
