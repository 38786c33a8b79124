/*
 * Tests how players are enrolled, changed, removed, re-entered and pre-registered. A test opens a
 * built tournament, queues the organiser's answers and inputs in the prompter, submits a set of
 * boxes, and then checks the outcome, the tournament in memory and whether it is saved. An outcome
 * tells whether the entry finished, which box gets the focus and why it was refused. The last two
 * tests limit the steps the disk has left, to see what an interrupted save leaves behind.
 */
#include "players/entry_mode.h"
#include "players/pre_registration.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

void makeRated(Tournament &tournament)
{
    tournament.settings.sanctioned = tournament.settings.ratingAdjusting = true;
    for (PlayerRecord &player : tournament.players)
        player.rating = 1700;
}

class PlayerEntry : public SessionTest {
protected:
    // The boxes are, in order, player number, name, member number, rating and awarded byes; those
    // left out at the end stay empty.
    EntryOutcome submit(EntryMode mode, EntryBoxes boxes, AutoSave autoSave = AutoSave::On)
    {
        return enter(session(), mode, boxes, 0, autoSave);
    }
};

TEST_F(PlayerEntry, RefusesWrongBoxesAndIssuesPlaceholderNumbers)
{
    open(TournamentBuilder(2).with(makeRated));
    // Each row has one wrong box and names the box that must get the focus. Member number 10002 is
    // already held by player 2, and a space in front does not get it accepted.
    const std::pair<EntryBoxes, EntryField> wrong[] = {
        {{"x", "Ann", "55555", "1600", "0"}, EntryField::Number},
        {{"3", "A", "55555", "1600", "0"}, EntryField::Name},
        {{"3", "Ann", "7", "1600", "0"}, EntryField::MemberNumber},
        {{"3", "Ann", " 10002", "1600", "0"}, EntryField::MemberNumber},
        {{"3", "Ann", "55555", "x", "0"}, EntryField::Rating},
        {{"3", "Ann", "55555", "1600", "8"}, EntryField::AwardedByes}};
    for (const auto &[boxes, field] : wrong)
        EXPECT_EQ(submit(EntryMode::Enrol, boxes).focus, field);

    // A 2 as member number asks for a placeholder from the TEMP series. The first entry takes
    // TEMP99, the last with two digits, so the second has to go over to JOE001.
    tournament().settings.nextTempSerial = 99;
    submit(EntryMode::Enrol, {"3", "Ann\001Lee", "2", "1600", "0"});
    submit(EntryMode::Enrol, {"4", "Bo", "2", "1600", "0"});
    EXPECT_EQ(tournament().player(3).memberNumber, "TEMP99");
    EXPECT_EQ(tournament().player(4).memberNumber, "JOE001");
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerEntry, ALatePlayerGetsTheByeOrPlaysItsHolder)
{
    open(TournamentBuilder(2).with(makeRated).round({{1, 2}}));
    // The same choice works differently each time. Player 3 finds no bye in round 1 and gets one,
    // worth 3 points; player 4 then finds player 3 with the bye and is paired with him at table 2,
    // which takes those points away again.
    prompter.inputs = {"2", "2"};
    submit(EntryMode::Enrol, {"3", "Ann", "55555", "1850", "0"});
    EXPECT_EQ(tournament().round(1).schedule(3), ScheduleEntry::bye(3));
    EXPECT_EQ(tournament().player(3).rating, 1850);
    submit(EntryMode::Enrol, {"4", "Bo", "55556", "1600", "0"});
    EXPECT_EQ(tournament().round(1).matches.back(), (Match{2, 3, 4}));
    EXPECT_EQ(tournament().round(1).schedule(3).roundPoints, 0);
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerEntry, AwardedByesChangeOnlyForRoundsNotPlayed)
{
    struct Case {
        int before, after, stored, currentRound;
    };
    // Awarded byes cover the rounds from 1 up to their number. Two rounds are played and round 3
    // is drawn with player 1 sitting out. Going from 0 to 3 would reach back into the played
    // rounds, so 0 stays. Going from 2 to 3 or from 4 to 2 changes his claim to round 3, so its
    // draw is dropped and the current round falls to 2. Going from 3 to 4 or from 5 to 4 leaves
    // round 3 standing.
    for (const Case c :
         {Case{0, 3, 0, 3}, {3, 4, 4, 3}, {2, 3, 3, 2}, {4, 2, 2, 2}, {4, 3, 4, 3}, {5, 4, 4, 3}}) {
        open(TournamentBuilder(5).play(2).round({{2, 3}, {4, 5}}, {1}));
        tournament().player(1).awardedByes = c.before;
        prompter.answers = {Answer::Ok};
        submit(EntryMode::ChangeEnrolled, {"1", "Ann", "", "", QString::number(c.after)});
        EXPECT_EQ(tournament().player(1).awardedByes, c.stored) << c.before << " to " << c.after;
        EXPECT_EQ(tournament().currentRound(), c.currentRound) << c.before << " to " << c.after;
    }
}

TEST_F(PlayerEntry, BeforeRoundOneIsDrawnAnyAwardedByesAreTaken)
{
    struct Case {
        int before;
        QString after;
        bool active;
        int stored;
        QString refusal; ///< Empty for a bare beep.
    };
    // With no round drawn, any number up to 7 can be changed freely. An 8 is turned down with just
    // a beep, a deleted player with a beep and a message; both keep the 1.
    for (const Case &c : {Case{1, "0", true, 0},
                          {0, "2", true, 2},
                          {2, "1", true, 1},
                          {7, "0", true, 0},
                          {1, "8", true, 1},
                          {1, "0", false, 1, "This player is deleted or has dropped out"}}) {
        SCOPED_TRACE(QString::number(c.before) + " to " + c.after);
        open(TournamentBuilder(2).with([&](Tournament &t) {
            t.player(1).awardedByes = c.before;
            if (!c.active)
                t.player(1).status = PlayerStatus::deleted();
        }));
        // The cases share one prompter, so the count has to start again for each.
        prompter.beeps = 0;
        const EntryOutcome outcome = submit(EntryMode::ChangeEnrolled, {"1", "Ann", "", "", c.after});
        // This works because no accepted case stores the number that was there before; such a case
        // would be taken for a refusal.
        const bool taken = c.stored != c.before;
        EXPECT_EQ(outcome.finished, taken);
        EXPECT_EQ(tournament().player(1).awardedByes, c.stored);
        EXPECT_EQ(prompter.beeps, taken ? 0 : 1);
        EXPECT_EQ(prompter.takeTexts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(PlayerEntry, DropOutAndReEntryFollowTheRoundInProgress)
{
    open(TournamentBuilder(6)
             .play(1)
             .with([](Tournament &t) {
                 t.player(5).status = t.player(6).status = PlayerStatus::droppedOutAfter(1);
                 t.player(6).awardedByes = 2;
             })
             .round({{1, 2, {{2, 0}}}, {3, 4}}));
    prompter.answers = {Answer::Ok, Answer::Ok, Answer::Cancel, Answer::Ok};
    // Round 2 is under way. Player 6 has an awarded bye for it and can come back into it at once;
    // player 5 has none, and his re-entry does not finish.
    EXPECT_FALSE(submit(EntryMode::ReEnter, {"5"}).finished);
    EXPECT_TRUE(submit(EntryMode::ReEnter, {"6"}).finished);
    EXPECT_TRUE(tournament().round(2).schedule(6).isBye());
    EXPECT_FALSE(submit(EntryMode::Remove, {"3"}).finished);
    submit(EntryMode::Remove, {"1"});
    EXPECT_EQ(tournament().player(1).status.dropOutRound(), 2);
    // Player 1 had left in the round still in progress, so taking him back drops the draw of round
    // 2 and the tournament returns to round 1.
    submit(EntryMode::ReEnter, {"1"});
    EXPECT_EQ(prompter.takeTexts().last(),
              "OK, re-entry implemented\nMatch program for round 2 has been deleted.");
    EXPECT_EQ(tournament().currentRound(), 1);
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerEntry, ALatePlayerIsEnrolledOnlyByAChoiceThatFitsHisByes)
{
    struct Case {
        QString choice, byes;
        std::optional<EntryField> focus;
        int beeps, players, currentRound;
    };
    // Player 3 holds the bye of round 1. An empty choice enrols nobody, and 4 is no choice and
    // beeps. Choice 1 drops the draw without enrolling him yet. Choice 2 does not go with an
    // awarded bye, whereas choice 3 needs one: with 0 the focus goes to that box, with 2 he is
    // enrolled.
    for (const Case &c : {Case{"", "0", EntryField::Name, 0, 3, 1},
                          {"4", "0", EntryField::Name, 1, 3, 1},
                          {"1", "0", {}, 0, 3, 0},
                          {"2", "1", EntryField::AwardedByes, 1, 3, 1},
                          {"3", "0", EntryField::AwardedByes, 0, 3, 1},
                          {"3", "2", {}, 0, 4, 1}}) {
        SCOPED_TRACE(c.choice + " with byes " + c.byes);
        open(TournamentBuilder(3).round({{1, 2}}, {3}));
        prompter.inputs = {c.choice};
        prompter.beeps = 0;
        EXPECT_EQ(submit(EntryMode::Enrol, {"4", "Ann", "", "", c.byes}, AutoSave::Off).focus, c.focus);
        EXPECT_EQ(prompter.beeps, c.beeps);
        EXPECT_EQ(tournament().playerCount(), c.players);
        EXPECT_EQ(tournament().currentRound(), c.currentRound);
        EXPECT_TRUE(isSaved());
    }
    // The tournament of the last case is still open: both the earlier holder and the newcomer have
    // a bye in round 1.
    EXPECT_TRUE(tournament().round(1).schedule(3).isBye());
    EXPECT_EQ(tournament().round(1).schedule(4), ScheduleEntry::bye(3));
}

TEST_F(PlayerEntry, AMemberNumberIsHeldOnceUntilItsHolderIsDeleted)
{
    // Players 1 and 2 hold 10001 and 10002, so Bo is pre-registered under a number that is already
    // taken.
    open(TournamentBuilder(2).with(makeRated).with([](Tournament &t) {
        t.preRegistrations = {{"Bo", 1600, 0, "10001", 0}, {"Cy", 1600, 0, "55555", 0}};
    }));
    // All four attempts that follow must be refused without changing anything, which the
    // comparison with this copy proves.
    const Tournament before = tournament();
    EntryOutcome outcome = submit(EntryMode::PreRegister, {"", "Ann", "55555", "1600", "0"});
    // Pre-registrations are counted from 1, so this points at Cy.
    EXPECT_EQ(outcome.preRegistration, 2);
    EXPECT_THAT(outcome.refusal, HasText("55555 is already pre-registered for\nCy"));
    outcome = submit(EntryMode::PreRegister, {"", "Ann", "10002", "1600", "0"});
    EXPECT_EQ(outcome.player, 2);
    EXPECT_THAT(outcome.refusal, HasText("player 2 Player 2\n\nEither change"));
    outcome = enrolPreRegistered(session(), 1);
    EXPECT_EQ(outcome.player, 1);
    EXPECT_THAT(outcome.refusal, HasText("wrong registration"));
    submit(EntryMode::ChangeEnrolled, {"2", "Ann", "10001", "1600", "0"});
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre("DCI-Number has already been registered for \nplayer 1 Player 1"));
    EXPECT_EQ(tournament(), before);

    // Deleting player 1 frees 10001 but not his place in the list, so Bo becomes player 3.
    submit(EntryMode::Remove, {"1"});
    EXPECT_TRUE(enrolPreRegistered(session(), 1).finished);
    EXPECT_EQ(tournament().player(3).memberNumber, "10001");
}

TEST_F(PlayerEntry, APlaceholderNeverClashesAndLaterGivesEachHisOwnNumber)
{
    open(TournamentBuilder(2).with(makeRated).with([](Tournament &t) {
        t.preRegistrations = {{"Bo", 1600, 0, "1", 0}, {"Cy", 1600, 0, "2", 0}, {"Di", 1600, 0, "55555", 0}};
    }));
    // A 1 asks for a JOE placeholder and a 2 for a TEMP one. Such requests may repeat, while a
    // real number may be held only once, whether by a pre-registered or an enrolled player.
    const std::pair<QString, QString> cases[] = {{"1", ""},
                                                 {"2", ""},
                                                 {"1", ""},
                                                 {"55555", "55555 is already pre-registered for"},
                                                 {"10001", "Either change the registration"}};
    for (const auto &[memberNumber, refusal] : cases) {
        const EntryOutcome outcome = submit(EntryMode::PreRegister, {"", "Ann", memberNumber, "1600", "0"});
        // An empty text would be found in any refusal, so emptiness is compared separately.
        EXPECT_EQ(outcome.refusal.isEmpty(), refusal.isEmpty()) << memberNumber;
        EXPECT_THAT(outcome.refusal, HasText(refusal));
    }
    // Three were there at the start and three of the five attempts were accepted.
    EXPECT_EQ(tournament().preRegistrations.size(), 6U);
    EXPECT_TRUE(isSaved());

    // The first in the list is enrolled each time until none is left. The assertion also ends the
    // loop if an enrolment fails and the list stops shrinking.
    while (!tournament().preRegistrations.empty())
        ASSERT_TRUE(enrolPreRegistered(session(), 1).finished);
    QStringList given;
    for (const PlayerRecord &player : tournament().players)
        given << player.memberNumber;
    // Three requests for 1 give JOE001 to JOE003 and two for 2 give TEMP01 and TEMP02, next to the
    // three real numbers.
    EXPECT_THAT(given, testing::UnorderedElementsAre("10001", "10002", "JOE001", "JOE002", "JOE003", "TEMP01",
                                                     "TEMP02", "55555"));
}

TEST_F(PlayerEntry, APreRegisteredPlayerIsInOneOfTheFilesWhereverHisEnrolmentStops)
{
    // Each failure beeps once, so this ends with the first save that has all the steps it needs.
    for (int steps = 0; prompter.beeps == steps; ++steps) {
        open(TournamentBuilder(1).with([](Tournament &t) { t.preRegistrations = {{"Ann"}}; }));
        // Set only after opening, so that writing the starting files does not use up the steps.
        directory.disk.stepsLeft = steps;
        enrolPreRegistered(session(), 1);
        const Tournament reopened = directory.reopen().value();
        // One enrolled player and Ann make 2. A total of 1 would mean that she was lost between
        // the files, and 3 that she is in both.
        EXPECT_EQ(reopened.players.size() + reopened.preRegistrations.size(), 2U) << steps;
    }
}

TEST_F(PlayerEntry, PreRegistrationsKeepTheOrderOfTheirFileWhenClosingCannotSaveThem)
{
    open(TournamentBuilder(1).with([](Tournament &t) { t.preRegistrations = {{"Zoe"}, {"Al"}}; }));
    // Nothing can be written from here on, so the list in memory must stay as Zoe, Al to agree
    // with the file.
    directory.disk.stepsLeft = 0;
    finishRegistration(session());
    EXPECT_EQ(tournament(), directory.reopen());
}

} // namespace

} // namespace tornivo
