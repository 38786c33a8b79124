/*
 * Opens tournaments from files and checks what is read, refused, told to the user and written
 * back. An attempt first recognises the round state and, if that succeeds, opens the tournament
 * with it, giving either a session or a kind of refusal. Most cases start from the hand-written
 * tournament K417 or from a double of K417 and M200, then damage, remove or lock a file. Refusals
 * are checked together with the folder, which they must leave as it was.
 */
#include "reports/status.h"
#include "setup/opening.h"
#include "support/session_test.h"

#include <QDir>

#include <sys/file.h>

namespace tornivo {

namespace {

// Lets the file contents below stand on few lines: each | becomes a line end, so no text in them
// can contain that character itself.
QByteArray crlf(QByteArray lines)
{
    return lines.replace('|', "\r\n");
}

/// Five players, of whom one is deleted and one has dropped out; round 2 is drawn with a bye.
const std::map<QString, QByteArray> handWritten{
    {"K417fast.dat",
     crlf(R"("Spring ""Open"""|"DCI-Number"|5|1|3|0|0|0|3|998|8|1|1|4|2|"E-77"|3|0.5|0|0|2|1|1|1|0|)"
          R"("12 Judge"||""|" "|1|3|1|1|3|1|)")},
    {"K417rund.dat", crlf(R"(2|1|64|"K417"|0|1|0|0|0|)")},
    {"K417delt.dat", crlf(R"(1,"Søren Ærø",1500,0,7,"00123",0|2,"Lee, Bo",1600,0,0,"JOE001",0|)"
                          R"(3,"Cy",2400,99,0,"",0|4,"Di",1700,1,0,"4",0|5,"Ed",1601,0,0,"5",0|)")},
    {"K417delt.pre", crlf(R"("Late Comer",1800,0,"555",2|)")},
    {"K417kamp.dat", crlf("1,1,0,0,0,0,0,0|1,1,0,0,0,0,0,0|2,5,0,0,0,0,0,0|2,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0|"
                          "0,0,0,0,0,0,0,0|2,0,0,0,0,0,0,0|4,0,0,0,0,0,0,0|5,0,0,0,0,0,0,0|"
                          "99,0,0,0,0,0,0,0|99,0,0,0,0,0,0,0|1,0,0,0,0,0,0,0|")},
    {"K417skem.dat",
     crlf("2,0,0,0,0,0,0,0|3,0,0,0,0,0,0,0|1,999,0,0,0,0,0,0|0,3,0,0,0,0,0,0|0,0,0,0,0,0,0,0|"
          "0,0,0,0,0,0,0,0|5,0,0,0,0,0,0,0|0.5,0,0,0,0,0,0,0|4,0,0,0,0,0,0,0|0.5,0,0,0,0,0,0,0|")},
};

// Gives each test its own folder and prompter. Texts told to the prompter gather until takeTexts,
// also across several attempts.
class Opening : public testing::Test {
protected:
    void putHandWritten()
    {
        for (const auto &[name, contents] : handWritten)
            directory.write(name, contents);
    }

    // Replaces the first occurrence only. Both texts use | for a line end, so a pattern such as
    // "|998|8|" can be tied to whole lines.
    void damage(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        QByteArray contents = directory.read(name);
        // Without this, a pattern that matches nothing would leave the file sound and the case
        // would test nothing. It leaves only this helper, not the test that called it.
        ASSERT_TRUE(contents.contains(crlf(from))) << from.toStdString();
        directory.write(name, contents.replace(contents.indexOf(crlf(from)), crlf(from).size(), crlf(to)));
    }

    // Expects first to have the code K417, since M200 names that as its partner. Tournament 2
    // shares the settings but starts without players.
    void putDouble(const Tournament &first)
    {
        Tournament tournament1 = first;
        tournament1.partnerCode = "M200";
        directory.put(tournament1);
        directory.put(
            {.code = "M200", .partnerCode = "K417", .isTournament2 = true, .settings = first.settings});
    }

    OpenOutcome attempt(const QString &code = "K417")
    {
        // The state read here is handed on to openTournament, so opening depends on recognition
        // having succeeded.
        const std::optional<RoundState> state = recogniseTournament(directory.store(code), texts, prompter);
        if (!state)
            return OpenRefusal::BackToSelection;
        return openTournament(directory.store(code), *state, texts, prompter, testTime, [](Language) {});
    }

    // For tournaments that must open: on a refusal, std::get throws and the test fails.
    std::unique_ptr<Session> open(const QString &code = "K417") { return std::get<0>(attempt(code)); }

    /// Tries an open that must be refused without a write.
    OpenRefusal refusal(const QString &code = "K417")
    {
        // Taken before the attempt and compared after it, so a test that calls this also proves
        // that the refusal changed none of these files.
        const auto before = directory.files();
        const OpenOutcome outcome = attempt(code);
        EXPECT_EQ(directory.files(), before);
        return std::get<OpenRefusal>(outcome);
    }

    TestDirectory directory;
    Texts texts;
    ScriptedPrompter prompter;
};

TEST_F(Opening, ReadsHandWrittenFilesAndWritesThemBackToTheByte)
{
    putHandWritten();
    const std::unique_ptr<Session> session = open();
    const Tournament &tournament = session->tournament();
    // The name mixes plain and Danish letters, so it also shows that the file is read as UTF-8.
    EXPECT_EQ(tournament.player(1), (PlayerRecord{1, "Søren Ærø", 1500, {}, 7, "00123", 0}));
    // Players 4 and 5 drew their only duel at table 2, which is why the schedule file gives each
    // of them 0.5 points.
    EXPECT_EQ(tournament.round(1).matches[1], (Match{2, 4, 5, MatchResult{0, 0, 1}}));
    // The schedule has two lines for each player, opponents and points, with a column for each
    // round. Player 2 has 1,999 and 0,3: opponent 1 in round 1, then the bye worth 3 points.
    EXPECT_TRUE(tournament.round(2).schedule(2).isBye());
    // The average leaves out the deleted player but counts the one who dropped out: 1500, 1600,
    // 1700 and 1601 make 6401, and a quarter of that is shown as 1600. With the deleted 2400 it
    // would be 1760.
    EXPECT_THAT(statusLines(tournament, texts),
                ElementsAre(" Spring \"Open\"", " Tournament Code       K417", " Tiebreakers      DCI Win %",
                            " Number of rounds         5", " Current round            2",
                            " Latest  round completed  1", " Results not entered      1",
                            " Players (max 998):", "  Active                  3",
                            "  Enrolled                5", "  Deleted                 1",
                            "  Dropped Out/Removed     1", "  Rating Average       1600"));

    // The folder is emptied while the session stays open, so all that is compared below must come
    // from the save and not from the files put there first.
    QDir(directory.path()).removeRecursively();
    QDir().mkdir(directory.path());
    ASSERT_TRUE(saveForClosing(*session));
    EXPECT_EQ(directory.files(), handWritten);
    EXPECT_THAT(prompter.boxes, IsEmpty());
}

TEST_F(Opening, ATextInWindows1252GarblesNoOtherTextOfItsFile)
{
    putHandWritten();
    std::map<QString, QByteArray> saved = handWritten;
    // Latin-1 stands in for Windows-1252, as the two agree on the letters used here. The expected
    // file has the same text in UTF-8, since saving writes that whatever was read.
    const auto put = [&](const QString &file, const QByteArray &from, const QString &to, bool inWindows1252) {
        damage(file, from, inWindows1252 ? to.toLatin1() : to.toUtf8());
        saved[file].replace(crlf(from), crlf(to.toUtf8()));
    };
    // This text stays UTF-8 while the next one in the same file is not, so the encoding must be
    // judged for each text. Judged for the whole file, one of them would be garbled.
    put("K417fast.dat", R"("Spring ""Open""")", R"("Vår i Ærø")", false);
    put("K417fast.dat", R"(|" "|)", R"(|"Åsa Østergård"|)", true);
    put("K417delt.dat", R"("Lee, Bo")", R"("Lee, Bø")", true);
    put("K417delt.dat", R"("00123")", R"("Ø0123")", true);
    const std::unique_ptr<Session> session = open();
    ASSERT_TRUE(saveForClosing(*session));
    EXPECT_EQ(directory.files(), saved);
}

TEST_F(Opening, TheStatusShowsTheCodeOverTheFiguresInEveryLanguage)
{
    putHandWritten();
    const std::unique_ptr<Session> session = open();
    for (const Language language : {Language::English, Language::French, Language::Danish}) {
        const QStringList lines = statusLines(session->tournament(), Texts(language));
        EXPECT_TRUE(lines[1].endsWith(" K417")) << lines[1];
        // Equal lengths mean that the code ends in the same column as the number of rounds,
        // however long the translated labels are.
        EXPECT_EQ(lines[1].size(), lines[3].size()) << lines[1] << "\n" << lines[3];
    }
}

TEST_F(Opening, MissingAndOddLinesTakeTheirStartUpValues)
{
    // The file ends early, and a partner code of four blanks counts as none, so this is no double.
    directory.write("K417rund.dat", crlf(R"(0|0|0|"    "|0|)"));
    directory.write("K417fast.dat", crlf(R"("Short"|" "|8|2|3|3|1|0|6|500|8|1|0|1|1|" "|0|0|0|1|0|0|0|7|)"));
    // A number and a rating of 0 are replaced: the player gets number 1 from the place in the
    // list, and the rating 1600.
    directory.write("K417delt.dat", crlf(R"(0,"Unnumbered",0,0,0,"",0|)"));
    // A copy is needed, because the session that owns the tournament ends with this statement.
    const Tournament tournament = open()->tournament();
    EXPECT_FALSE(tournament.isDouble());
    EXPECT_TRUE(tournament.settings.pointValidation());
    EXPECT_FALSE(tournament.settings.ukScoring);
    EXPECT_EQ(tournament.settings.language, Language::English);
    EXPECT_EQ(tournament.settings.tbMatchWinPoints, 0);
    EXPECT_EQ(tournament.player(1).number, 1);
    EXPECT_EQ(tournament.player(1).rating, 1600);
}

TEST_F(Opening, RefusesWhatCannotBeATournament)
{
    // The message names the file in which the contradiction shows, which need not be the damaged
    // one. Without Ed the players file is still sound, but the matches name a player 5 who is
    // gone, so the match file is blamed. Likewise "2|2|" claims that round 2 is completed while
    // one of its results is missing.
    const struct {
        const char *file, *from, *to;
        Msg message;
    } cases[] = {
        {"K417rund.dat", "2|1|", "2|x|", Msg::UnknownTournamentCode},
        {"K417rund.dat", "2|1|", "6|5|", Msg::UnknownTournamentCode},
        {"K417rund.dat", "K417", "../x", Msg::UnknownTournamentCode},
        {"K417rund.dat", "|0|1|0|", "|0|1|2|", Msg::UnknownTournamentCode},
        {"K417rund.dat", "2|1|", "2|2|", Msg::MatchFileUnreadable},
        {"K417fast.dat", "|998|8|", "|998|21|", Msg::SetupNotFound},
        {"K417fast.dat", "|5|1|3|", "|9|1|3|", Msg::SetupNotFound},
        {"K417fast.dat", "|5|1|3|", "|5|1|4|", Msg::SetupNotFound},
        {"K417delt.dat", "4,\"Di\"", "6,\"Di\"", Msg::PlayersFileUnreadable},
        {"K417delt.dat", "2400,99", "2400,50", Msg::PlayersFileUnreadable},
        {"K417delt.dat", "5,\"Ed\",1601,0,0,\"5\",0|", "", Msg::MatchFileUnreadable},
        {"K417kamp.dat", "2,5,", "2,6,", Msg::MatchFileUnreadable},
        {"K417kamp.dat", "|4,0,", "|1,0,", Msg::MatchFileUnreadable},
        {"K417kamp.dat", "|99,0,", "|2,0,", Msg::MatchFileUnreadable},
        {"K417skem.dat", "1,999,", "1,998,", Msg::ScheduleFileUnreadable},
        {"K417skem.dat", "0.5,", "-1,", Msg::ScheduleFileUnreadable},
    };
    for (const auto &[file, from, to, message] : cases) {
        SCOPED_TRACE(std::string(file) + ": " + to);
        // Puts back all the files, so that the damage of the case before does not remain.
        putHandWritten();
        damage(file, from, to);
        // The kind of refusal may differ between the cases; what matters is that none of them ends
        // the program.
        EXPECT_NE(refusal(), OpenRefusal::ProgramMustStop);
        EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[message]));
    }
}

TEST_F(Opening, ALockedSettingsFileRefusesAndAMissingOneStopsTheProgram)
{
    putHandWritten();
    QFile held(directory.path("K417fast.dat"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // This lock is advisory: it stops only code that asks for a lock itself, so the test relies on
    // the opening doing so.
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);
    EXPECT_EQ(refusal(), OpenRefusal::BackToSelection);
    // Closes the file as well as deleting it, so the lock is gone and the next attempt meets a
    // missing file.
    held.remove();
    EXPECT_EQ(refusal(), OpenRefusal::ProgramMustStop);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("Permission denied"),
                                                  "Tournament setup not found\nThe program must stop"));
}

TEST_F(Opening, DamagedListsAreNotOverwrittenBeforeRound1)
{
    directory.put(TournamentBuilder(0));
    directory.write("K417delt.pre", "\"Cut short\",16");
    // The broken list does not prevent opening, and saving must leave its bytes alone, as they may
    // be all that is left of the entries.
    ASSERT_TRUE(saveForClosing(*open()));
    EXPECT_EQ(directory.read("K417delt.pre"), "\"Cut short\",16");

    directory.write("K417delt.dat", "1,\"Cut short\",16");
    // The return value does not matter here, but the call still checks that no file changed.
    refusal();
    // The first text comes from the earlier open, which was not asked for its texts. The second
    // attempt adds only the one about the players.
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("K417delt.pre"), texts[Msg::PlayersFileUnreadable]));
}

TEST_F(Opening, RebuildsTheLostScheduleOfRound1)
{
    // Player 5 is in no match and so must come back with the bye. The match of 3 and 4 has no
    // result yet.
    const Tournament stored = TournamentBuilder(5).round({{1, 2, {{2, 1}}}, {3, 4}}, {5});
    directory.put(stored);
    QFile::remove(directory.path("K417skem.dat"));
    EXPECT_EQ(open()->tournament(), stored);
}

TEST_F(Opening, ReadsNoMorePlayersThanTheCapacity)
{
    directory.put(TournamentBuilder(1000));
    // The two players beyond 998 are left out with a message, and the tournament still opens.
    EXPECT_EQ(open()->tournament().playerCount(), 998);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("reached\n998 players have been read")));
}

TEST_F(Opening, Tournament2WaitsForTournament1)
{
    // One of two rounds is played, so tournament 1 is not yet completed.
    putDouble(TournamentBuilder(4).rounds(2).play(1));
    EXPECT_EQ(refusal("M200"), OpenRefusal::BackToSelection);
    EXPECT_THAT(
        prompter.takeTexts(),
        ElementsAre("You do not have access to M200 Spring Open\nuntil tournament K417 is completed"));
}

TEST_F(Opening, Tournament2IsRefusedForAnUnsoundFileOfTournament1)
{
    struct Unsound {
        const char *file;
        const char *from; ///< Nothing: the file is missing.
        const char *to;
        Msg message;
    };
    const Unsound cases[] = {{"K417rund.dat", "2|2|", "x|2|", Msg::UnknownTournamentCode},
                             {"K417rund.dat", nullptr, nullptr, Msg::UnknownTournamentCode},
                             {"K417fast.dat", "|998|8|", "|998|21|", Msg::SetupNotFound},
                             {"K417fast.dat", nullptr, nullptr, Msg::SetupNotFound}};
    for (const auto &[file, from, to, message] : cases) {
        SCOPED_TRACE(std::string(file) + ": " + (to ? to : "missing"));
        // Both rounds are played, so only the damaged file can be the reason for the refusal.
        // Writing both halves again also mends the case before.
        putDouble(TournamentBuilder(4).rounds(2).play(2));
        if (from)
            damage(file, from, to);
        else
            QFile::remove(directory.path(file));
        EXPECT_EQ(refusal("M200"), OpenRefusal::BackToSelection);
        EXPECT_THAT(prompter.takeTexts(),
                    ElementsAre(texts[Msg::Tournament1NotFound] + '\n' + texts[message]));
    }
}

TEST_F(Opening, ADamagedJournalIsToldWithItsTournamentAndWhatItConcerns)
{
    putHandWritten();
    // One byte from which no file names can be read, so the message can only say that the files
    // concerned are unknown.
    directory.write(".K417.journal", "\x01");
    EXPECT_EQ(refusal(), OpenRefusal::BackToSelection);
    const QString journal = QDir::toNativeSeparators(directory.path(".K417.journal"));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[Msg::LastSaveUnfinished].arg(
                                          "K417", journal, texts[Msg::SaveConcernsUnknownFiles])));
}

TEST_F(Opening, Tournament2FinishesNeitherSaveWhenThatOfTournament1CannotBe)
{
    putDouble(TournamentBuilder(4).rounds(2).play(2));
    directory.disk.stepsLeft = 3; // Two files staged and the journal.
    // The save stands although neither file has been renamed: once the journal is written, a later
    // opening can finish it.
    ASSERT_TRUE(directory.store("M200").commit({{"M200delt.pre", ""}, {"M200qual.dat", ""}}).stands());
    directory.disk.stepsLeft.reset();
    directory.write(".K417.journal", "\"K417kamp.dat\",0\r\n");
    // Unlike files(), this includes journals and staged files, so it would notice if the save of
    // M200 were finished.
    const auto before = directory.everyFile();

    // The save of M200 could be completed by itself, but it must wait because that of K417 cannot
    // be.
    EXPECT_EQ(refusal("M200"), OpenRefusal::BackToSelection);
    EXPECT_EQ(directory.everyFile(), before);
    const QString journal = QDir::toNativeSeparators(directory.path(".K417.journal"));
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(texts[Msg::LastSaveUnfinished].arg(
                    "K417", journal, texts[Msg::SaveConcernsFiles].arg("K417kamp.dat"))));
}

TEST_F(Opening, Tournament1IsRefusedOnceForItsPlayersAndTwiceForItsRounds)
{
    putDouble(TournamentBuilder(4).play(1));
    QFile::remove(directory.path("K417skem.dat"));
    EXPECT_EQ(refusal(), OpenRefusal::EmptyWorkspace);
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(texts[Msg::ScheduleFileUnreadable], texts[Msg::PlayersFileUnreadable]));
    QFile::remove(directory.path("K417delt.dat"));
    // The schedule is still missing, yet only the players are mentioned, because the attempt ends
    // at their file.
    EXPECT_EQ(refusal(), OpenRefusal::EmptyWorkspace);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[Msg::PlayersFileUnreadable]));
}

TEST_F(Opening, Tournament2CopiesThePlayersOnlyOnce)
{
    putDouble(TournamentBuilder(4).rounds(2).play(2));
    const QByteArray players = directory.read("K417delt.dat");
    const std::unique_ptr<Session> session = open("M200");
    // The first opening of tournament 2 gives it the players of tournament 1, byte for byte.
    EXPECT_EQ(directory.read("M200delt.dat"), players);

    session->tournament().players.push_back({5, "Newcomer"});
    ASSERT_EQ(session->settle(session->save()), ChangeOutcome::Made);
    // A second copy would bring back the four players of tournament 1 and lose the newcomer.
    EXPECT_EQ(open("M200")->tournament().playerCount(), 5);
    EXPECT_EQ(directory.read("K417delt.dat"), players);
}

} // namespace

} // namespace tornivo
