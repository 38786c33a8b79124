/*
 * Checks how numbers are written and read, how text is fitted into columns and how names are
 * sorted, by comparing short samples with the exact result expected.
 */
#include "support/session_test.h"
#include "texts/fields.h"
#include "texts/name_order.h"
#include "texts/numbers.h"

#include <QScopeGuard>

namespace tornivo {

namespace {

TEST(Formatting, RoundsDecimalHalvesUp)
{
    // The double nearest to 1.005 lies just below it, so rounding the binary value would give
    // 1.00.
    EXPECT_EQ(fixedText(1.005), "1.01");
    EXPECT_EQ(fixedText(0.5), "0.50");
    EXPECT_EQ(fixedText(50, 2, 3), "050.00");
    EXPECT_EQ(fixedText(200.0 / 3, 4), "66.6667");
    EXPECT_EQ(fixedText(-2.5, 0), "-3");
    EXPECT_EQ(roundToEven(2.5), 2);
    EXPECT_EQ(roundToEven(3.5), 4);
}

TEST(Formatting, FollowsTheLocaleWithoutGroupingDigits)
{
    QLocale::setDefault(QLocale(QLocale::French));
    // The default locale belongs to the whole process, so it has to be put back for the tests that
    // follow.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    EXPECT_EQ(numberText(1234.5), "1234,5");
    EXPECT_EQ(fixedText(1234.5), "1234,50");
    EXPECT_EQ(parseNumber("0,5"), 0.5);
    EXPECT_EQ(parseNumber(" .5 "), 0.5);
}

TEST(Formatting, TakesOnlyPlainNumbers)
{
    for (const char *text : {"", " ", ".", "-", "1e3", "inf", "nan", "0x10", "1 2", "1,5", "99999999999"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    EXPECT_EQ(parseWholeNumber("007"), 7);
    EXPECT_EQ(parseWholeNumber("1.5"), std::nullopt);
}

TEST(Formatting, FieldsCountCharactersAndCutNothing)
{
    EXPECT_EQ(leftAligned("Ærø", 5), "Ærø  ");
    // The accent joins the e and the clef takes two UTF-16 units: four units, but two characters,
    // so one space is added.
    EXPECT_EQ(rightAligned("e\u0301\U0001D11E", 3), " e\u0301\U0001D11E");
    EXPECT_EQ(rightAligned(1234, 3), "1234");
    // Three characters end just before column 4; a fourth fills it, so the text goes on in a new
    // line after three spaces.
    EXPECT_EQ(toColumn("abc", 4) + "x", "abcx");
    EXPECT_EQ(toColumn("abcd", 4) + "x", "abcd\n   x");
}

TEST(Formatting, OrdersNamesWithoutRegardToCase)
{
    QStringList names{"Zoe", "émile", "Bo", "ann", "Eva"};
    std::ranges::stable_sort(names, nameLess);
    EXPECT_THAT(names, ElementsAre("ann", "Bo", "émile", "Eva", "Zoe"));
}

} // namespace

} // namespace tornivo
