/*
 * Leads the organiser from a free code and a name to the files of a new tournament. The caller
 * carries one draft from start() through plan() to accept(), as Creation itself remembers no
 * answers. An empty answer to the name, the round limit or the event ID ends the creation; the
 * other questions take a default or leave the field blank. One draft stands for both halves of a
 * double tournament until write() derives the second from it.
 */
#include "setup/creation.h"

#include "setup/scoring_system.h"
#include "setup/staff.h"
#include "store/data_directory.h"
#include "store/round_state_file.h"
#include "store/settings_file.h"
#include "texts/numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace tornivo {

namespace {

/// What a new tournament is set up for, and the least that it has room for.
constexpr int usualRounds = 8;

// UK scoring is tested first because choose() turns pointConversion on along with it; the other
// order would answer Conversion for both.
ScoringSystem scoringSystemOf(const CreationOptions &options)
{
    if (options.ukScoring)
        return ScoringSystem::Uk;
    return options.pointConversion ? ScoringSystem::Conversion : ScoringSystem::Points;
}

TournamentSettings usualSettings(const QString &name, const CreationOptions &options, Language language)
{
    // maxRounds is not set here: plan() fills it in, with the event ID and the staff, once these
    // settings are in place.
    TournamentSettings settings{.tournamentName = name,
                                .rounds = usualRounds,
                                .maxDuels = duelsInMatch,
                                .ratingAdjusting = options.ratingAdjusting,
                                .sanctioned = options.sanctioned,
                                .nextJoeSerial = 1,
                                .nextTempSerial = 1,
                                .language = language};
    // Empty and not null: the settings file tells the two apart.
    settings.numberingSystem = settings.eventId = "";
    settings.headJudge = settings.judge2 = settings.judge3 = settings.organizer = "";

    setScoringSystem(settings, scoringSystemOf(options));
    setUsualPoints(settings);
    return settings;
}

Tournament tournament2Of(Tournament tournament)
{
    // The parameter is a copy, so the draft keeps its own order: from codes A and B the second
    // half gets B with A as its partner.
    std::swap(tournament.code, tournament.partnerCode);
    tournament.isTournament2 = true;
    return tournament;
}

} // namespace

void CreationOptions::choose(Option option, bool chosen, const Texts &texts, Prompter &prompter)
{
    // The option is a pointer to a member, so one assignment serves whichever flag is meant. The
    // branches below set the dependent flags directly, not through choose(), so an implied change
    // brings no message and no further changes.
    this->*option = chosen;
    if (!chosen) {
        // Both of these switch pointConversion on when chosen, so they cannot outlast it.
        // Switching off any other option changes nothing else: without sanctioned, ratingAdjusting
        // stays as it was.
        if (option == &CreationOptions::pointConversion)
            ukScoring = semiDouble = false;
    } else if (option == &CreationOptions::sanctioned) {
        ratingAdjusting = true;
    } else if (option == &CreationOptions::isDouble) {
        semiDouble = false;
        prompter.tell(texts[Msg::DoubleExcludesCut]);
    } else if (option == &CreationOptions::semiDouble) {
        isDouble = false;
        pointConversion = true;
    } else if (option == &CreationOptions::ukScoring) {
        pointConversion = true;
    }
}

// The disk, texts, prompter and random generator are held by reference and must outlive this
// object.
Creation::Creation(QString directory, Disk &disk, const Texts &texts, Prompter &prompter,
                   QRandomGenerator &random)
    : m_directory(std::move(directory)), m_disk(disk), m_texts(texts), m_prompter(prompter), m_random(random)
{
}

std::optional<Tournament> Creation::start() const
{
    constexpr int shortestName = 3;
    // Drawn before the name is asked, so that a directory without a free code ends the creation at
    // once. The code is not reserved, which is why accept() checks it again.
    const std::optional<QString> code = drawCode();
    if (!code)
        return std::nullopt;

    QString name;
    // One or two characters bring the question back; only an empty answer leaves the loop without
    // a name.
    do {
        name = m_prompter.ask(m_texts[Msg::TournamentNamePrompt], m_texts[Msg::CreationTitle]);
        if (name.isEmpty())
            return std::nullopt;
    } while (name.size() < shortestName);
    return Tournament{.code = *code, .settings = {.tournamentName = name.left(maxTournamentNameLength)}};
}

std::optional<Tournament> Creation::plan(Tournament draft, const CreationOptions &options) const
{
    // A single tournament carries its own code as its partner code; a double one draws a second
    // code that differs from the first.
    const std::optional<QString> partnerCode = options.isDouble ? drawCode(draft.code) : draft.code;
    // Without a partner code nothing is asked and maxRounds stays empty, so the one test below
    // covers both failures and partnerCode holds a value after it.
    const std::optional<int> maxRounds = partnerCode ? askMaxRounds(options.isDouble) : std::nullopt;
    if (!maxRounds)
        return std::nullopt;

    draft.partnerCode = *partnerCode;
    draft.semiDouble = options.semiDouble;
    // This replaces the settings as a whole and carries over only the name, so the round limit,
    // event ID and staff have to be filled in afterwards.
    draft.settings = usualSettings(draft.settings.tournamentName, options, m_texts.language());
    draft.settings.maxRounds = *maxRounds;
    if (options.sanctioned) {
        if (!askEventId(draft.settings))
            return std::nullopt;
        askStaff(draft.settings);
    }
    draft.maxPlayers = askMaxPlayers(m_texts[options.sanctioned ? Msg::TournamentStaff : Msg::CreationTitle]);
    return draft;
}

bool Creation::accept(Tournament draft) const
{
    if (draft.settings.sanctioned)
        draft.settings.numberingSystem = askNumberingSystem();
    if (scoringSystemOf(draft.settings) == ScoringSystem::Conversion)
        draft.settings.tiebreakerMethod = askTiebreakerMethod();
    // Checked after the last question, since the organiser may take long over his answers; nothing
    // more is asked between this and the write.
    if (!renewTakenCodes(draft))
        return false;
    // Cut short past its point of no return, the tournament is made all the same, and is to be told so.
    const WriteResult written = write(draft);
    if (!written)
        m_prompter.warn(written.error().description);
    // An error alone does not end it here: a write that stands has been warned of above and is
    // then announced like any other.
    if (!written.stands())
        return false;
    announce(draft);
    return true;
}

std::optional<QString> Creation::drawCode(const QString &except) const
{
    QStringList codes = freeCodes(m_directory);
    codes.removeOne(except);
    if (codes.isEmpty()) {
        m_prompter.warn(m_texts[Msg::EveryCodeInUse] + directoryText(m_directory));
        return std::nullopt;
    }
    // bounded(n) gives 0 to n - 1, which needs the list to have an entry; the test above sees to
    // that.
    return codes.at(m_random.bounded(codes.size()));
}

bool Creation::renewTakenCodes(Tournament &draft) const
{
    const QStringList free = freeCodes(m_directory);
    // If either code is taken, both are drawn anew, even if the other is still free.
    if (free.contains(draft.code) && free.contains(draft.partnerCode))
        return true;
    const std::optional<QString> code = drawCode();
    // A missing first code is passed on as a missing partner code, so one test serves for both.
    // The draft is changed only after it, never by half.
    const std::optional<QString> partnerCode = code && draft.isDouble() ? drawCode(*code) : code;
    if (!partnerCode)
        return false;
    draft.code = *code;
    draft.partnerCode = *partnerCode;
    return true;
}

std::optional<int> Creation::askMaxRounds(bool isDouble) const
{
    const QString prompt = m_texts[Msg::MaxRoundsPrompt]
                           + (isDouble ? m_texts[Msg::InEachTournament] : QString()) + '\n'
                           + m_texts[Msg::MaxRoundsWarning];
    for (;;) {
        const QString answer = m_prompter.ask(prompt, m_texts[Msg::CreationTitle], numberText(usualRounds));
        if (answer.isEmpty())
            return std::nullopt;
        // The fraction is cut off and the result moved into the range instead of being asked
        // again: 5 gives 8, and so does 8.9. Only an answer that is no number repeats the
        // question.
        if (const std::optional<double> rounds = parseNumber(answer))
            return std::clamp(static_cast<int>(*rounds), usualRounds, roundLimit);
    }
}

bool Creation::askEventId(TournamentSettings &settings) const
{
    const QString answer = m_prompter.ask(m_texts[Msg::EventIdPrompt], m_texts[Msg::EventIdTitle]);
    // Trimmed before it is cut, so that leading blanks do not use up the permitted length.
    settings.eventId = answer.trimmed().left(maxEventIdLength);
    return !answer.isEmpty();
}

void Creation::askStaff(TournamentSettings &settings) const
{
    const QString &title = m_texts[Msg::TournamentStaff];
    Staff staff;
    staff.headJudge = askStaffMember(m_texts[Msg::HeadJudgePrompt] + '\n');
    // Each further judge is asked for only if the one before was named; those skipped keep the
    // value that Staff starts with. The organizer is asked for in any case.
    if (!staff.headJudge.isEmpty())
        staff.judge2 = m_prompter.ask(m_texts[Msg::Judge2Prompt], title);
    if (!staff.judge2.isEmpty())
        staff.judge3 = m_prompter.ask(m_texts[Msg::Judge3Prompt], title);
    staff.organizer = askStaffMember(m_texts[Msg::OrganizerPrompt]);
    staff.storeIn(settings);
}

QString Creation::askStaffMember(const QString &prompt) const
{
    QString answer;
    // A single character is asked again, while an empty answer is accepted and leaves the post
    // open.
    do {
        answer = m_prompter.ask(prompt, m_texts[Msg::TournamentStaff]);
    } while (answer.size() == 1);
    return answer;
}

int Creation::askMaxPlayers(const QString &title) const
{
    for (;;) {
        const QString answer = m_prompter.ask(m_texts[Msg::MaxPlayersPrompt], title, numberText(capacity));
        if (answer.isEmpty())
            return capacity;
        // An optional without a value compares less than any number, so the first comparison also
        // turns away what could not be parsed. The range is tested before the rounding.
        if (const std::optional<double> players = parseNumber(answer); players >= 1 && players <= capacity)
            return roundToEven(*players);
    }
}

QString Creation::askNumberingSystem() const
{
    constexpr int longestName = 10;
    static const QRegularExpression leadingBlanks("^ +");
    const QString usualName = "DCI-Number";
    for (;;) {
        QString answer = m_prompter.ask(m_texts[Msg::NumberingSystemPrompt],
                                        m_texts[Msg::NumberingSystemTitle], usualName);
        // The length is measured with leading blanks included; they are removed only from an
        // answer that is short enough.
        if (answer.size() <= longestName)
            return answer.isEmpty() ? usualName : answer.remove(leadingBlanks);
        m_prompter.warn(m_texts[Msg::NumberingSystemTooLong]);
    }
}

TiebreakerMethod Creation::askTiebreakerMethod() const
{
    for (;;) {
        const QString answer =
            m_prompter.ask(m_texts[Msg::TiebreakersPrompt], m_texts[Msg::Tiebreakers], "2");
        if (answer == "1")
            return TiebreakerMethod::SumOfRatios;
        // An empty answer counts as the 2 that the prompt offers; anything but 1 or 2 is asked
        // again.
        if (answer == "2" || answer.isEmpty())
            return TiebreakerMethod::WinPercentage;
    }
}

WriteResult Creation::write(const Tournament &draft) const
{
    std::vector<Tournament> tournaments{draft};
    if (draft.isDouble())
        tournaments.push_back(tournament2Of(draft));

    // A tournament is listed by its settings file, as it stands or as the commit's journal will leave it.
    // With those last, whatever an interrupted commit leaves listed can be opened, and that finishes the
    // commit.
    const TournamentStore store(m_directory, draft.code, m_disk);
    // For a double tournament this becomes four changes in one commit: both round states, then
    // both settings files. Each goes under its own half's code, while the commit belongs to the
    // draft's.
    FileChanges changes;
    for (const Tournament &each : tournaments)
        changes.push_back(
            store.sibling(each.code).replacement(FileKind::RoundState, RoundState::of(each).bytes()));
    for (const Tournament &each : tournaments)
        changes.push_back(
            store.sibling(each.code).replacement(FileKind::Settings, SettingsFile::of(each).bytes()));
    return store.commit(changes);
}

void Creation::announce(const Tournament &draft) const
{
    const QString codes = draft.isDouble()
                              ? m_texts[Msg::TournamentCodesAre] + draft.code + " / " + draft.partnerCode
                                    + '\n' + m_texts[Msg::ScoringMayBeChanged]
                              : m_texts[Msg::TournamentCodeIs] + draft.code;
    m_prompter.tell(m_texts[Msg::DataFilesReady] + '\n' + codes + "\n\n" + m_texts[Msg::CheckSetupFirst],
                    m_texts[Msg::CreationCompleteTitle]);
}

} // namespace tornivo
