/*
 * Checks the language files built into the program against the enumerations that name their texts,
 * and then the lookup through Texts. The files are read directly as JSON for the first check,
 * because a lookup falls back to English and would hide a missing name.
 */
#include "support/session_test.h"
#include "texts/texts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace tornivo {

namespace {

constexpr std::array languages{Language::English, Language::German, Language::French, Language::Danish};

// Gives an empty object if the file cannot be read or has no such section, so callers have to
// check for emptiness.
QJsonObject section(Language language, const QString &name)
{
    QFile file(":/texts/languages/" + languageCode(language) + ".json");
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll())[name].toObject();
}

// Reads the names of the enumerators through Qt's meta-object system, so a new enumerator is
// covered without a change here.
template<typename Key>
QStringList namesOf()
{
    const QMetaEnum keys = QMetaEnum::fromType<Key>();
    QStringList names;
    for (int i = 0; i < keys.keyCount(); ++i)
        names << keys.key(i);
    return names;
}

TEST(Texts, EnglishHasEveryNameAndNoLanguageHasAnUnknownOne)
{
    for (const auto &[name, known] :
         {std::pair("messages", namesOf<Msg>()), {"menus", namesOf<MenuItem>()}}) {
        // Equal counts prove completeness only together with the loop below, which finds no
        // unknown name in English either.
        EXPECT_EQ(section(Language::English, name).size(), known.size());
        for (const Language language : languages) {
            // Without this, an unreadable file would pass, as the loop over its keys would have
            // nothing to check.
            EXPECT_FALSE(section(language, name).isEmpty());
            for (const QString &key : section(language, name).keys())
                EXPECT_TRUE(known.contains(key)) << key;
        }
    }
}

TEST(Texts, FallBackToEnglish)
{
    EXPECT_EQ(Texts(Language::German)[Msg::NoTournamentLoaded], "Kein Turnier geladen");
    // The German file may leave out names; the text expected here is the English one, while the
    // line above finds a German one.
    EXPECT_EQ(Texts(Language::German)[Msg::NoPlayersEnrolled], "No players enrolled yet");
    EXPECT_EQ(Texts(Language::Danish)[Msg::ProgressReportTitle], "Progress Report");
    EXPECT_EQ(Texts(Language::French).menuCaption(MenuItem::Author), "The Author");
    EXPECT_EQ(Texts(Language::German).resultsEnteredLine(2),
              "Match Ergebnisse für Runde 2\nsind schon eingegeben!\n");
}

TEST(Texts, LabelsThatAValueFollowsHaveOneWidthInEveryLanguage)
{
    using enum Msg;
    // Labels in this list have to be padded to the same length in each translation, or the values
    // printed after them would no longer line up. A label that gets a value behind it belongs here
    // too.
    for (const Msg label : {Yes,
                            No,
                            TheWinnerLabel,
                            TournamentNameLabel,
                            HeadJudgeLabel,
                            CrossTableHeading,
                            PlayerNumber,
                            RatingLabel,
                            AwardedByesLabel,
                            CurrentTableLabel,
                            CurrentPointsLabel,
                            StatusRounds,
                            StatusCurrentRound,
                            StatusCompletedRound,
                            StatusOutstanding,
                            StatusActive,
                            StatusDropped,
                            StatusCut,
                            StatusRatingAverage,
                            ThirdPlace,
                            SummaryEnrolled,
                            SummaryActive,
                            SummaryWinner,
                            CertificatePlayer}) {
        // The default Texts sets the length; size() counts UTF-16 units, and the text at fault is
        // printed on failure.
        for (const Language language : languages)
            EXPECT_EQ(Texts(language)[label].size(), Texts()[label].size()) << Texts(language)[label];
    }
}

} // namespace

} // namespace tornivo
