#pragma once

#include "rounds/session.h"

namespace tornivo {

/// What every view and printout is made from.
struct ReportContext {
    const Tournament &tournament;
    const Texts &texts;
    QDateTime now;
    QDate openedOn; ///< The date in the page headings.

    static ReportContext of(const Session &session)
    {
        return {session.tournament(), session.texts(), session.now(), session.openedOn()};
    }

    /// " at 14:05", which ends the title of a view.
    QString atTime() const { return texts[Msg::At] + timeText(now); }
};

} // namespace tornivo
