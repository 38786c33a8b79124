/*
 * Runs the imports of pre-registrations and of ratings on good, faulty and randomly damaged files,
 * and checks the message and the tournament that result. The fixture opens a two-player
 * tournament, writes the given bytes to in.csv, calls the real import and returns the last text
 * the prompter took down. The copy in start stays as it was opened, for tests to compare with or
 * open again. Accepted players replace the earlier pre-registrations, while a refused ratings file
 * must change nothing.
 */
#include "players/pre_registration_import.h"
#include "players/ratings_update.h"
#include "support/session_test.h"

#include <QRandomGenerator>

namespace tornivo {

namespace {

/// Overwrites, inserts and removes a few bytes, with a liking for those that mean something in a record.
QByteArray mutated(QByteArray bytes, quint32 seed)
{
    const QByteArray telling = "\",\r\n\t -.e09";
    // The same seed gives the same damage, so a failing seed from the trace can be run again.
    QRandomGenerator random(seed);
    for (int changes = 1 + random.bounded(3); changes > 0; --changes) {
        // A position needs at least one byte to choose from: three changes remove six bytes at
        // most, far fewer than either caller's text holds.
        const qsizetype at = random.bounded(bytes.size());
        const char byte = random.bounded(3) == 0 ? static_cast<char>(random.bounded(256))
                                                 : telling[random.bounded(telling.size())];
        const int removed = random.bounded(3);
        // Removing 0 and inserting 2 lengthens the text, 2 and 0 shortens it, and 0 and 0 leaves
        // it alone.
        bytes.replace(at, removed, QByteArray(random.bounded(3), byte));
    }
    return bytes;
}

class UserFiles : public SessionTest {
protected:
    UserFiles()
    {
        start = TournamentBuilder(2);
        start.settings.sanctioned = start.settings.ratingAdjusting = true;
        start.player(1).rating = start.player(2).rating = 1700;
        start.preRegistrations = {{"Cy", 1700, 0, "00123", 0}};
        open(start);
    }

    // Each gives the last message.

    QString importPlayers(const QByteArray &bytes)
    {
        directory.write("in.csv", bytes);
        if (const auto imported = readPreRegistrationImport(session(), directory.path("in.csv")))
            applyPreRegistrationImport(session(), *imported);
        return lastMessage();
    }

    QString importRatings(const QByteArray &bytes)
    {
        directory.write("in.csv", bytes);
        updateRatingsFromFile(session(), directory.path("in.csv"));
        return lastMessage();
    }

    Tournament start;

private:
    QString lastMessage()
    {
        const QStringList said = prompter.takeTexts();
        // With no text at all the index is -1, for which value() gives an empty string instead of
        // failing.
        return said.value(said.size() - 1);
    }
};

TEST_F(UserFiles, ABadFileOfPlayersKeepsThePreRegistrations)
{
    // The comma inside quotes belongs to the name and the byte order mark does not. The line rated
    // 999 is the one bypassed, and the empty line is not counted.
    EXPECT_THAT(importPlayers("\xEF\xBB\xBF\"Lee, Bo\",00123,1700\nAnn,55555,999\n\n"),
                HasText("\n1 records bypassed"));
    EXPECT_THAT(importPlayers(""), HasText("No records"));
    directory.disk.stepsLeft = 0;
    EXPECT_THAT(importPlayers("Ann,55555,1600"), HasText("cancelled"));
    EXPECT_THAT(tournament().preRegistrations, ElementsAre(PreRegistration{"Lee, Bo", 1700, 0, "00123", 0}));
    EXPECT_TRUE(isSaved());
}

TEST_F(UserFiles, EachLineOfPlayersIsARecordOrIsBypassed)
{
    const PreRegistration cy = start.preRegistrations.front();
    // A record has three fields, so lines with two or four are bypassed. An unclosed quote costs
    // only its own line, and blank lines do not count: the third case has two bypassed, not four.
    // Control characters become spaces, trimmed at the ends but kept inside a name. UTF-8 and
    // single-byte text may stand in one file.
    const struct {
        QByteArray contents;
        QString report;
        std::vector<PreRegistration> preRegistrations;
    } cases[] = {
        {"Ann Lee,1700\r\nBo Ek,1800\r\n", "No records pre-registered, 2 records bypassed", {cy}},
        {"Ann Lee,10001,1700\r\nBo Ek,1800\r\nCy Dahl,10003,1900\r\n",
         "2 Players successfully pre-registered\n1 records bypassed",
         {{"Ann Lee", 1700, 0, "10001", 0}, {"Cy Dahl", 1900, 0, "10003", 0}}},
        {"Ann,10001,1700,x\r\n\"Bo Ek,10002,1800\r\n\r\n \r\nCy Dahl,10003,1900",
         "1 Players successfully pre-registered\n2 records bypassed",
         {{"Cy Dahl", 1900, 0, "10003", 0}}},
        {"\tAnn\tLee,10001,1700\r\nBo\x01\x02"
         "Ek,\"10002\t\",1800\r\n",
         "2 Players successfully",
         {{"Ann Lee", 1700, 0, "10001", 0}, {"Bo  Ek", 1800, 0, "10002", 0}}},
        {"S\xC3\xB8ren \xC3\x86r\xC3\xB8,10001,1700\r\nB\xF8 Ek,10002,1800\r\n",
         "2 Players successfully",
         {{"Søren Ærø", 1700, 0, "10001", 0}, {"Bø Ek", 1800, 0, "10002", 0}}},
        {"\x01\x02,3,4", "No records pre-registered, 1 records bypassed", {cy}},
    };
    for (const auto &[contents, report, preRegistrations] : cases) {
        SCOPED_TRACE(contents.toStdString());
        QFile::remove(directory.path("K417delt.pre")); // Else the last case's would be kept as unchanged.
        open(start);
        EXPECT_THAT(importPlayers(contents), HasText(report));
        EXPECT_EQ(tournament().preRegistrations, preRegistrations);
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(UserFiles, PlayersBeyondTheCapacityAreBypassed)
{
    // Repeats of a name and number are no fault: 998 of the 1000 equal lines are taken. The name
    // is cut from 25 characters to 23.
    EXPECT_THAT(importPlayers(QByteArray("Anne-Marie de la Fontaine,55555,1600\r\n").repeated(1000)),
                HasText("998 Players successfully pre-registered\n2 records bypassed"));
    EXPECT_EQ(tournament().preRegistrations.back().name, "Anne-Marie de la Fontai");
    EXPECT_TRUE(isSaved());
}

TEST_F(UserFiles, RatingsChangeOnlyByAFileWithoutFault)
{
    const QByteArray record = "10001,1800\r\n";
    // The third and fourth files start with a good record for 10001, whose new rating must not be
    // applied once a later line fails. The last is 12 times 50000, or 600000, bytes long.
    const std::pair<QByteArray, QString> refused[] = {{"", "comma-delimited"},
                                                      {"10001,1800", "ASCII 13"},
                                                      {record + "10002,999\n", "Invalid values"},
                                                      {record + "10002", "Read error"},
                                                      {record.repeated(50000), "too big"}};
    for (const auto &[bytes, message] : refused) {
        EXPECT_THAT(importRatings(bytes), HasText(message));
        EXPECT_EQ(tournament(), start) << message;
    }

    // Leading zeros count: 00010002 is not member 10002, so one enrolled player is updated and
    // player 2 gets defaultRating, not 1900. Cy's number matches with its zeros.
    EXPECT_EQ(importRatings("\xEF\xBB\xBF\"00010002\",1900\n10001,1800\n00123,2000\n"),
              "Enrolled: 1 ratings updated\nPre-regs: 1 ratings updated");
    EXPECT_EQ(tournament().player(1).rating, 1800);
    EXPECT_EQ(tournament().player(2).rating, defaultRating);
    EXPECT_EQ(tournament().preRegistrations.front().rating, 2000);
    EXPECT_TRUE(isSaved());
}

TEST_F(UserFiles, ALargeFileAtTheMostPlayersIsReadWithoutAskingHowLongItMayTake)
{
    Tournament full = TournamentBuilder(capacity);
    full.settings.sanctioned = full.settings.ratingAdjusting = true;
    open(full);
    QByteArray bytes;
    // Descending order puts the enrolled numbers, from 10001 up, at the end, so the whole file
    // must be read. Its 360000 bytes stay below the size refused above.
    for (int record = 30000; record >= 1; --record)
        bytes += QByteArray::number(10000 + record) + ",1800\r\n";
    EXPECT_EQ(importRatings(bytes), "Enrolled: 998 ratings updated");
    EXPECT_EQ(tournament().player(capacity).rating, 1800);
}

TEST_F(UserFiles, ADamagedFileIsReportedOrGivesWhatCanBeOpenedAgain)
{
    const QByteArray players =
        "Søren Ærø,00012345,1700\r\n\"Lee, Bo\",1,2100\r\n\"Ann \"\"Ace\"\" Lee of Lyme\",55555,1650\r\n";
    const QByteArray ratings = "10001,1800\r\n\"00123\",2999\r\n12345678,1000\r\n";
    const auto isRating = testing::AllOf(testing::Ge(1000), testing::Le(3000));
    for (quint32 seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The tournament is not reopened between seeds, so the comparison is with the state the
        // previous import left.
        Tournament before = tournament();
        QString message = importRatings(mutated(ratings, seed));
        ASSERT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains("ratings updated") || tournament() == before) << message;
        EXPECT_THAT(tournament().players, testing::Each(testing::Field(&PlayerRecord::rating, isRating)));

        before = tournament();
        message = importPlayers(mutated(players, seed));
        ASSERT_FALSE(message.isEmpty());
        EXPECT_TRUE(message.contains("successfully") || tournament() == before) << message;
        for (const PreRegistration &entry : tournament().preRegistrations) {
            EXPECT_LE(entry.name.size(), maxNameLength);
            EXPECT_LE(entry.memberNumber.size(), maxMemberNumberLength);
        }
        ASSERT_TRUE(isSaved());
    }
}

} // namespace

} // namespace tornivo
