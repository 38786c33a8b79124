/*
 * Enrols a player while round 1 is in progress. The organiser chooses whether to delete the round
 * and draw again, to let the player join it, or to give him an awarded bye. All refusals come
 * before the tournament is changed; then the record is added, the player is placed in round 1, and
 * one save covers both steps. The code works on round 1 by number, so that round must have been
 * drawn.
 */
#include "players/late_enrolment.h"

#include "players/enrolment.h"
#include "rounds/bookkeeping.h"

#include <algorithm>

namespace tornivo {

namespace {

enum class LateChoice { None, Redraw, JoinRound, AwardedBye };

/// The player whom the draw of round 1 left without an opponent; 0 if there is none.
int playerWithOrdinaryBye(const Tournament &tournament)
{
    // Skips players with an awarded bye for round 1: they are meant to sit out and must not be
    // given an opponent.
    const auto found = std::ranges::find_if(tournament.players, [&](const PlayerRecord &player) {
        return player.status.isActive() && !player.hasAwardedBye(1)
               && tournament.round(1).schedule(player.number).isBye();
    });
    return found == tournament.players.end() ? 0 : found->number;
}

QString choicesText(const Texts &texts, bool hasOrdinaryBye)
{
    QStringList lines{texts[Msg::LateEnrolmentChoices], "", texts[Msg::LateChoiceRedraw],
                      texts[Msg::LateChoiceRedrawEnd]};
    // With nobody waiting for an opponent, a player who joins can only get a bye, so the text
    // offers that instead of a pairing.
    if (hasOrdinaryBye) {
        lines << texts[Msg::LateChoicePairWithBye] << texts[Msg::LateChoiceAwardedBye]
              << texts[Msg::LateChoiceAwardedByeEnd];
    } else {
        lines << texts[Msg::LateChoiceBye];
    }
    lines << "" << texts[Msg::MakeYourChoice];
    return lines.join('\n');
}

LateChoice askChoice(Session &session)
{
    const Texts &texts = session.texts();
    const QString prompt = choicesText(texts, playerWithOrdinaryBye(session.tournament()) != 0);
    const QString answer = session.prompter().ask(prompt, texts[Msg::LateEnrolmentTitle]).trimmed();
    if (answer == "1")
        return LateChoice::Redraw;
    if (answer == "2")
        return LateChoice::JoinRound;
    if (answer == "3")
        return LateChoice::AwardedBye;
    // An empty answer quietly gives up; other text that is no choice beeps and gives up too.
    if (!answer.isEmpty())
        session.prompter().beep();
    return LateChoice::None;
}

void seatAtFirstFreeTable(Round &round, int playerA, int playerB)
{
    int table = 1;
    // Relies on the matches being in table order. With tables 1, 2 and 4 in use it stops at 3, and
    // the match goes in at index 2, ahead of table 4.
    while (round.matchAt(table))
        ++table;
    const Match match{table, playerA, playerB};
    round.matches.insert(round.matches.begin() + (table - 1), match);
    // Replaces the waiting player's bye, and the points that came with it, by his new opponent.
    round.scheduleOpponents(match);
}

void placeInRound1(Tournament &tournament, int player)
{
    // The newcomer is already among the players, but his schedule entry is still empty, so he is
    // not found as his own opponent.
    const int opponent = playerWithOrdinaryBye(tournament);
    // A newcomer with an awarded bye for round 1 gets it even if somebody is waiting for an
    // opponent.
    if (opponent == 0 || tournament.player(player).hasAwardedBye(1))
        tournament.round(1).giveBye(player, tournament.settings.byePoints);
    else
        seatAtFirstFreeTable(tournament.round(1), opponent, player);
}

} // namespace

EntryOutcome enrolLatePlayer(Session &session, PlayerDetails details, EntryBoxes &boxes)
{
    const Texts &texts = session.texts();
    const LateChoice choice = askChoice(session);
    if (choice == LateChoice::None) {
        boxes.name.clear();
        boxes.memberNumber.clear();
        return {EntryField::Name};
    }
    if (choice == LateChoice::Redraw) {
        // The player is not enrolled here. Once the round is gone, entering him again leads to
        // enrolPlayer(). If it was not deleted, no message follows.
        if (deleteCurrentRound(session))
            session.prompter().tell(texts[Msg::Round1Deleted] + '\n' + texts[Msg::EnrolAndDrawAgain]);
        return {};
    }

    // The choice must agree with the byes box: an awarded bye needs at least 1 there, and joining
    // the round, checked below, needs 0.
    if (choice == LateChoice::AwardedBye && details.awardedByes == 0)
        return {EntryField::AwardedByes};
    if (const std::optional<EntryOutcome> refusal = refuseTakenMemberNumber(session, details.memberNumber))
        return *refusal;
    if (choice == LateChoice::JoinRound && details.awardedByes > 0) {
        session.prompter().warn(texts[Msg::Error]);
        return {EntryField::AwardedByes};
    }

    details.name = details.name.trimmed();
    // Copied before the record and the seat are added, so it holds neither if the change is taken
    // back.
    const Tournament before = session.tournament();
    const int number = addPlayer(session.tournament(), details);
    placeInRound1(session.tournament(), number);
    if (session.settle(before, session.save()) == ChangeOutcome::TakenBack)
        return {};
    session.prompter().tell(texts[Msg::LatePlayerEnrolled]);
    return EntryOutcome::finishedWith(number);
}

} // namespace tornivo
