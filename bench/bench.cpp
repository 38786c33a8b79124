/*
 * Measures the program with Google Benchmark, partly on the bare pairing and standings functions
 * and partly on a real main window drawn off screen. The tournaments are made by drawing rounds
 * and storing random results from a fixed seed, so the random choices repeat from run to run.
 * Benchmarks that need the window put such a tournament in a test directory, open it through
 * Program, and then work on its session or trigger its menu items. main() has to create the
 * QApplication before it runs the benchmarks, since those windows cannot exist without one.
 */
#include "app/main_window.h"
#include "players/ratings_update.h"
#include "rounds/pairing.h"
#include "rounds/result_entry.h"
#include "rounds/scoring.h"
#include "rounds/standings.h"
#include "support/test_directory.h"
#include "support/tournament_builder.h"
#include "ui/tournament/tournament_commands.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

using namespace tornivo;

namespace {

// Answers at once, so that no benchmark waits for a person: Ok to a message, the proposed text to
// an input, and nothing chosen for a file or folder.
class Agreeing : public Dialogs {
public:
    void beep() override {}
    Answer show(const MessageBox &) override { return Answer::Ok; }
    QString input(const QString &, const QString &, const QString &proposal) override { return proposal; }
    std::optional<QString> chooseFileToOpen(const QString &) override { return {}; }
    std::optional<QString> chooseFileToSave(const QString &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &) override { return {}; }
    PrintJob choosePrinter(const QString &) override { return {}; }
};

/// A sanctioned tournament of twenty rounds, paired by the program's own engine.
Tournament played(int players, int rounds)
{
    constexpr std::array<MatchResult, 5> results{{{2, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 1}}};
    QRandomGenerator random(1);
    Tournament tournament = TournamentBuilder(players).rounds(roundLimit);
    // Without these flags the menu items bound to sanctioned() and ratingAdjusting() would be
    // disabled, and triggering them in fillingAWindow() would do nothing.
    tournament.settings.sanctioned = tournament.settings.ratingAdjusting = true;
    for (int round = 1; round <= rounds; ++round) {
        // std::get throws if pairRound() returns anything but a Pairing, so a failed draw ends the
        // run instead of being measured. The round goes in before its results, which are stored by
        // round and table number.
        tournament.drawnRounds.push_back(std::get<Pairing>(pairRound(tournament, {}, random)).round);
        for (const Match &match : tournament.round(round).matches)
            storeMatchResult(tournament, round, match.table, results.at(random.bounded(int{results.size()})));
    }
    return tournament;
}

/// The last round is drawn, and has no result yet.
Tournament inLastRound()
{
    QRandomGenerator random(1);
    Tournament tournament = played(capacity, roundLimit - 1);
    tournament.drawnRounds.push_back(std::get<Pairing>(pairRound(tournament, {}, random)).round);
    return tournament;
}

/// The whole program, off screen, on a data directory on the real disk.
struct Program {
    explicit Program(const Tournament &tournament)
    {
        directory.put(tournament);
        window.resize(800, 600);
        window.show();
    }

    void open()
    {
        openTournament(window.desk(), "K417");
        QCoreApplication::processEvents();
    }

    void closeWindows()
    {
        window.desk().workspace().closeAll();
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone outside a running event loop, so they
        // are sent by hand. Windows closed with deleteLater() would otherwise pile up from pass to
        // pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The order counts: the window is built from the directory's path and the dialogs, and as the
    // last member it is destroyed first, while both still exist.
    TestDirectory directory;
    Agreeing dialogs;
    MainWindow window{{.home = directory.path()}, dialogs};
};

const char *nameOf(MenuItem item)
{
    return QMetaEnum::fromType<MenuItem>().valueToKey(static_cast<int>(item));
}

void computingTheStandings(benchmark::State &state)
{
    // The range is the number of players, which main() sets with Arg(). The rounds are played
    // before the loop, so they are not timed.
    const Tournament tournament = played(static_cast<int>(state.range()), roundLimit);
    for ([[maybe_unused]] const auto pass : state)
        benchmark::DoNotOptimize(computeStandings(tournament));
}

void pairingRound20(benchmark::State &state)
{
    const Tournament tournament = played(capacity, roundLimit - 1);
    // The generator moves on from pass to pass, while the constant tournament leaves the same
    // round to pair each time.
    QRandomGenerator random(1);
    for ([[maybe_unused]] const auto pass : state)
        benchmark::DoNotOptimize(pairRound(tournament, {}, random));
}

void enteringAndSavingAResult(benchmark::State &state)
{
    Program program(inLastRound());
    program.open();
    Session &session = *program.window.desk().session();
    bool firstWins = false;
    for ([[maybe_unused]] const auto pass : state) {
        // Alternates between 2-1-0 and 0-1-0, so that no pass enters the result that the pass
        // before it stored.
        firstWins = !firstWins;
        const TypedResult result{firstWins ? "2" : "0", "1", "0"};
        if (enterResult(session, {.table = "1"}, result, AutoSave::On) != EntryOutcome::Stored)
            state.SkipWithError("The result was not saved");
    }
}

void bareWriteAndSyncOfTheSameBytes(benchmark::State &state)
{
    const TestDirectory directory;
    directory.put(inLastRound());
    const QByteArray bytes = directory.read("K417kamp.dat") + directory.read("K417skem.dat");
    for ([[maybe_unused]] const auto pass : state) {
        // WriteOnly truncates the file, so every pass writes the same length. flush() has to come
        // before fsync(), which syncs only what has left QFile's own buffer.
        QFile file(directory.path("bare"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.flush()
            || fsync(file.handle()) != 0)
            state.SkipWithError("The file was not written");
    }
}

/// The largest file that is taken, for the most players and pre-registrations there can be. The ratings
/// update estimates its time from this measure before it starts.
void updatingRatingsFromTheLargestFile(benchmark::State &state)
{
    // Those of the people, then records of 15 bytes that match nobody, up to just below the largest file.
    constexpr int otherRecords = 35500;
    Tournament tournament = TournamentBuilder(capacity);
    tournament.settings.sanctioned = tournament.settings.ratingAdjusting = true;
    for (int place = 1; place <= capacity; ++place)
        tournament.preRegistrations.push_back(
            {"Entry " + QString::number(place), defaultRating, 0, QString::number(20000 + place), 0});
    Program program(tournament);
    program.open();
    Session &session = *program.window.desk().session();

    // Each pass rates everybody anew, so that each has to save.
    std::array<QString, 2> paths;
    for (int file = 0; file < 2; ++file) {
        // This part is 7 bytes with its line end. After a five-digit number it makes a record of
        // 12 bytes, after an eight-digit one such as 30000001 a record of 15, so the 35500 others
        // take 532500 bytes.
        const QByteArray rating = ',' + QByteArray::number(1800 + file) + "\r\n";
        QByteArray bytes;
        for (int place = 1; place <= capacity; ++place)
            bytes += QByteArray::number(10000 + place) + rating + QByteArray::number(20000 + place) + rating;
        for (int record = 1; record <= otherRecords; ++record)
            bytes += QByteArray::number(30000000 + record) + rating;
        paths.at(file) = program.directory.path("ratings" + QString::number(file) + ".csv");
        program.directory.write("ratings" + QString::number(file) + ".csv", bytes);
    }
    int file = 0;
    for ([[maybe_unused]] const auto pass : state) {
        // Runs 1, 0, 1, 0, so player 1 has to come out at 1801, then 1800, then 1801. The same
        // file twice would leave the ratings as they were.
        file = 1 - file;
        updateRatingsFromFile(session, paths.at(file));
        if (session.tournament().player(1).rating != 1800 + file)
            state.SkipWithError("The ratings were not updated");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(paths.at(0)).size());
}

void openingTheTournament(benchmark::State &state)
{
    Program program(played(capacity, roundLimit));
    for ([[maybe_unused]] const auto pass : state) {
        program.open();
        state.PauseTiming();
        closeEverything(program.window.desk());
        program.closeWindows();
        state.ResumeTiming();
    }
}

/// From the menu item until the window is painted.
void fillingAWindow(benchmark::State &state, MenuItem item)
{
    // Entering a pairing needs a round still to be drawn, so this item gets a tournament whose
    // drawn rounds all have results.
    const bool needsNoRoundInProgress = item == MenuItem::EnterPairing;
    Program program(needsNoRoundInProgress ? played(capacity, roundLimit - 1) : inLastRound());
    program.open();
    const Workspace &workspace = program.window.desk().workspace();
    for ([[maybe_unused]] const auto pass : state) {
        state.PauseTiming();
        program.closeWindows();
        state.ResumeTiming();
        // trigger() does nothing on a disabled action. The check of current() below then reports
        // an error, as closeWindows() has left no window open.
        program.window.findChild<QAction *>(nameOf(item))->trigger();
        if (const ChildWindow *chooser = workspace.find(WindowId::RoundChooser))
            chooser->findChild<QPushButton *>("ok")->click();
        QCoreApplication::processEvents();
        if (!workspace.current())
            state.SkipWithError("No window opened");
    }

    rusage usage{};
    // On Linux ru_maxrss is in kilobytes, hence the 1024. It is the highest use since the process
    // began, so a later window's figure cannot fall below an earlier one's.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

template<typename... Arguments>
auto *add(const std::string &name, Arguments... arguments)
{
    // Real time counts the waits for the disk, which processor time would leave out.
    return benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    // Qt reads this while the QApplication is constructed, so it has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Off screen, Qt warns of every window that it cannot size, which would bury the results.
    QLoggingCategory::setFilterRules("default.warning=false");
    const QApplication application(argc, argv);

    add("ComputingTheStandings", computingTheStandings)->Arg(capacity / 2)->Arg(capacity);
    add("PairingRound20", pairingRound20);
    add("EnteringAndSavingAResult", enteringAndSavingAResult);
    add("BareWriteAndSyncOfTheSameBytes", bareWriteAndSyncOfTheSameBytes);
    add("OpeningTheTournament", openingTheTournament);
    add("UpdatingRatingsFromTheLargestFile", updatingRatingsFromTheLargestFile);
    using enum MenuItem;
    for (const MenuItem item :
         {EditPlayers, EnterResults, ViewMasterList, ViewPlayersByName, ViewPlayersByRating,
          ViewProgramByTable, ViewProgramByPlayer, ViewStandings, ViewProvisionalStandings, ViewQueries,
          ViewSanctionedMasterList, ViewSanctionedReport, ViewSummary, SearchPlayer, RemixPairs, EnterPairing,
          SwapTables, ReadIntroduction})
        add(std::string("FillingAWindow/") + nameOf(item), fillingAWindow, item);
    benchmark::RunSpecifiedBenchmarks();
}
