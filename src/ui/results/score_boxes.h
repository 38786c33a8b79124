#pragma once

#include "rounds/result_entry.h"
#include "ui/kit/widgets.h"

namespace tornivo {

/// The names of a match's players and the boxes for its result, which are checked as they are typed in.
class ScoreBoxes : public QWidget {
    Q_OBJECT

public:
    explicit ScoreBoxes(Session &session);

    /// Shows the match with the result it has, in the boxes of the present scoring system. Null shows none.
    void showMatch(const Match *match);
    /// Empties the boxes and takes the warning sign away. The names stay.
    void clearResult();

    TypedResult typed() const;
    /// Whether the organiser has changed a box since the match was shown.
    bool isEdited() const;

    bool showsWarning() const { return !m_warning->isHidden(); }
    void showWarning() { m_warning->show(); }

    QLineEdit *boxA() const { return m_boxA; }
    QLineEdit *boxB() const { return m_boxB; }
    QLineEdit *drawnDuelsBox() const { return m_drawnDuels; }

signals:
    void scoreBoxEntered();
    void nameClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const TournamentSettings &settings() const { return m_session.tournament().settings; }
    QLayout *makeScoreButtons();
    void connectScoreBox(QLineEdit *box);
    void stepBox(QLineEdit *box, int highest);
    void scoreEdited(QLineEdit *box);
    bool looksAllowed(QLineEdit *edited) const;

    Session &m_session;
    QLabel *m_nameA = makePanel("nameA");
    QLabel *m_nameB = makePanel("nameB");
    QLineEdit *m_boxA = makeBox("scoreA", 2);
    QLineEdit *m_boxB = makeBox("scoreB", 2);
    QLineEdit *m_drawnDuels = makeBox("drawnDuels", 1);
    QLabel *m_warning = makeWarningSign("warning");
    QList<QWidget *> m_duelControls; ///< Shown under point conversion only.
};

} // namespace tornivo
