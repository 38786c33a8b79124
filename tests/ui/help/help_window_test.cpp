/*
 * Drives the help window through its menu entries and checks what the line list then shows. The
 * ReadMe and the hints share one window, so the tests follow its scroll position, selection, title
 * and width from one choice to the next.
 */
#include "ui/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

namespace tornivo {

namespace {

class HelpWindowTest : public WindowTest {
protected:
    LineList *list() { return control<LineList>("lines"); }

    // Pending events are handled first, so that scrolling and layout are done before the line at
    // the top is looked up.
    QString topLine()
    {
        QCoreApplication::processEvents();
        return list()->itemAt(1, 1)->text().trimmed();
    }

    // A horizontal scroll range of 0 means that no line is wider than the list.
    bool showsWholeLines()
    {
        QCoreApplication::processEvents();
        return list()->horizontalScrollBar()->maximum() == 0;
    }
};

TEST_F(HelpWindowTest, EachEntryBringsItsChapterToTheTopInTheLanguageOfTheMoment)
{
    const struct {
        Language language;
        QString title;
        QString lastHeading;
    } cases[] = {
        {Language::English, "ReadMe", "20. Program Design."},
        {Language::French, "Lisez-moi", "20. Conception du programme"},
        {Language::German, "ReadMe", "20. Program Design."},
        {Language::Danish, "LæsMig", "20. Program Design."},
    };
    for (const auto &[language, title, lastHeading] : cases) {
        // Opening a tournament sets the language like this, and leaves the window open.
        desk().setLanguage(language);
        for (int chapter = 1; chapter <= 20; ++chapter) {
            // Relies on the twenty chapter entries following one another in MenuItem, from
            // ReadIntroduction on: chapter 20 is that value plus 19.
            choose(static_cast<MenuItem>(static_cast<int>(MenuItem::ReadIntroduction) + chapter - 1));
            // The chapter number is the text before the first full stop, such as 20 in "20.
            // Program Design."
            EXPECT_EQ(topLine().section('.', 0, 0).toInt(), chapter);
        }
        EXPECT_EQ(topLine(), lastHeading);
        EXPECT_EQ(currentWindow()->windowTitle(), title);
        EXPECT_EQ(list()->selectedLines().size(), 20);
        EXPECT_TRUE(showsWholeLines());
    }
}

TEST_F(HelpWindowTest, TheSelectionOutlastsAChapterChoiceAndCanBeCopied)
{
    choose(MenuItem::ReadIntroduction);
    // The selected row is not at the chapter chosen next, so the copy shows that scrolling to a
    // chapter leaves the selection alone.
    clickRow("lines", 2);
    choose(MenuItem::ReadPoints);
    choose(MenuItem::CopyToClipboard);
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), list()->item(2)->text().trimmed());
}

TEST_F(HelpWindowTest, TheHintsAndTheReadMeReplaceEachOtherAtTheirOwnWidths)
{
    choose(MenuItem::ReadPrinting);
    const int readMeWidth = currentWindow()->width();

    choose(MenuItem::Hints);
    EXPECT_EQ(currentWindow()->windowTitle(), "Hints");
    EXPECT_EQ(list()->count(), 203);
    // The hints start afresh, at the top and with nothing selected, although the ReadMe was
    // scrolled to a chapter.
    EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(list()->selectedLines().isEmpty());
    EXPECT_LT(currentWindow()->width(), readMeWidth);
    EXPECT_TRUE(showsWholeLines());

    choose(MenuItem::ReadProgramDesign);
    EXPECT_EQ(topLine(), "20. Program Design.");
    EXPECT_EQ(currentWindow()->width(), readMeWidth);

    // A window made too narrow by hand has to get its full width back at the next choice.
    currentWindow()->resize(300, 300);
    choose(MenuItem::ReadQueries);
    EXPECT_EQ(topLine(), "16. Queries");
    EXPECT_TRUE(showsWholeLines());
}

} // namespace

} // namespace tornivo
