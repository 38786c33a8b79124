#pragma once

#include "rounds/session.h"

namespace tornivo {

/// The officials of a sanctioned tournament, each as an id and a name in one text. A vacant post is empty.
struct Staff {
    QString headJudge;
    QString judge2;
    QString judge3;
    QString organizer;

    static Staff of(const TournamentSettings &settings);
    void storeIn(TournamentSettings &settings) const;
};

/// False if the change could not be saved, and was taken back.
bool saveStaff(Session &session, const Staff &staff);

} // namespace tornivo
