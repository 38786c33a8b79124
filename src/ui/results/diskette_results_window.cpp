/*
 * Reads the current round's results from a file and reports on the reading in two panels. The
 * notes hold the instructions, with a summary appended for each reading that was saved; the list
 * beside them holds the refusals of the last reading. tournamentChanged() relies on that layout:
 * it tests whether the notes still begin with the instructions that now apply. UK scoring is not
 * supported, so the window closes on activation when it is set.
 */
#include "ui/results/diskette_results_window.h"

#include "rounds/results_file.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/status_window.h"

#include <QPlainTextEdit>

namespace tornivo {

namespace {

// The text depends on the tournament's code, round and scoring, so a change in one of them changes
// it. With point conversion the sample records have four fields, as in "1,2,1,0", and otherwise
// three, as in "1,6,3".
QString instructions(const Tournament &tournament, const Texts &texts)
{
    const bool duels = tournament.settings.pointConversion;
    const QStringList lines{
        texts[Msg::NameOfFile] + ":  " + resultsFileName,
        {},
        texts[Msg::FirstRecordFormat],
        texts[duels ? Msg::DuelRecordFormat : Msg::PointRecordFormat],
        texts[Msg::RecordEndFormat],
        {},
        texts[Msg::CommaDelimitedExample],
        {},
        tournament.code + ',' + numberText(tournament.currentRound()),
        duels ? "1,2,1,0" : "1,6,3",
        duels ? "12,1,1,1" : "12,1,4",
        {},
        texts[Msg::RecordsUpdateMatchFile],
    };
    return lines.join('\n');
}

class DisketteResultsWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::DisketteResults;

    explicit DisketteResultsWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::DisketteResultsTitle], {{660, 380}})
    {
        constexpr int refusalLength = 26;
        m_notes->setObjectName("notes");
        m_notes->setReadOnly(true);
        // Lets the Tab key leave the notes for the next control.
        m_notes->setTabChangesFocus(true);
        m_refusals->setColumns(refusalLength);
        // A starting value only: read() passes the box as it stands then to checkResultsFormat().
        m_holdsDuels->setChecked(tournament().settings.pointConversion);
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        QBoxLayout *panels = row({m_notes, m_refusals});
        panels->setStretch(0, 1);
        setContent(column({panels, row({m_holdsDuels, Stretch(), m_read, exit})}));
    }

    void activated() override
    {
        // Tested on activation, so that a window already open also meets a switch to UK scoring.
        if (tournament().settings.ukScoring) {
            prompter().warn(texts()[Msg::UkScoringNotSupported]);
            close();
            return;
        }
        showInstructions();
        m_read->setFocus();
    }

    /// The summaries of earlier readings stay for as long as the instructions above them hold.
    void tournamentChanged() override
    {
        // Only the beginning is compared, because summaries may follow. When the round goes from 3
        // to 4 the sample line changes, the comparison fails, and title and notes are renewed.
        if (!m_notes->toPlainText().startsWith(instructions(tournament(), texts())))
            showInstructions();
    }

private:
    void showInstructions()
    {
        setTitle(texts()[Msg::DisketteResultsOfRound] + numberText(tournament().currentRound()));
        // Replaces the whole text, including the summaries that read() has appended.
        m_notes->setPlainText(instructions(tournament(), texts()));
    }

    void read()
    {
        // Asked again although readResults() did so, since the tournament can change while the
        // window is open. Both checks precede clear(), so a refusal here leaves the previous list
        // in place.
        if (!mayReadResults(session()) || !checkResultsFormat(session(), m_holdsDuels->isChecked()))
            return;
        m_refusals->clear();
        const std::optional<QString> folder = desk().driveA();
        // Without a folder no file is read. Without a reading the list stays empty and the status
        // is not refreshed.
        const std::optional<ResultsReading> reading =
            folder ? readResultsFile(session(), *folder) : std::nullopt;
        if (!reading)
            return;
        m_refusals->setLines(reading->refusals);
        // The refusals are listed whether or not anything was saved; the count is added only after
        // a save.
        if (reading->saved) {
            // appendPlainText() starts a new paragraph by itself, so the leading line break leaves
            // an empty line above each summary.
            m_notes->appendPlainText(
                '\n' + numberText(reading->storedCount) + texts()[Msg::MatchResultsForRound]
                + numberText(tournament().currentRound()) + texts()[Msg::SuccessfullyRecorded]);
            m_notes->moveCursor(QTextCursor::End);
        }
        refreshStatus(desk());
    }

    QPlainTextEdit *m_notes = new QPlainTextEdit;
    LineList *m_refusals = new LineList("refusals");
    QCheckBox *m_holdsDuels = makeCheckBox("pointConversion", '&' + texts()[Msg::PointConversionOption]);
    QPushButton *m_read =
        makeButton("read", texts().caption(Msg::ReadDisketteButton, "&Read diskette"), [this] { read(); });
};

} // namespace

void readResults(Desk &desk)
{
    Session *session = desk.requireSession(Msg::NoMatchProgram);
    if (session && mayReadResults(*session))
        desk.show<DisketteResultsWindow>();
}

} // namespace tornivo
