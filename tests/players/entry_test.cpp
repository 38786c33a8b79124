#include "players/entry_mode.h"
#include "players/pre_registration_import.h"
#include "players/ratings_update.h"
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
    EntryOutcome submit(EntryMode mode, EntryBoxes boxes)
    {
        return enter(session(), mode, boxes, 0, AutoSave::On);
    }
};

TEST_F(PlayerEntry, RefusesWrongBoxesAndIssuesPlaceholderNumbers)
{
    open(TournamentBuilder(2).with(makeRated));
    const std::pair<EntryBoxes, EntryField> wrong[] = {
        {{"x", "Ann", "55555", "1600", "0"}, EntryField::Number},
        {{"3", "A", "55555", "1600", "0"}, EntryField::Name},
        {{"3", "Ann", "7", "1600", "0"}, EntryField::MemberNumber},
        {{"3", "Ann", " 10002", "1600", "0"}, EntryField::MemberNumber},
        {{"3", "Ann", "55555", "x", "0"}, EntryField::Rating},
        {{"3", "Ann", "55555", "1600", "8"}, EntryField::AwardedByes}};
    for (const auto &[boxes, field] : wrong)
        EXPECT_EQ(submit(EntryMode::Enrol, boxes).focus, field);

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
    EXPECT_FALSE(submit(EntryMode::ReEnter, {"5"}).finished);
    EXPECT_TRUE(submit(EntryMode::ReEnter, {"6"}).finished);
    EXPECT_TRUE(tournament().round(2).schedule(6).isBye());
    EXPECT_FALSE(submit(EntryMode::Remove, {"3"}).finished);
    submit(EntryMode::Remove, {"1"});
    EXPECT_EQ(tournament().player(1).status.dropOutRound(), 2);
    submit(EntryMode::ReEnter, {"1"});
    EXPECT_EQ(prompter.takeTexts().last(),
              "OK, re-entry implemented\nMatch program for round 2 has been deleted.");
    EXPECT_EQ(tournament().currentRound(), 1);
    EXPECT_TRUE(isSaved());
}

using PlayerImports = SessionTest;

TEST_F(PlayerImports, ABadFileOfPlayersKeepsThePreRegistrations)
{
    open(TournamentBuilder(0).with(makeRated));
    const auto importFile = [&](const QByteArray &bytes) {
        directory.write("in.csv", bytes);
        if (const auto imported = readPreRegistrationImport(session(), directory.path("in.csv")))
            applyPreRegistrationImport(session(), *imported);
        return prompter.takeTexts().last();
    };
    EXPECT_THAT(importFile("\xEF\xBB\xBF\"Lee, Bo\",00123,1700\nAnn,55555,999\n\n"),
                HasText("\n1 records bypassed"));
    EXPECT_THAT(importFile(""), HasText("No records"));
    EXPECT_THAT(importFile("Ann,55555"), HasText("cancelled"));
    EXPECT_THAT(importFile("\x01\x02,3,4"), HasText("cancelled"));
    directory.disk.stepsLeft = 0;
    EXPECT_THAT(importFile("Ann,55555,1600"), HasText("cancelled"));
    EXPECT_THAT(tournament().preRegistrations, ElementsAre(PreRegistration{"Lee, Bo", 1700, 0, "00123", 0}));
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayerImports, RatingsChangeOnlyByAFileWithoutFault)
{
    open(TournamentBuilder(2).with(makeRated));
    const auto update = [&](const QByteArray &bytes) {
        directory.write("in.csv", bytes);
        updateRatingsFromFile(session(), directory.path("in.csv"));
        return prompter.takeTexts().last();
    };
    EXPECT_THAT(update(""), HasText("comma-delimited"));
    EXPECT_THAT(update("10001,1800\n10002,999\n"), HasText("Invalid values"));
    EXPECT_THAT(update("10001,1800\n10002"), HasText("Read error"));
    EXPECT_EQ(tournament().player(1).rating, 1700);
    EXPECT_EQ(update("\xEF\xBB\xBF\"00010002\",1900\n10001,1800\n"), "Enrolled: 1 ratings updated");
    EXPECT_EQ(tournament().player(1).rating, 1800);
    EXPECT_EQ(tournament().player(2).rating, defaultRating);
    EXPECT_TRUE(isSaved());
}

} // namespace

} // namespace tornivo
