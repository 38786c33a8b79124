#pragma once

#include "rounds/session.h"

#include <optional>
#include <variant>

namespace tornivo {

inline constexpr int ratingLength = 4;
inline constexpr int carriedPointsLength = 2;

/// A pasted or imported text can hold characters that the tournament's files cannot: they become blanks.
void blankControlCharacters(QString &text);

enum class EntryField { Number, Name, MemberNumber, Rating, AwardedByes };

/// What stands in the boxes of the players window.
struct EntryBoxes {
    QString number;
    QString name;
    QString memberNumber;
    QString rating;
    QString awardedByes;

    /// Ready for the next player. While players can be enrolled, his number is filled in.
    static EntryBoxes fresh(const Tournament &tournament);
    static EntryBoxes of(const PlayerRecord &player);
    static EntryBoxes of(const PreRegistration &entry);

    bool operator==(const EntryBoxes &) const = default;
};

/// Where typing starts in fresh boxes.
EntryField firstField(const Tournament &tournament);

/// What the window is to show after an entry. A pre-registration's place counts from 1.
struct EntryOutcome {
    std::optional<EntryField> focus; ///< Without one, the focus stays.
    int player = 0;                  ///< The player to point out; 0 for none.
    int preRegistration = 0;         ///< The place of the pre-registration to point out; 0 for none.
    bool finished = false;           ///< The player is dealt with, and the window turns to the next.
    QString refusal; ///< To be told, with a beep, once the record that it speaks of is pointed out.

    static EntryOutcome finishedWith(int player) { return {.player = player, .finished = true}; }
};

/// A player's data before he has a number, which is just what a pre-registration holds.
using PlayerDetails = PreRegistration;

/// The data in the boxes, or the first box that is wrong. Tidies the boxes, and beeps at one that holds
/// something it must not. What the tournament does not use is left empty.
std::variant<PlayerDetails, EntryField> readBoxes(Session &session, EntryBoxes &boxes);

} // namespace tornivo
