/*
 * Edits the staff of a sanctioned tournament. The constructor only lays out the boxes; activated
 * fills them from the tournament's settings, and save hands their texts to saveStaff. Sanctioning
 * is required both before the window opens and again when it saves.
 */
#include "ui/setup/staff_window.h"

#include "rounds/conditions.h"
#include "setup/staff.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"

#include <QFormLayout>

namespace tornivo {

namespace {

constexpr int maxMemberLength = 35;

class StaffWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Staff;

    explicit StaffWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::TournamentStaff], {{408, 289}, colours::white})
    {
        constexpr int idWidth = 40;
        QLabel *idHead = makeLabel("Id");
        idHead->setMinimumWidth(idWidth);
        for (QLineEdit *box : {m_headJudge, m_judge2, m_judge3, m_organizer})
            paint(box, colours::lightGrey);
        auto *posts = new QFormLayout;
        // The empty caption puts this heading in the column of the boxes, above the ids and names
        // typed there.
        posts->addRow(QString(), row({idHead, makeLabel(texts()[Msg::Name]), Stretch()}));
        posts->addRow(texts()[Msg::HeadJudge], m_headJudge);
        posts->addRow(texts()[Msg::Judge], m_judge2);
        posts->addRow(texts()[Msg::Judge], m_judge3);
        posts->addRow(texts()[Msg::Organizer], m_organizer);
        setContent(column({row({makeHint(texts()[Msg::UseTabKey]), Stretch()}), posts, Stretch(),
                           row({makeHint(texts()[Msg::RememberTheId]), Stretch(),
                                makeButton("save", texts()[Msg::SaveButton], [this] { save(); }),
                                makeButton("cancel", texts()[Msg::CancelButton], [this] { close(); })})}));
    }

    void activated() override
    {
        // The staff is read from the settings on each call, so text typed but not saved is
        // replaced by what is stored.
        const Staff staff = Staff::of(tournament().settings);
        fillBox(m_headJudge, staff.headJudge, maxMemberLength);
        fillBox(m_judge2, staff.judge2, maxMemberLength);
        fillBox(m_judge3, staff.judge3, maxMemberLength);
        fillBox(m_organizer, staff.organizer, maxMemberLength);
        m_headJudge->setFocus();
    }

private:
    /// A change that could not be saved leaves the window open, to be saved again.
    void save()
    {
        // The two conditions end differently. If the tournament is not sanctioned, saveStaff is
        // skipped and the window closes with nothing stored; if saveStaff fails, the window stays.
        // The texts must keep this order, head judge, second judge, third judge, organizer,
        // because they are told apart by position alone.
        if (requireSanctioned(session())
            && !saveStaff(session(),
                          {m_headJudge->text(), m_judge2->text(), m_judge3->text(), m_organizer->text()}))
            return;
        close();
    }

    QLineEdit *m_headJudge = makeBox("headJudge", maxMemberLength);
    QLineEdit *m_judge2 = makeBox("judge2", maxMemberLength);
    QLineEdit *m_judge3 = makeBox("judge3", maxMemberLength);
    QLineEdit *m_organizer = makeBox("organizer", maxMemberLength);
};

} // namespace

void editStaff(Desk &desk)
{
    // Both tests come before show, so a refusal leaves no window behind.
    if (Session *session = desk.requireSession(); session && requireSanctioned(*session))
        desk.show<StaffWindow>();
}

} // namespace tornivo
