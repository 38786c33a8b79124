/*
 * Checks the read-me of each language and the hints line by line for length, width and chapter
 * headings. It also looks up menu captions in the read-me of the same language, so renaming a menu
 * item without changing the prose fails here.
 */
#include "docs/documents.h"

#include "texts/texts.h"

#include <gtest/gtest.h>

namespace tornivo {

namespace {

TEST(Documents, EveryReadMeHasTwentyNumberedChaptersInLinesThatFit)
{
    const std::pair<Language, size_t> lengths[] = {
        {Language::English, 671}, {Language::German, 671}, {Language::French, 643}, {Language::Danish, 673}};
    for (const auto &[language, length] : lengths) {
        const Document document = readMe(language);
        EXPECT_EQ(document.size(), length);
        int chapters = 0;
        int rules = 0;
        for (const auto &[text, chapter] : document) {
            SCOPED_TRACE(text.toStdString());
            if (chapter > 0) {
                // The counter moves on at each heading, so chapters must run from 1 without a gap
                // or a repeat.
                EXPECT_EQ(chapter, ++chapters);
                EXPECT_TRUE(text.startsWith(QString(40, u' ') + QString::number(chapter) + ". "));
            } else if (text == QString(160, u'-')) {
                ++rules;
            } else {
                // Body lines are indented; only one that begins with item 10 may start at the
                // margin.
                EXPECT_TRUE(text.startsWith(' ') || text.startsWith("10. "));
                EXPECT_LE(text.size(), 107);
            }
        }
        EXPECT_EQ(chapters, 20);
        EXPECT_EQ(rules, 20);
    }
}

TEST(Documents, TheReadMeNamesMenuItemsAsItsLanguageShowsThem)
{
    using enum MenuItem;
    for (const Language language : {Language::English, Language::French, Language::Danish}) {
        // Lines are joined with nothing between them, so a caption broken over two lines is found
        // only if the indent supplies exactly the missing space.
        QString prose;
        for (const DocumentLine &line : readMe(language))
            prose += line.text;
        for (const MenuItem item :
             {TournamentSetup, ChangeTiebreakers, ImportPreRegistrations, UpdateRatings, EnterResults,
              EnterPlayoffResults, ViewProgramByTable, ViewProvisionalStandings, ViewQueries, RemixPairs,
              EnterPairing, SwapTables, PairPlayoff, SaveSanctionedFiles, RestoreMatchProgram}) {
            // The ampersand marks the shortcut key in a menu and does not appear in prose.
            const QString caption = Texts(language).menuCaption(item).remove('&');
            EXPECT_TRUE(prose.contains(caption)) << caption.toStdString();
        }
    }
}

TEST(Documents, TheHintsAreNarrowAndHaveNoChapters)
{
    const Document document = hints();
    EXPECT_EQ(document.size(), 203u);
    for (const auto &[text, chapter] : document)
        EXPECT_TRUE(chapter == 0 && text.startsWith(' ') && text.size() <= 80) << text.toStdString();
}

} // namespace

} // namespace tornivo
