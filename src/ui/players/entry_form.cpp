/*
 * Lays out the boxes for one player's details and carries their texts to and from EntryBoxes,
 * without parsing or checking them. The constructor only arranges the widgets; adaptTo sets the
 * captions that depend on the tournament and hides what it does not use, so it has to be called
 * before the form is used and again when those settings change.
 */
#include "ui/players/entry_form.h"

#include <QGridLayout>

namespace tornivo {

EntryForm::EntryForm(const Texts &texts)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(2, 1);
    grid->addWidget(makeLabel(texts[Msg::PlayerNumber]), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(makeLabel(texts[Msg::Name]), 1, 0);
    // The name spans two columns, as it needs more room than the numbers.
    grid->addWidget(m_name, 1, 1, 1, 2);
    grid->addWidget(m_memberCaption, 2, 0);
    grid->addWidget(m_memberNumber, 2, 1);
    grid->addWidget(m_placeholderHint, 2, 2);
    grid->addWidget(m_ratingCaption, 3, 0);
    grid->addWidget(m_rating, 3, 1);
    grid->addWidget(makeLabel(texts[Msg::ByesAwarded]), 4, 0);
    grid->addWidget(m_awardedByes, 4, 1);

    m_placeholderHint->setText(texts[Msg::NumberForgotten] + '\n' + texts[Msg::NoNumberYet]);
    m_placeholderHint->setWordWrap(true);
    makeBold(m_number);
    // A click empties the box, so a new value is not typed into the old one.
    onMouseClick(m_rating, [this](Qt::MouseButton) { m_rating->clear(); });
}

// Hidden boxes keep their text, and boxes() still returns it.
void EntryForm::adaptTo(const Tournament &tournament, const Texts &texts)
{
    m_memberCaption->setText(tournament.settings.numberingSystem);
    m_memberCaption->setVisible(tournament.settings.sanctioned);
    m_memberNumber->setVisible(tournament.settings.sanctioned);
    m_placeholderHint->setVisible(tournament.settings.sanctioned);
    m_ratingCaption->setText(texts[tournament.semiDouble ? Msg::PointsCarried : Msg::RatingLabel]);
    m_ratingCaption->setVisible(tournament.usesRatings());
    m_rating->setVisible(tournament.usesRatings());
    // The same box takes either a rating or carried points, and their lengths differ. Qt cuts text
    // that is longer than the new limit.
    m_rating->setMaxLength(tournament.semiDouble ? carriedPointsLength : ratingLength);
}

QLineEdit *EntryForm::box(EntryField field) const
{
    switch (field) {
    case EntryField::Number: return m_number;
    case EntryField::Name: return m_name;
    case EntryField::MemberNumber: return m_memberNumber;
    case EntryField::Rating: return m_rating;
    case EntryField::AwardedByes: return m_awardedByes;
    }
    Q_UNREACHABLE();
}

EntryBoxes EntryForm::boxes() const
{
    // The values are matched to the fields by position, so this order must follow the declaration
    // of EntryBoxes.
    return {m_number->text(), m_name->text(), m_memberNumber->text(), m_rating->text(),
            m_awardedByes->text()};
}

void EntryForm::setBoxes(const EntryBoxes &boxes)
{
    updateBox(m_number, boxes.number);
    updateBox(m_name, boxes.name);
    updateBox(m_memberNumber, boxes.memberNumber);
    updateBox(m_rating, boxes.rating);
    updateBox(m_awardedByes, boxes.awardedByes);
}

} // namespace tornivo
