/*
 * Follows a tournament between disk and screen: listing, opening, creating, backing up, saving on
 * exit and changing language. The tests put files into a folder, act through menus, keys and the
 * mouse, then compare the windows, the dialog texts and the files left behind. Disk failures are
 * staged with stepsLeft, which lets that many steps succeed before the disk counts as full;
 * resetting it gives the room back. Answers and inputs for dialogs are queued before the action
 * that asks for them.
 */
#include "store/data_directory.h"
#include "ui/window_test.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace tornivo {

namespace {

using OpeningAndClosing = WindowTest;

TEST_F(OpeningAndClosing, ListsOpensAndLeavesTheFilesAsTheyWere)
{
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre("No files"));
    directory.put(TournamentBuilder(5).play(1).round({{1, 2, {{2, 0}}}, {3, 4}}, {5}));
    // The files must be found whatever the case of their names. The snapshot is taken after this
    // rename, so the last comparison also notices a name put back to its usual case.
    QFile::rename(directory.path("K417fast.dat"), directory.path("k417FAST.DAT"));
    auto files = directory.files();
    // Choosing a language has the list read again, which brings in files stored since the window
    // opened.
    choose(MenuItem::English);
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre("K417 Spring Open"));

    type("\n");
    EXPECT_FALSE(isShown(WindowId::Selection));
    // In round 2 the pair 1 and 2 has a result, 3 and 4 have none, and player 5 is unpaired. So
    // one result is missing and round 1 is still the latest completed.
    EXPECT_THAT(textOf("lines"), HasText(" Current round            2\n Latest  round completed  1\n"
                                         " Results not entered      1\n"));

    // One answer for each Exit: Cancel keeps the tournament open, Yes goes back to the selection.
    dialogs.answers = {Answer::Cancel, Answer::Yes};
    choose(MenuItem::Exit);
    EXPECT_TRUE(isShown(WindowId::Status));
    choose(MenuItem::Exit);
    EXPECT_TRUE(isShown(WindowId::Selection));
    EXPECT_FALSE(isShown(WindowId::Status));
    // Opening may change nothing but this pointer to the folder: its path in quotes, ending in a
    // slash, then CR and LF.
    files["kvrdir"] = '"' + directory.path().toUtf8() + "/\"\r\n";
    EXPECT_EQ(directory.files(), files);
}

TEST_F(OpeningAndClosing, AFolderChosenByKeyboardIsListedAndRemembered)
{
    directory.put(TournamentBuilder(4));
    QDir folder(directory.path());
    folder.mkdir("club");
    // With its files moved, the data folder itself holds no tournament, so one that is listed
    // later can only come from club.
    for (const QString &name : folder.entryList(QDir::Files))
        folder.rename(name, "club/" + name);
    currentWindow()->close();
    choose(MenuItem::English);

    // Back to the folders and down to club. The first Enter goes into the folder, the second opens
    // the tournament listed there.
    press(Qt::Key_Backtab);
    press(Qt::Key_Down);
    type("\n");
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre("K417 Spring Open"));
    type("\n");
    EXPECT_TRUE(isShown(WindowId::Status));
    EXPECT_EQ(directory.read("kvrdir"), '"' + directory.path("club/").toUtf8() + "\"\r\n");
}

TEST_F(OpeningAndClosing, GoesOnWhenThePointerFileCannotBeWritten)
{
    directory.put(TournamentBuilder(4));
    // A folder that already has the pointer file's name makes just that write fail, and the
    // tournament must open all the same.
    QDir(directory.path()).mkdir("kvrdir");
    choose(MenuItem::English);
    doubleClickRow("tournaments", 0);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Drive error"));
    EXPECT_TRUE(isShown(WindowId::Status));
}

TEST_F(OpeningAndClosing, ADoubleClickBringsTheSelectionBackAfterARefusal)
{
    directory.put(TournamentBuilder(4).play(1));
    // Spoils one file of the stored tournament, so that it can still be picked from the list but
    // is refused on opening.
    directory.write("K417kamp.dat", "1,x");
    choose(MenuItem::English);
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Match file not found or wrong format"));
    EXPECT_EQ(desk().session(), nullptr);

    QTest::mouseDClick(desk().workspace().viewport(), Qt::LeftButton);
    EXPECT_TRUE(isShown(WindowId::Selection));
}

TEST_F(OpeningAndClosing, ATournamentToldAsCreatedIsListedAndOpensFromTheList)
{
    dialogs.inputs = {"Winter Cup", "8", "", ""};
    choose(MenuItem::CreateTournament);
    type("\n");
    // Both files are staged and the journal written, but the settings file is not renamed into place.
    directory.disk.stepsLeft = 4;
    type("\n");
    // The disk needs its room back here, because opening from the list has to complete the
    // interrupted save.
    directory.disk.stepsLeft.reset();
    const QStringList said = dialogs.takeTexts();
    EXPECT_THAT(said, testing::Contains(HasText("No space left")));
    EXPECT_THAT(said.last(), HasText(texts()[Msg::DataFilesReady]));
    ASSERT_TRUE(isShown(WindowId::Selection));
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre(HasText(" Winter Cup")));

    type("\n");
    ASSERT_TRUE(isShown(WindowId::Status));
    EXPECT_EQ(tournament().settings.tournamentName, "Winter Cup");
    // Once the tournament is open, no staged file or journal may be left beside its own files.
    EXPECT_EQ(directory.everyFile(), directory.files());
}

TEST_F(OpeningAndClosing, ABackUpToldAsMadeIsListedOnDriveAAndOpensFromThere)
{
    open(TournamentBuilder(6).play(2));
    // Every file is staged and the journal written, and the round state renamed, but not the settings file.
    const auto tournamentFiles = std::ranges::count_if(
        directory.files(), [](const auto &file) { return file.first.startsWith("K417"); });
    // One step stages each file, one writes the journal and one makes the first rename. For two
    // files that would be 2 + 2 = 4.
    directory.disk.stepsLeft = static_cast<int>(tournamentFiles) + 2;
    dialogs.answers = {Answer::Ok};
    choose(MenuItem::BackUp);
    directory.disk.stepsLeft.reset();
    EXPECT_EQ(dialogs.takeTexts().last(), QString());
    // Shows that the cut came where it was meant to. If the settings file were already there, the
    // test would no longer cover an unfinished back up.
    ASSERT_FALSE(driveA.exists("K417fast.dat"));

    dialogs.answers = {Answer::Yes};
    choose(MenuItem::Exit);
    // Drive A lies beside the data folder: up to the folder that holds both, then down again.
    doubleClickRow("folders", static_cast<int>(directory.path().split('/', Qt::SkipEmptyParts).size()) - 1);
    const QStringList folders = control<LineList>("folders")->lines();
    // The row is looked up by name because it depends on what else lies beside the two folders.
    // Lines are trimmed as they may be indented.
    const auto driveARow = std::ranges::find_if(
        folders, [&](const QString &line) { return line.trimmed() == QFileInfo(driveA.path()).fileName(); });
    // Without this stop, a name not found would become a row past the end of the list.
    ASSERT_NE(driveARow, folders.end());
    doubleClickRow("folders", static_cast<int>(driveARow - folders.begin()));
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre("K417 Spring Open"));

    type("\n");
    ASSERT_TRUE(isShown(WindowId::Status));
    EXPECT_TRUE(liesWithin(desk().dataDirectory(), driveA.path()));
    EXPECT_EQ(driveA.everyFile(), driveA.files());
}

TEST_F(OpeningAndClosing, UnsavedDataIsGivenUpOnlyOnRequest)
{
    open(TournamentBuilder(4));
    tournament().player(1).name = "Renamed";
    directory.disk.stepsLeft = 0;
    // The first No declines another tournament, so the program tries to save and fails. The second
    // declines to exit without that save, and the window stays.
    dialogs.answers = {Answer::No, Answer::No};
    choose(MenuItem::Exit);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Open another tournament?", HasText("No space left"), "Do you want to exit ?"));
    EXPECT_TRUE(mainWindow.isVisible());

    directory.disk.stepsLeft.reset();
    // With room on the disk again, closing the main window saves the new name by itself.
    EXPECT_TRUE(mainWindow.close());
    EXPECT_EQ(directory.reopen()->player(1).name, "Renamed");
}

TEST_F(OpeningAndClosing, MenusFollowTheTournament)
{
    EXPECT_EQ(action(MenuItem::PrintProgressReport)->text(), "Progress Report");
    open(TournamentBuilder(4, Scoring::Points).play(1));
    EXPECT_EQ(action(MenuItem::PrintProgressReport)->text(), "Tournament Progress Report");
    // The same items are checked against two tournaments, a plain one that must disable them all
    // and one that meets the conditions of each.
    const auto conditional = {MenuItem::ChangeTiebreakers, MenuItem::EditStaff, MenuItem::SaveRankingFile,
                              MenuItem::ViewStandingsBeforeCut, MenuItem::RestoreMatchProgram};
    for (const MenuItem item : conditional)
        EXPECT_FALSE(action(item)->isEnabled()) << action(item)->objectName();

    open(TournamentBuilder(4).play(2).round({{1, 2}, {3, 4}}).with([](Tournament &t) {
        t.settings.sanctioned = t.settings.ratingAdjusting = t.semiDouble = true;
        t.cutRound = 2;
    }));
    for (const MenuItem item : conditional)
        EXPECT_TRUE(action(item)->isEnabled()) << action(item)->objectName();
    EXPECT_EQ(action(MenuItem::ViewPlayersByRating)->text(), "Players by Points Carried");
}

TEST_F(OpeningAndClosing, TheAccessKeyThatFileSharesWithPerformOpensFileEveryTime)
{
    QMenu *file = action(MenuItem::FileMenu)->menu();
    // Once is not enough: Qt can pass a shared key from one holder to the next, so a second press
    // might go to Perform.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(file->isVisible());
        file->close();
    }
}

TEST_F(OpeningAndClosing, TheLanguageComesFromTheTournamentAndGoesBackIntoIt)
{
    open(TournamentBuilder(4).with([](Tournament &t) { t.settings.language = Language::German; }));
    EXPECT_EQ(action(MenuItem::PrintMenu)->text(), "&Drucken");
    EXPECT_FALSE(action(MenuItem::English)->isChecked());

    // Chosen twice because triggering a checkable action again could clear its mark.
    choose(MenuItem::French);
    choose(MenuItem::French);
    EXPECT_TRUE(action(MenuItem::French)->isChecked());
    EXPECT_EQ(action(MenuItem::FileMenu)->text(), "&Fichier");
    EXPECT_EQ(currentWindow()->windowTitle(), Texts(Language::French)[Msg::StatusTitle]);
    // This text belongs to Qt's own dialog buttons, so the choice must reach Qt's translations as
    // well as the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    // Nothing was saved explicitly; the choice of language is written to the files at once.
    EXPECT_EQ(directory.reopen()->settings.language, Language::French);
}

TEST_F(OpeningAndClosing, AChoiceOfLanguageThatCannotBeSavedIsTakenBackBeforeItsErrorIsTold)
{
    open(TournamentBuilder(4));
    QStringList menusWhileTold;
    // Notes the menu's text while the message is still up. Looking only afterwards could not tell
    // whether the language was taken back before or after the error.
    dialogs.whileShown = [&](const MessageBox &) { menusWhileTold << action(MenuItem::FileMenu)->text(); };
    directory.disk.stepsLeft = 0;
    choose(MenuItem::French);

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("K417fast.dat: " + qt_error_string(ENOSPC))));
    EXPECT_THAT(menusWhileTold, ElementsAre("&File"));
    EXPECT_TRUE(action(MenuItem::English)->isChecked());
    EXPECT_EQ(currentWindow()->windowTitle(), Texts()[Msg::StatusTitle]);
    EXPECT_EQ(directory.reopen()->settings.language, Language::English);
}

TEST_F(OpeningAndClosing, AnExitWhoseSaveStandsTellsTheDisksErrorOnce)
{
    open(TournamentBuilder(4));
    choose(MenuItem::EditPlayers);
    click("autoSave");
    type("Newcomer\n");
    tournament().settings.organizer = "Not yet saved";
    // The players window saves both as it closes, and its save is cut short after its journal; closing
    // cannot finish that save either.
    directory.disk.stepsLeft = 3;
    dialogs.answers = {Answer::Yes};
    choose(MenuItem::Exit);

    // Two saves fail on the way out, the window's and the closing one, yet only one error follows
    // the question.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::OpenAnotherTournament], HasText("K417")));
    EXPECT_TRUE(isShown(WindowId::Selection));
    directory.disk.stepsLeft.reset();
    // Reading the files again completes the save from its journal: four players and the newcomer
    // make five.
    EXPECT_EQ(directory.reopen()->playerCount(), 5);
}

} // namespace

} // namespace tornivo
