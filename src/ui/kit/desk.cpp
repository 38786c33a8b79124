/*
 * Keeps what commands and windows share: the language, the data directory and the open
 * tournament's session. A change in the session comes in through the observer that setSession()
 * installs, and goes on to the windows through the workspace and to other listeners through
 * changed().
 */
#include "ui/kit/desk.h"

#include "store/data_directory.h"

namespace tornivo {

Desk::Desk(Environment environment, Dialogs &dialogs, Workspace &workspace)
    : m_environment(std::move(environment)), m_dialogs(dialogs), m_workspace(workspace),
      m_dataDirectory(loadDataDirectory(m_environment.home).value_or(m_environment.home))
{
}

void Desk::setLanguage(Language language)
{
    m_texts = Texts(language);
    emit languageSet();
    emit changed();
}

Session *Desk::requireSession(Msg refusal) const
{
    if (!m_session)
        m_dialogs.tell(m_texts[refusal]);
    return m_session.get();
}

void Desk::setSession(std::unique_ptr<Session> session)
{
    m_session = std::move(session);
    if (m_session) {
        m_session->setObserver([this] {
            // The program speaks the open tournament's language, so a choice of language that is taken back
            // takes the program's with it.
            if (const Language language = m_session->tournament().settings.language;
                language != m_texts.language())
                setLanguage(language);
            // Comes after the language, so that the windows find the new texts when they are told.
            m_workspace.announceTournamentChange();
            emit changed();
        });
    }
    emit changed();
}

std::optional<QString> Desk::driveA() const
{
    return m_environment.driveA.isEmpty() ? m_dialogs.chooseFolder("A:") : m_environment.driveA;
}

bool Desk::print(const std::function<std::optional<Printout>()> &make)
{
    const Dialogs::PrintJob job = m_dialogs.choosePrinter(m_dataDirectory);
    // A cancelled dialog gives an empty job, and then make() is not called and asks nothing. No
    // printout, or one without pages, ends in false without a warning.
    const std::optional<Printout> printout = job ? make() : std::nullopt;
    if (!printout || printout->pages().empty())
        return false;
    const std::optional<QString> failure = job(*printout);
    if (failure)
        m_dialogs.warn(*failure);
    return !failure;
}

} // namespace tornivo
