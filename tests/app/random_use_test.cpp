/*
 * Drives the main window through random steps and checks after each one that the open tournament
 * is sound and that its files can be reopened. The fixture answers dialogs, prompts and path
 * requests from the same generator that picks the steps, so the seed fixes every random choice of
 * a run. Menu items and controls are worked by object name, and each is logged so that a failure
 * shows what led up to it. Only at the end are the windows closed and the saved state compared.
 */
#include "support/soundness.h"
#include "ui/tournament/selection_window.h"
#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QMetaEnum>
#include <QRandomGenerator>

namespace tornivo {

namespace {

/// Chooses menu items and works controls at random, with every window left open.
class RandomUse : public WindowTest, public testing::WithParamInterface<int> {
protected:
    RandomUse()
    {
        driveA.write("KVRMATCH.DAT", "K417,3\r1,2,1,0\r2,0,2,0\r");
        driveA.write("ratings.csv", "10001,1750\r\n10003,2100\r\n");
        // Answers are made up when asked for, since a random step cannot know beforehand which
        // dialogs it will open.
        dialogs.improviseInput = [this] { return anyText(); };
        dialogs.improvisePath = [this] { return driveA.path(anyOf<QString>({"ratings.csv", "export"})); };
        dialogs.improviseAnswer = [this](Buttons buttons) {
            // Ok is listed twice, so a command goes ahead two times in three.
            if (buttons == Buttons::OkCancel)
                return anyOf<Answer>({Answer::Ok, Answer::Ok, Answer::Cancel});
            return anyOf<Answer>({Answer::Yes, Answer::No});
        };
    }

    template<typename T>
    T anyOf(const QList<T> &choices)
    {
        // The list must not be empty. The index runs from 0 to size - 1, and a repeated entry is
        // drawn more often.
        return choices[m_random.bounded(static_cast<int>(choices.size()))];
    }

    QString anyText()
    {
        return anyOf<QString>({"0", "1", "1", "2", "2", "3", "4", "8", "9", "", "Ann Lee", "-1", "1.5"});
    }

    Tournament anyTournament()
    {
        using enum Scoring;
        const int rounds = anyOf<int>({3, 5});
        TournamentBuilder builder(anyOf<int>({4, 9, 10}),
                                  anyOf<Scoring>({Points, SumOfRatios, WinPercentage, Uk}));
        // The upper limit is left out of the draw, so with 3 rounds anything from 0 to 3 of them
        // is already played.
        Tournament made = builder.rounds(rounds).play(m_random.bounded(rounds + 1));
        made.settings.sanctioned = made.settings.ratingAdjusting = m_random.bounded(3) > 0;
        made.settings.eventId = "Event";
        for (PlayerRecord &player : made.players)
            player.rating = made.usableRating(0);
        return made;
    }

    void chooseAnyItem()
    {
        using enum MenuItem;
        // The items that change the tournament come up more often, since they are the ones to do harm.
        const auto any = MenuItem(m_random.bounded(static_cast<int>(ReadOrganization)));
        // The uniform pick fills four of the seven places; each named item fills one, and can also
        // come up as the uniform pick.
        const MenuItem item = anyOf<MenuItem>({any, any, any, any, Draw, EnterResults, EditPlayers});
        // Logged before the check, so the log also shows items that were disabled and not chosen.
        m_log << action(item)->objectName();
        if (action(item)->isEnabled())
            choose(item);
    }

    void workAnyControl()
    {
        QList<QWidget *> controls = currentWindow()->widget()->findChildren<QWidget *>();
        // The folder list would lead out of the test's own directory.
        controls.removeIf([](const QWidget *control) {
            // Controls are worked by name, so unnamed ones are of no use here. Names in "qt_"
            // belong to the inner parts of Qt's own widgets.
            const QString name = control->objectName();
            return !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus
                   || name.isEmpty() || name.startsWith("qt_") || name == "folders" || name == "volumes";
        });
        if (controls.isEmpty())
            return;
        QWidget *chosen = anyOf(controls);
        const QString name = chosen->objectName();
        m_log << currentWindow()->objectName() + '.' + name;
        if (qobject_cast<QLineEdit *>(chosen)) {
            fill(name, anyText());
            // Typing goes to the current window, and filling the box may have left none.
            if (desk().workspace().current())
                type(anyOf<QString>({"", "\n", "\n20\n"}));
        } else if (const auto *view = qobject_cast<QAbstractItemView *>(chosen)) {
            // An empty list is left alone, as there is no row to draw. Otherwise three times in
            // four a random row is double-clicked, else the first row is right-clicked.
            if (const int rows = view->model()->rowCount())
                m_random.bounded(4) > 0 ? doubleClickRow(name, m_random.bounded(rows))
                                        : clickRow(name, 0, Qt::RightButton);
        } else {
            click(name);
        }
    }

    void takeAnyStep()
    {
        const std::vector<ChildWindow *> &windows = desk().workspace().windows();
        const int kind = m_random.bounded(10);
        // Of ten kinds, two choose a menu item, one switches windows and seven work a control.
        // Without a current window only the menu is left, so the other branches can rely on having
        // one.
        if (kind < 2 || !desk().workspace().current()) {
            chooseAnyItem();
        } else if (kind == 2) {
            const ChildWindow *window = anyOf(QList(windows.begin(), windows.end()));
            m_log << "to " + window->objectName();
            if (window->isVisible())
                switchTo(window->windowId());
        } else {
            workAnyControl();
        }
        // A step may have closed the main window; bringing it back with the selection lets the run
        // go on.
        if (!mainWindow.isVisible()) {
            mainWindow.show();
            showSelection(desk());
        }
    }

    QString lastSteps() const { return m_log.mid(std::max<qsizetype>(0, m_log.size() - 25)).join(", "); }

private:
    QRandomGenerator m_random{static_cast<quint32>(GetParam())};
    QStringList m_log;
};

TEST_P(RandomUse, LeavesASoundTournamentThatIsSavedWhole)
{
    constexpr int steps = 400;
    open(anyTournament());
    for (int step = 0; step < steps; ++step) {
        ASSERT_NO_THROW(takeAnyStep()) << lastSteps();
        if (desk().session()) {
            // Without a session there is nothing to check. With one, every step must leave files
            // that reopen, except where isTournament2 is set.
            ASSERT_TRUE(isSound(tournament())) << lastSteps();
            ASSERT_TRUE(directory.reopen(tournament().code) || tournament().isTournament2) << lastSteps();
        }
    }
    if (desk().session()) {
        desk().workspace().closeAll();
        EXPECT_TRUE(isSaved()) << lastSteps();
    }
}

/// More seeds can be asked for when hunting a fault.
int seedCount()
{
    // An unset or unreadable variable counts as 0, so there are never fewer than 12 seeds.
    return std::max(12, qEnvironmentVariableIntValue("TORNIVO_TEST_SEEDS"));
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0, seedCount()));

} // namespace

} // namespace tornivo
