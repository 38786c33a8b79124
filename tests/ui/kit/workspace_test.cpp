/*
 * Tests what child windows share: default button and access keys, activation, copying, and the
 * menus. A small sample window counts its activations and entries, so a test can tell an event
 * that was handled from one that was ignored. The tests send real keys and menu choices, so focus
 * carries over from one step to the next.
 */
#include "ui/kit/grid_window.h"
#include "ui/tournament/status_window.h"
#include "ui/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace tornivo {

namespace {

class SampleWindow : public ChildWindow {
public:
    // Borrows the id of a real window, as the desk tells its windows apart by id.
    static constexpr WindowId id = WindowId::Staff;

    explicit SampleWindow(Desk &desk) : ChildWindow(desk, id, "Sample", {{200, 100}})
    {
        // The box and the list already exist here, since member initialisers run before the
        // constructor's body.
        QPushButton *enter = makeButton("enter", "&Enter", [this] { ++entries; });
        list->setLines({"one", "two", "three"});
        setContent(column({box, list, enter}));
        setDefaultButton(enter);
    }

    // Moving the focus to the box makes an activation visible: a focus left on the list shows that
    // none took place.
    void activated() override
    {
        ++activations;
        box->setFocus();
    }

    QLineEdit *box = makeBox("box", 10);
    LineList *list = new LineList("list", LineList::ExtendedSelection);
    int activations = 0;
    int entries = 0;
};

using WindowKit = WindowTest;

TEST_F(WindowKit, EnterAndTheAccessKeyPressTheButton)
{
    const auto *window = desk().show<SampleWindow>();
    type("Søren\n");
    press(Qt::Key_E, Qt::AltModifier); // Also the Edit menu's.
    // Tab leads from the box to the list, where Enter still presses the default button. With Enter
    // in the box and Alt+E before, that makes three entries.
    type("\t\n");
    EXPECT_EQ(window->entries, 3);
    EXPECT_EQ(textOf("box"), "Søren");
    EXPECT_EQ(focused(), "list");
}

TEST_F(WindowKit, OnlyComingFromAnotherWindowActivates)
{
    open(TournamentBuilder(4));
    desk().workspace().hideWindow(WindowId::Status);
    const auto *window = desk().show<SampleWindow>();
    // Puts the focus on the list, away from where activated() would set it.
    type("\t");

    // Leaving for a dialog and coming back is not a change of child window, nor is the status
    // window's reappearance. The count stays at 1 and the focus on the list.
    QDialog box(&mainWindow);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    refreshStatus(desk());
    EXPECT_TRUE(isShown(WindowId::Status));
    EXPECT_EQ(window->activations, 1);
    EXPECT_EQ(focused(), "list");

    switchTo(WindowId::Status);
    switchTo(SampleWindow::id);
    EXPECT_EQ(window->activations, 2);
    EXPECT_EQ(focused(), "box");

    // Closing the table brings the sample window back, which counts like a switch to it.
    showTable(desk(), WindowId::PlayerList, {200, 200}, {});
    currentWindow()->close();
    EXPECT_EQ(window->activations, 3);
    EXPECT_EQ(focused(), "box");
}

TEST_F(WindowKit, CopiesFromListsAndGridsAlone)
{
    desk().workspace().closeAll();
    choose(MenuItem::CopyToClipboard);
    auto *window = desk().show<SampleWindow>();
    choose(MenuItem::CopyToClipboard);
    // The first message comes with no window open, the second with the focus in an edit box.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::CopyFailed], texts()[Msg::CopyNotSupported]));

    window->list->setFocus();
    window->list->selectStartingWith("T");
    choose(MenuItem::CopyToClipboard);
    // Each selected line is preceded by a line break, the first one included; the letter T also
    // finds lines in lower case.
    EXPECT_EQ(QApplication::clipboard()->text(), "\r\ntwo\r\nthree");

    showTable(desk(), WindowId::PlayerList, {200, 200},
              {"Title",
               {4, Align::Left},
               {{"No", "A", "B", "C"}},
               {{{"1", "a1", "b1", "c1"}}, {{"2", "a2", "b2", "c2"}}, {{"3", "a3", "b3", "c3"}}},
               CellRange{1, 1, 2, 3}});
    choose(MenuItem::CopyToClipboard);
    // The heading and the number column come along with columns B and C, while column A and the
    // third row stay out. An empty line parts the rows.
    EXPECT_EQ(QApplication::clipboard()->text(), "No B C\r\n1 b1 c1\r\n\r\n2 b2 c2\r\n");
}

TEST_F(WindowKit, AnAccessKeyThatTwoMenusShareOpensTheSecondOnlyWhenRepeated)
{
    // Going round twice shows that the key opens the File menu again once the menu has been
    // closed: only a repeat while it is open moves on.
    for (int time = 0; time < 2; ++time) {
        press(Qt::Key_F, Qt::AltModifier);
        QMenu *file = action(MenuItem::FileMenu)->menu();
        ASSERT_TRUE(file->isVisible());
        EXPECT_EQ(file->activeAction(), action(MenuItem::TournamentSetup));
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
    }
    press(Qt::Key_F, Qt::AltModifier);
    // The repeat is sent to the open menu itself, which receives the keys while it is shown.
    QKeyEvent withAltStillHeld(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
    QApplication::sendEvent(action(MenuItem::FileMenu)->menu(), &withAltStillHeld);
    EXPECT_TRUE(action(MenuItem::PerformMenu)->menu()->isVisible());
}

TEST_F(WindowKit, TheFirstNineWindowsInTheFileMenuHaveAnAccessKeyEach)
{
    // Windows left open would take some of the nine numbers.
    desk().workspace().closeAll();
    for (const WindowId id :
         {WindowId::PlayerList, WindowId::ProgramByTable, WindowId::ProgramByPlayer, WindowId::Standings,
          WindowId::TotalStandings, WindowId::SanctionedMasterList, WindowId::SanctionedReport,
          WindowId::Summary, WindowId::Queries, WindowId::TiebreakerDetails, WindowId::Playoff})
        showTable(desk(), id, {200, 200}, {"Table"});

    press(Qt::Key_F, Qt::AltModifier);
    QStringList keys;
    for (const QAction *entry : action(MenuItem::FileMenu)->menu()->actions()) {
        // Window entries are told from the others in the menu by their action group. The tenth and
        // eleventh have no mnemonic and give empty strings.
        if (entry->actionGroup())
            keys << QKeySequence::mnemonic(entry->text()).toString();
    }
    press(Qt::Key_Escape);
    EXPECT_THAT(keys, ElementsAre("Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7", "Alt+8",
                                  "Alt+9", "", ""));
}

} // namespace

} // namespace tornivo
