/*
 * Looks up matches by table or player and keeps the schedule, a second list that holds each
 * player's opponent or bye. Code that changes a pairing must update both: byes are read from the
 * schedule alone, completeness and results from the matches alone.
 */
#include "model/round.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tornivo {

namespace {

bool isDecided(const Match &match)
{
    return match.result.has_value();
}

} // namespace

const Match *Round::matchAt(int table) const
{
    const auto found = std::ranges::find(matches, table, &Match::table);
    return found == matches.end() ? nullptr : &*found;
}

Match *Round::matchAt(int table)
{
    // Casting const away is allowed here, as this overload is called only on a Round that is not
    // const.
    return const_cast<Match *>(std::as_const(*this).matchAt(table));
}

const Match *Round::matchOf(int player) const
{
    const auto found = std::ranges::find_if(matches, [=](const Match &match) { return match.seats(player); });
    return found == matches.end() ? nullptr : &*found;
}

void Round::setSchedule(int player, ScheduleEntry entry)
{
    // Growing fills any gap with empty entries, so players can be entered in any order. Numbers
    // start at 1: for 0, at() throws.
    if (player > std::ssize(m_schedule))
        m_schedule.resize(player);
    m_schedule.at(player - 1) = entry;
}

void Round::scheduleOpponents(const Match &match)
{
    setSchedule(match.playerA, {match.playerB});
    setSchedule(match.playerB, {match.playerA});
}

std::vector<int> Round::byes() const
{
    std::vector<int> players;
    for (int player = 1; player <= std::ssize(m_schedule); ++player) {
        if (schedule(player).isBye())
            players.push_back(player);
    }
    return players;
}

bool Round::isPairedLike(const Round &other) const
{
    const auto seats = [](const Match &match) {
        return std::tuple(match.table, match.playerA, match.playerB);
    };
    return std::ranges::equal(matches, other.matches, {}, seats, seats) && byes() == other.byes();
}

int Round::outstandingCount() const
{
    return static_cast<int>(std::ssize(matches) - std::ranges::count_if(matches, isDecided));
}

bool Round::isComplete() const
{
    // A round without matches, where everybody has a bye, counts as complete.
    return std::ranges::all_of(matches, isDecided);
}

bool Round::hasResults() const
{
    return std::ranges::any_of(matches, isDecided);
}

bool Round::operator==(const Round &other) const
{
    // Goes up to the longer schedule, as a missing entry equals an empty one.
    const auto players = static_cast<int>(std::max(m_schedule.size(), other.m_schedule.size()));
    for (int player = 1; player <= players; ++player) {
        if (schedule(player) != other.schedule(player))
            return false;
    }
    return matches == other.matches;
}

} // namespace tornivo
