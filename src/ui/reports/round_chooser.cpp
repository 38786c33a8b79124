/*
 * Lets the user pick a round and runs a job on it. chooseRound() opens the window and offer()
 * stores the job and fills the list; OK runs the job once the window is closed, and Cancel closes
 * without running it.
 */
#include "ui/reports/round_chooser.h"

#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class RoundChooser : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::RoundChooser;

    explicit RoundChooser(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::RoundChooserTitle], {{212, 264}})
    {
        QPushButton *ok = makeButton("ok", texts()[Msg::OkButton], [this] { accept(); });
        QPushButton *cancel = makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); });
        setContent(column(
            {makeHeading(texts().caption(Msg::WhichRound, "Which Round")), m_rounds, row({ok, cancel})}));
        setDefaultButton(ok);
        setEscapeButton(cancel);
    }

    void offer(RoundJob job)
    {
        m_job = std::move(job);
        fill();
        m_rounds->setFocus();
    }

    void tournamentChanged() override
    {
        // The list has one line for each round, so a different count means that a round was drawn
        // or deleted. Other changes leave the user's selection alone.
        if (tournament().currentRound() == 0)
            close();
        else if (tournament().currentRound() != m_rounds->count())
            fill();
    }

private:
    void fill()
    {
        m_rounds->clear();
        // Runs backwards to put the latest round in row 0: with three rounds the lines are 3, 2,
        // 1. Each carries its round number as its record for accept().
        for (int round = tournament().currentRound(); round >= 1; --round)
            m_rounds->addLine(texts()[Msg::RoundPrefix] + QString::number(round), round);
        m_rounds->selectOnly(0);
    }

    void accept()
    {
        // Once closed, the window may be deleted while the job's dialogs are open.
        const RoundJob job = m_job;
        // Read before close(), because the list goes with the window.
        const int round = m_rounds->currentRecord();
        close();
        job(desk(), round);
    }

    LineList *m_rounds = new LineList("rounds");
    RoundJob m_job;
};

} // namespace

void chooseRound(Desk &desk, RoundJob job)
{
    desk.show<RoundChooser>()->offer(std::move(job));
}

} // namespace tornivo
