/*
 * Shows the head counts of the players window: pre-registrations on one row, enrolled or active
 * players with the limit on the next. The labels are built once, and fill() sets numbers, captions
 * and visibility anew from the tournament, so it can be called after any change.
 */
#include "ui/players/player_counts.h"

#include "players/pre_registration.h"
#include "texts/fields.h"

namespace tornivo {

PlayerCounts::PlayerCounts(const Texts &texts)
{
    m_preRegisteredCaption->setText(texts[Msg::PreRegisteredNotEnrolled]);
    m_preRegisteredCaption->setAlignment(Qt::AlignVCenter);
    m_leftCaption->setText(texts[Msg::Left]);
    for (QLabel *count : {m_preRegistered, m_active, m_limit, m_left}) {
        count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        makeBold(count);
    }
    setLayout(column({row({m_preRegistered, m_preRegisteredCaption}),
                      row({m_active, m_activeCaption, Stretch(), makeLabel("Max"), m_limit, m_leftCaption,
                           m_left, m_overbooked})}));
    layout()->setContentsMargins({});
}

void PlayerCounts::fill(const Tournament &tournament, const Texts &texts)
{
    // True until a round has been completed. After that the count is captioned as active players,
    // and the places left disappear while the limit stays.
    const bool enrolling = tournament.completedRound() == 0;
    m_preRegistered->setText(
        rightAligned(static_cast<int>(tournament.preRegistrations.size()), numberLength));
    m_preRegistered->setVisible(showsPreRegistrations(tournament));
    m_preRegisteredCaption->setVisible(showsPreRegistrations(tournament));
    m_active->setText(rightAligned(tournament.activeCount(), numberLength));
    m_activeCaption->setText(texts[enrolling ? Msg::EnrolledPlayers : Msg::ActivePlayers]);
    m_limit->setText(rightAligned(tournament.playerLimit(), numberLength));
    m_left->setText(rightAligned(placesLeft(tournament), numberLength));
    m_left->setVisible(enrolling);
    m_leftCaption->setVisible(enrolling);
    // The sign needs a negative number of places: with -2 left it shows, with 0 left it does not.
    m_overbooked->setVisible(enrolling && placesLeft(tournament) < 0);
}

} // namespace tornivo
