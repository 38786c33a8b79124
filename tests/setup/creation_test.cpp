/*
 * Takes a tournament from scripted answers to files on disk and reads the result back. A draft
 * comes from start and plan, which question the prompter and settle the codes; accept then writes
 * it. Nothing of the draft is in the folder before accept, so a test can fill the folder, limit
 * the disk or use the same draft again in between. The base class supplies the folder, the texts
 * and the prompter that the creation under test works with.
 */
#include "setup/creation.h"

#include "store/data_directory.h"
#include "support/session_test.h"

#include <QDir>

namespace tornivo {

namespace {

class Creating : public SessionTest {
protected:
    // Takes both values unchecked, so it suits only answers and options that lead to a draft.
    // Whatever the prompter still held is replaced by the new inputs.
    Tournament planned(const CreationOptions &options, std::deque<QString> inputs)
    {
        prompter.inputs = std::move(inputs);
        return creation.plan(creation.start().value(), options).value();
    }

    // The fixed seed makes the drawn codes repeat from run to run. It is declared before creation,
    // whose constructor takes it.
    QRandomGenerator random{1};
    Creation creation{directory.path(), directory.disk, texts, prompter, random};
};

TEST_F(Creating, GivesEachScoringSystemItsUsualSettings)
{
    // Point conversion is on by default: {} gives SumOfRatios, and switching it off gives Points.
    const std::pair<CreationOptions, Scoring> cases[] = {{{.pointConversion = false}, Scoring::Points},
                                                         {{}, Scoring::SumOfRatios},
                                                         {{.ukScoring = true}, Scoring::Uk}};
    for (const auto &[options, scoring] : cases) {
        const Tournament draft = planned(options, {"Spring Open", "5", "", "3", "1"});
        ASSERT_TRUE(creation.accept(draft));
        TournamentSettings usual = TournamentBuilder(0, scoring).build().settings;
        // The draft has no numbering system, which shows as the empty text on the second line of
        // the settings file.
        usual.numberingSystem.clear();
        EXPECT_EQ(directory.reopen(draft.code).value().settings, usual);
        EXPECT_TRUE(directory.read(draft.code + "fast.dat").startsWith("\"Spring Open\"\r\n\"\"\r\n8\r\n"));
    }
}

TEST_F(Creating, AsksAgainUntilEachAnswerCanBeUsed)
{
    // An unusable answer is followed by another for the same question: "ab" gives way to 31
    // letters, which are cut to 30, "x" to 12.9, "K" to "1 Kim", 999 to 64.5 and the eleven
    // characters to " Member".
    const Tournament draft = planned({.sanctioned = true, .ukScoring = true},
                                     {"ab", QString(31, 'n'), "x", "12.9", " E-1 ", "K", "1 Kim", "", "",
                                      "999", "64.5", "elevenchars", " Member"});
    ASSERT_TRUE(creation.accept(draft));
    // Inputs left over would mean that an answer was accepted where the question should have come
    // again.
    EXPECT_THAT(prompter.inputs, IsEmpty());
    const Tournament made = directory.reopen(draft.code).value();
    const TournamentSettings &s = made.settings;
    // Spaces around an answer are dropped, but the two empty answers are stored as a single space.
    EXPECT_THAT(
        (QStringList{s.tournamentName, s.eventId, s.headJudge, s.judge2, s.organizer, s.numberingSystem}),
        ElementsAre(QString(30, 'n'), "E-1", "1 Kim", " ", " ", "Member"));
    // Fractions are cut off, not refused: 12.9 gives 12 rounds and 64.5 gives 64 players.
    EXPECT_EQ(s.maxRounds, 12);
    EXPECT_EQ(made.maxPlayers, 64);
}

TEST_F(Creating, WritesBothHalvesOfADoubleOrNeitherAndSaysWhich)
{
    const Tournament draft = planned({.isDouble = true, .pointConversion = false}, {"Cup", "8", ""});
    prompter.takeTexts();
    // Each turn lets one more disk step succeed, so the failure moves through the whole save until
    // a turn runs without it.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        // The same draft with the same codes is written in each turn, so nothing may remain from
        // the turn before.
        QDir(directory.path()).removeRecursively();
        QDir().mkdir(directory.path());
        directory.disk.stepsLeft = steps;
        const bool made = creation.accept(draft);
        const QStringList said = prompter.takeTexts();
        // Lifted before the checks, because opening a tournament may have to finish its save on
        // this same disk.
        directory.disk.stepsLeft.reset();

        // Told as made just when the folder lists both halves, and their codes are not drawn again. Otherwise
        // nothing is left but what a save stages.
        EXPECT_EQ(made, said.last().contains(texts[Msg::DataFilesReady]));
        if (made) {
            QStringList both{draft.code + " Cup", draft.partnerCode + " Cup"};
            both.sort();
            EXPECT_EQ(directory.listed(), both);
            EXPECT_FALSE(freeCodes(directory.path()).contains(draft.code));
            EXPECT_FALSE(freeCodes(directory.path()).contains(draft.partnerCode));
            // Tournament 2 waits for tournament 1 to be played out, but opening it finishes the save of both.
            EXPECT_FALSE(directory.reopenListed(draft.partnerCode));
            EXPECT_EQ(directory.everyFile(), directory.files());
            EXPECT_TRUE(directory.reopenListed(draft.code));
        } else {
            EXPECT_THAT(directory.files(), IsEmpty());
            EXPECT_THAT(directory.listed(), IsEmpty());
        }
        if (!said.join('\n').contains("No space left"))
            break;
    }

    QDir(directory.path()).removeRecursively();
    QDir().mkdir(directory.path());
    ASSERT_TRUE(creation.accept(draft));
    EXPECT_TRUE(directory.reopen(draft.code).value().isTournament1());
    // Tournament 2 names tournament 1 on its fourth line, followed by a 2.
    EXPECT_EQ(directory.read(draft.partnerCode + "rund.dat"),
              "0\r\n0\r\n998\r\n\"" + draft.code.toLatin1() + "\"\r\n2\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST_F(Creating, LeavesATournamentThatTookItsCodeMeanwhile)
{
    const Tournament draft = planned({.pointConversion = false}, {"Cup", "8", ""});
    directory.write(draft.code + "rund.dat", "other");
    ASSERT_TRUE(creation.accept(draft));
    EXPECT_EQ(directory.read(draft.code + "rund.dat"), "other");
    // The foreign file and two files of the new tournament, which has moved to another code.
    EXPECT_EQ(directory.files().size(), 3);
}

TEST_F(Creating, SaysInItsLanguageWhenEveryCodeIsInUse)
{
    texts = Texts(Language::French);
    // Takes 26 times 900 codes less one. An empty file is enough to occupy a code.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int number = 100; number <= 999; ++number) {
            if (const QString code = letter + QString::number(number); code != "Z999")
                directory.write(code + "rund.dat", {});
        }
    }
    prompter.inputs = {"Cup"};
    const Tournament draft = creation.start().value();
    EXPECT_EQ(draft.code, "Z999");
    prompter.takeTexts();
    // The draft already holds Z999, so a double finds no second code for its other half.
    EXPECT_FALSE(creation.plan(draft, {.isDouble = true}));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre("Tous les codes de tournoi sont déjà utilisés dans "
                                                  + directoryText(directory.path())));
}

TEST_F(Creating, AnOptionBringsThoseItNeedsAndClearsThoseItExcludes)
{
    using Options = CreationOptions;
    // Options before, the option chosen, its new value, and the options after. In the second case,
    // switching conversion off also clears the semi-double and UK scoring, which need it.
    const std::tuple<Options, Options::Option, bool, Options> cases[] = {
        {{.pointConversion = false}, &Options::ukScoring, true, {.ukScoring = true}},
        {{.semiDouble = true, .ukScoring = true},
         &Options::pointConversion,
         false,
         {.pointConversion = false}},
        {{.semiDouble = true}, &Options::isDouble, true, {.isDouble = true}},
        {{.isDouble = true, .pointConversion = false}, &Options::semiDouble, true, {.semiDouble = true}}};
    for (auto [options, option, chosen, expected] : cases) {
        options.choose(option, chosen, texts, prompter);
        EXPECT_EQ(options, expected);
    }
    // The texts of all the cases gather here, so just one of the choices is explained to the user.
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(texts[Msg::DoubleExcludesCut]));
}

} // namespace

} // namespace tornivo
