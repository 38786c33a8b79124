#pragma once

#include "players/entry.h"
#include "ui/kit/widgets.h"

namespace tornivo {

/// The boxes of the players window, with their captions.
class EntryForm : public QWidget {
public:
    explicit EntryForm(const Texts &texts);

    /// Shows the boxes that the tournament uses, and hides the others.
    void adaptTo(const Tournament &tournament, const Texts &texts);

    QLineEdit *box(EntryField field) const;
    EntryBoxes boxes() const;
    void setBoxes(const EntryBoxes &boxes);

private:
    QLineEdit *m_number = makeBox("number", numberLength);
    QLineEdit *m_name = makeBox("name", maxNameLength);
    QLineEdit *m_memberNumber = makeBox("memberNumber", maxMemberNumberLength);
    QLineEdit *m_rating = makeBox("rating", ratingLength);
    QLineEdit *m_awardedByes = makeBox("awardedByes", 1);
    QLabel *m_memberCaption = makeLabel();
    QLabel *m_placeholderHint = makeLabel();
    QLabel *m_ratingCaption = makeLabel();
};

} // namespace tornivo
