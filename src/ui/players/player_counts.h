#pragma once

#include "model/tournament.h"
#include "texts/texts.h"
#include "ui/kit/widgets.h"

namespace tornivo {

/// How many players are pre-registered and enrolled, and how many more there is room for.
class PlayerCounts : public QWidget {
public:
    explicit PlayerCounts(const Texts &texts);

    void fill(const Tournament &tournament, const Texts &texts);

private:
    QLabel *m_preRegistered = makePanel("preRegisteredCount");
    QLabel *m_preRegisteredCaption = makeNote();
    QLabel *m_active = makePanel("activeCount");
    QLabel *m_activeCaption = makeLabel();
    QLabel *m_limit = makePanel("limit");
    QLabel *m_left = makePanel("placesLeft");
    QLabel *m_leftCaption = makeLabel();
    QLabel *m_overbooked = makeWarningSign("overbooked");
};

} // namespace tornivo
