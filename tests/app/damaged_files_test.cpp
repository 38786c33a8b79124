#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QDir>
#include <QRandomGenerator>

namespace tornivo {

namespace {

QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    const QByteArrayList intruders{"0",     "1",     "7", "9",  "99",   "999", "-",
                                   "32768", "1e308", ",", "\"", "\r\n", ".5",  "\xFF"};
    const QByteArray intruder = intruders[random.bounded(intruders.size())];
    const qsizetype position = random.bounded(bytes.size() + 1);
    switch (random.bounded(5)) {
    case 0: return bytes.left(position);
    case 1: return bytes.remove(position, random.bounded(1, 12));
    case 2: return bytes.insert(position, intruder);
    default: break;
    }
    // A value changed for another keeps the file's shape, and so reaches furthest into the program.
    const auto digit =
        std::find_if(bytes.cbegin() + position, bytes.cend(), [](uchar c) { return std::isdigit(c); });
    return bytes.replace(digit - bytes.cbegin(), 1, intruder);
}

/// The parameter is the file to damage.
class DamagedFile : public WindowTest, public testing::WithParamInterface<const char *> {
protected:
    DamagedFile()
    {
        dialogs.improviseAnswer = [](Buttons buttons) {
            return buttons == Buttons::OkCancel ? Answer::Ok : Answer::No;
        };
        dialogs.improviseInput = [] { return "1"; };
    }

    static Tournament half(const QString &code, const QString &partnerCode)
    {
        Tournament made = TournamentBuilder(9).rounds(3).play(3);
        made.code = code;
        made.partnerCode = partnerCode;
        made.settings.sanctioned = made.settings.ratingAdjusting = true;
        made.preRegistrations = {{"Expected", 1700, 0, "20001", 1}};
        return made;
    }

    /// Tournament 2 of a double, played out or with its last round drawn twice, and every file that goes with
    /// it.
    void putEveryFile(bool playedOut)
    {
        directory.put(half("M200", "K417"));
        Tournament second = half("K417", "M200");
        second.isTournament2 = true;
        open(second);
        choose(MenuItem::ViewTotalStandings);
        choose(MenuItem::PairPlayoff);
        type("4\n");
        directory.write("K417qual.dat", "\"Cut with 9 players performed after round 2 at 12:00\"\r\n");
        if (!playedOut) {
            tournament().drawnRounds.pop_back();
            for (int draws = 0; draws < 2; ++draws) {
                choose(MenuItem::Draw);
                click("draw");
            }
        }
        ASSERT_TRUE(closeEverything(desk()));
        driveA.write("KVRMATCH.DAT", "K417,3\r1,2,1,0\r2,0,2,0\r3,1,1,1\r");
    }

    void useEveryReader()
    {
        using enum MenuItem;
        for (const MenuItem item :
             {ViewStandings, ViewTotalStandings, ViewSanctionedReport, ViewPreRegistrations, PrintCertificate,
              PrintProgressReport, PrintProgramByPlayer, PrintSummary, SaveRankingFile, EnterPlayoffResults,
              ViewSummary, RestoreMatchProgram, ReadResults}) {
            if (action(item)->isEnabled())
                choose(item);
        }
        if (isShown(WindowId::DisketteResults))
            click("read");
    }
};

TEST_P(DamagedFile, GivesAMessageOrATournamentThatWorks)
{
    const QString name = GetParam();
    const bool needsRoundInProgress = name.contains("old.") || name == "KVRMATCH.DAT";
    putEveryFile(!needsRoundInProgress);
    const TestDirectory &place = name == "KVRMATCH.DAT" ? driveA : directory;
    const QByteArray whole = place.read(name);
    ASSERT_FALSE(whole.isEmpty());
    const auto original = directory.files();

    QRandomGenerator random(1);
    for (int attempt = 0; attempt < 25; ++attempt) {
        for (const auto &[file, contents] : original)
            directory.write(file, contents);
        place.write(name, damaged(whole, random));
        SCOPED_TRACE(place.read(name).toStdString());
        const auto before = directory.files();

        dialogs.takeTexts();
        mainWindow.show();
        openTournament(desk(), "K417");
        if (!desk().session()) {
            EXPECT_THAT(dialogs.takeTexts(), testing::Not(IsEmpty()));
            EXPECT_EQ(directory.files(), before);
            continue;
        }
        ASSERT_NO_THROW(useEveryReader());
        ASSERT_TRUE(closeEverything(desk()));
        EXPECT_TRUE(directory.reopen());
        for (const char *onlyRead : {"K417delt.pre", "K417qual.dat", "M200fast.dat", "M200slut.dat"})
            EXPECT_EQ(directory.read(onlyRead), before.at(onlyRead));
    }
}

INSTANTIATE_TEST_SUITE_P(File, DamagedFile,
                         testing::Values("K417rund.dat", "K417fast.dat", "K417delt.dat", "K417delt.pre",
                                         "K417kamp.dat", "K417skem.dat", "K417kold.dat", "K417bold.dat",
                                         "K417qual.dat", "K417elim.dat", "K417slut.dat", "K417dtot.dat",
                                         "M200rund.dat", "M200fast.dat", "M200delt.dat", "M200skem.dat",
                                         "M200slut.dat", "KVRMATCH.DAT"),
                         [](const auto &info) {
                             return QString(info.param).replace('.', '_').toStdString();
                         });

} // namespace

} // namespace tornivo
