/*
 * Carries the four posts between the settings and a Staff value, where a vacant post is a single
 * space on one side and empty on the other. saveStaff puts them into the session's tournament and
 * then saves the settings.
 */
#include "setup/staff.h"

namespace tornivo {

namespace {

/// How the settings spell a vacant post.
const QString vacant = QStringLiteral(" ");

} // namespace

Staff Staff::of(const TournamentSettings &settings)
{
    const auto holder = [](const QString &stored) { return stored == vacant ? QString() : stored; };
    return {holder(settings.headJudge), holder(settings.judge2), holder(settings.judge3),
            holder(settings.organizer)};
}

void Staff::storeIn(TournamentSettings &settings) const
{
    const auto stored = [](const QString &holder) { return holder.isEmpty() ? vacant : holder; };
    settings.headJudge = stored(headJudge);
    settings.judge2 = stored(judge2);
    settings.judge3 = stored(judge3);
    settings.organizer = stored(organizer);
}

bool saveStaff(Session &session, const Staff &staff)
{
    // Copied before storeIn overwrites the posts, so that settle has the former ones to go back
    // to.
    const Tournament before = session.tournament();
    staff.storeIn(session.tournament().settings);
    return session.settle(before, session.saveSettings()) == ChangeOutcome::Made;
}

} // namespace tornivo
