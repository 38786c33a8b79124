/*
 * Checks a setup form against the tournament and, in a separate call, makes the result the
 * tournament's setup. SetupCheck collects accepted values in its own copy of the settings, which
 * reaches the tournament only when the caller passes the CheckedSetup to saveSetup. Its steps
 * build on each other: the draw checks need the scoring system already taken, and the bye check
 * the new number of rounds. Confirmed deletions are the exception, as they act on the session at
 * once and stand even if a later step refuses the form.
 */
#include "setup/setup_saving.h"

#include "rounds/bookkeeping.h"
#include "setup/creation.h"
#include "texts/numbers.h"

#include <algorithm>
#include <cmath>

namespace tornivo {

namespace {

using enum SetupField;

constexpr int mostDuelPoints = 20;
constexpr int mostMatchPoints = 10;
constexpr int mostByePoints = 20;
constexpr double half = 0.5;

/// One half, however the locale spells its numbers.
bool spellsHalf(const QString &text)
{
    return QStringList{".5", "0.5", ",5", "0,5", "½"}.contains(text);
}

/// Takes a form's values over one by one. A step that returns false has refused the form.
class SetupCheck {
public:
    SetupCheck(Session &session, SetupForm &form)
        : m_session(session), m_tournament(session.tournament()), m_texts(session.texts()),
          m_prompter(session.prompter()), m_form(form), m_settings(m_tournament.settings)
    {
    }

    std::variant<CheckedSetup, SetupRefusal> run()
    {
        // A refusal here names no field, since no box is at fault.
        if (!confirmIfOver())
            return m_refusal;
        // With isTournament2 set, the typed limit is ignored and the stored one kept.
        const int maxPlayers = m_tournament.isTournament2 ? m_tournament.maxPlayers : readMaxPlayers();
        if (!takeRounds() || !takeScoring() || !takeBye())
            return m_refusal;
        m_settings.tournamentName = m_form[Name];
        // Text that is no number, or one out of range, silently keeps the stored value instead of
        // refusing the form.
        m_settings.maxDuels = wholeNumber(MaxDuels, 1, duelsInMatch).value_or(m_settings.maxDuels);
        m_settings.ratingAdjusting = m_form.ratingAdjusting;
        takeSanctioning();
        return CheckedSetup{m_settings, maxPlayers};
    }

private:
    std::optional<double> number(SetupField field) const { return parseNumber(m_form[field]); }

    /// Rounded, if it lies in the range.
    std::optional<int> wholeNumber(SetupField field, int lowest, int highest) const
    {
        const std::optional<double> value = number(field);
        // The range is tested before rounding, so 20.4 fails a limit of 20 although it would round
        // to it. An empty optional compares below any number, so the lower bound also turns away
        // text that could not be read.
        return value >= lowest && value <= highest ? std::optional(roundToEven(*value)) : std::nullopt;
    }

    // Returns false so that a step can record the field and fail in one statement. It makes no
    // sound, unlike refuse.
    bool stopAt(SetupField field)
    {
        m_refusal.field = field;
        return false;
    }

    bool refuse(SetupField field)
    {
        m_prompter.beep();
        return stopAt(field);
    }

    bool confirmIfOver()
    {
        const QStringList lines{m_texts[Msg::CompletedAccordingToSetup], m_texts[Msg::ChangeSetupOnlyIf],
                                m_texts[Msg::ToIncreaseRounds], m_texts[Msg::ToChangeNames]};
        return !m_tournament.isOver() || m_prompter.confirm(lines.join('\n'), {}, Icon::Information);
    }

    int readMaxPlayers()
    {
        // Anything unusable becomes the full capacity, and the box is rewritten to show the limit
        // that was really taken.
        const int maxPlayers = wholeNumber(MaxPlayers, 1, capacity).value_or(capacity);
        m_form[MaxPlayers] = numberText(maxPlayers);
        return maxPlayers;
    }

    bool takeRounds()
    {
        // Only text that is no number stops the check. A number out of range is passed over below,
        // and the stored number of rounds stays.
        if (!number(Rounds))
            return stopAt(Rounds);
        // The tournament cannot end before a round that is already completed; the 1 covers a
        // tournament that has completed none.
        const std::optional<int> rounds =
            wholeNumber(Rounds, std::max(1, m_tournament.completedRound()), m_settings.maxRounds);
        if (!rounds)
            return true;

        // With round 4 drawn and 3 completed, asking for 3 rounds leaves round 4 beyond the end,
        // so it has to be deleted first. If the organiser declines, the box returns to the stored
        // number and the other checks go on.
        if (*rounds < m_tournament.currentRound()) {
            // Kept as text before the deletion, because m_tournament refers to the live tournament
            // and the number is needed again for the message afterwards.
            const QString drawn = numberText(m_tournament.currentRound());
            if (!m_prompter.confirm(m_texts[Msg::ConfirmProgramForRound] + drawn + '\n'
                                        + m_texts[Msg::NoLongerValid],
                                    m_texts[Msg::TournamentEndsTitle])) {
                m_form[Rounds] = numberText(m_settings.rounds);
                return true;
            }
            if (!deleteCurrentRound(m_session))
                return false;
            m_prompter.tell(m_texts[Msg::MatchProgramForRound] + drawn + m_texts[Msg::HasBeenDeleted]);
        }
        m_settings.rounds = *rounds;
        return true;
    }

    /// Results may have come in since the organiser toggled or typed, so the guards are asked again.
    bool takeScoring()
    {
        if (takeScoringSystem() && takePointValues())
            return true;
        // The same guards would keep the organiser from taking the change back, and so from saving the rest.
        if (m_tournament.completedRound() > 0)
            m_form.resetScoring(m_tournament.settings);
        return false;
    }

    bool takeScoringSystem()
    {
        // The guard is asked only if the system really differs. One toggled away and back needs no
        // permission, yet is still set below, which resets its tiebreaker method.
        if (m_form.scoring != scoringSystemOf(m_settings) && !mayChangeScoring(m_session))
            return false;
        if (m_form.scoringToggled)
            setScoringSystem(m_settings, m_form.scoring);
        return true;
    }

    /// Values that were left alone are not checked: once they are locked, they could not be put right.
    bool takePointValues()
    {
        if (!pointValuesEdited())
            return true;
        // The values are checked before permission is asked, so no results are deleted for values
        // that would be refused. Values already copied into m_settings do no harm then, as a
        // failed check discards them.
        return (!m_form.uses(DuelWin) || takeDuelValues()) && (!m_form.uses(MatchWin) || takeMatchValues())
               && requestPointsChange(m_session, m_form) == PointsAccess::Granted;
    }

    bool pointValuesEdited() const
    {
        // Compares texts with a form freshly made from the tournament, so another spelling of the
        // same number counts as an edit, and so do the usual points that a toggle filled in. Boxes
        // that the form's system does not use are left out.
        return std::ranges::any_of(SetupForm::of(m_tournament).fields, [this](const auto &stored) {
            const auto &[field, text] = stored;
            return isPointValue(field) && m_form.uses(field) && m_form[field] != text;
        });
    }

    bool takeDuelValues()
    {
        const std::optional<int> win = wholeNumber(DuelWin, 0, mostDuelPoints);
        if (!win)
            return refuse(DuelWin);
        // Has to come before drawValue, which would accept such a spelling as 0.5 under any
        // system. It gives the reason in words where refuse would only beep.
        if (!m_settings.pointConversion && !number(DuelDraw) && spellsHalf(m_form[DuelDraw])) {
            m_prompter.warn(m_texts[Msg::HalfPointsNeedConversion]);
            return stopAt(DuelDraw);
        }
        const std::optional<double> draw = drawValue(DuelDraw, 0, *win);
        if (!draw)
            return refuse(DuelDraw);
        m_settings.duelWinPoints = *win;
        m_settings.duelDrawPoints = *draw;
        m_settings.duelUnfinishedPoints = 0;
        // The box may hold nothing but zero. Empty or unreadable text gives an empty optional,
        // which does not equal 0 and is refused too.
        return number(DuelUnfinished) == 0 || refuse(DuelUnfinished);
    }

    bool takeMatchValues()
    {
        const std::optional<int> win = wholeNumber(MatchWin, 1, mostMatchPoints);
        if (!win)
            return refuse(MatchWin);
        // Unlike a duel draw, which may be worth 0, a match draw needs at least one half.
        const std::optional<double> draw = drawValue(MatchDraw, half, *win);
        if (!draw)
            return refuse(MatchDraw);
        m_settings.matchWinPoints = *win;
        m_settings.matchDrawPoints = *draw;
        m_settings.matchUnfinishedPoints = 0;
        return number(MatchUnfinished) == 0 || refuse(MatchUnfinished);
    }

    /// Under point conversion a draw is worth a whole number of points, or one half; a point system keeps the
    /// value as typed.
    std::optional<double> drawValue(SetupField field, double lowest, int win) const
    {
        const std::optional<double> value = number(field);
        if (!value)
            return spellsHalf(m_form[field]) ? std::optional(half) : std::nullopt;
        // With a win of 3 under conversion, 0.5 and 2 pass but 1.5 does not; a point system takes
        // 1.5 as well. No draw may be worth more than the win.
        const bool wellFormed = !m_settings.pointConversion || *value == half || *value == std::trunc(*value);
        return wellFormed && *value >= lowest && *value <= win ? value : std::nullopt;
    }

    bool takeBye()
    {
        if (!number(Bye))
            return refuse(Bye);
        // m_settings.rounds already holds the new number, so the question comes only when the
        // completed rounds fill the setup as it will be. A no restores the box and stops the check
        // without naming a field.
        if (number(Bye) != m_settings.byePoints && m_tournament.completedRound() == m_settings.rounds
            && !m_prompter.confirm(m_texts[Msg::ConfirmByePointsChange] + '\n'
                                       + m_texts[Msg::CompletedAccordingToSetup],
                                   {}, Icon::Exclamation)) {
            m_form[Bye] = numberText(m_settings.byePoints);
            return false;
        }
        // A number out of range, such as 0 or 25, leaves the stored bye value as it is.
        m_settings.byePoints = wholeNumber(Bye, 1, mostByePoints).value_or(m_settings.byePoints);
        return true;
    }

    void takeSanctioning()
    {
        m_settings.sanctioned = m_form.sanctioned;
        // A sanctioned form that still has the placeholder as its event id loses both texts,
        // whereas a placeholder in the numbering system alone keeps the stored one.
        if (!m_form.sanctioned || m_form[EventId] == notApplicable) {
            m_settings.eventId = m_settings.numberingSystem = " ";
            return;
        }
        m_settings.eventId = m_form[EventId];
        if (m_form[NumberingSystem] != notApplicable)
            m_settings.numberingSystem = m_form[NumberingSystem];
    }

    Session &m_session;
    const Tournament &m_tournament;
    const Texts &m_texts;
    Prompter &m_prompter;
    SetupForm &m_form;
    // A copy, so a refused form leaves the tournament's settings alone. It is initialised from
    // m_tournament and must stay declared after it.
    TournamentSettings m_settings;
    SetupRefusal m_refusal;
};

// Takes the value from the tournament's own settings, so the new ones have to be in place before
// the call.
void rescoreByes(Tournament &tournament)
{
    for (int number = tournament.completedRound(); number >= 1; --number) {
        Round &round = tournament.round(number);
        for (const int player : round.byes())
            round.giveBye(player, tournament.settings.byePoints);
    }
}

} // namespace

std::variant<CheckedSetup, SetupRefusal> checkSetup(Session &session, SetupForm &form)
{
    return SetupCheck(session, form).run();
}

bool saveSetup(Session &session, const CheckedSetup &setup)
{
    Tournament &tournament = session.tournament();
    // Has to be copied before the first assignment: it is what settle goes back to if the save
    // fails, and what tells whether the bye value changed.
    const Tournament before = tournament;
    tournament.settings = setup.settings;
    tournament.maxPlayers = setup.maxPlayers;
    if (setup.settings.byePoints != before.settings.byePoints)
        rescoreByes(tournament);
    tournament.makeRatingsUsable();

    if (session.settle(before, session.recountRounds()) == ChangeOutcome::TakenBack)
        return false;
    session.prompter().tell(session.texts()[Msg::SetupSaved]);
    return true;
}

void saveLanguage(Session &session, Language language, const std::function<void()> &closeWindows)
{
    const Language spoken = session.tournament().settings.language;
    session.tournament().settings.language = language;
    session.announceChange();
    if (language != spoken)
        closeWindows();
    // Closing a window may save what it held, which is kept.
    Tournament before = session.tournament();
    // If the save is taken back, the tournament returns to this copy, which differs from the
    // present state only in its language.
    before.settings.language = spoken;
    session.settle(std::move(before), session.saveSettings());
}

} // namespace tornivo
