#pragma once

#include "rounds/session.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/workspace.h"

#include <QObject>

#include <memory>

namespace tornivo {

/// What the program finds around it.
struct Environment {
    QString home;   ///< The program's own directory.
    QString driveA; ///< The folder that stands for drive A:; if empty, the organiser is asked.
    Clock clock = [] { return QDateTime::currentDateTime(); };
    Disk *disk = &Disk::real();
};

/// What menu commands and windows work with: the language, the open tournament, the windows and the dialogs.
class Desk : public QObject {
    Q_OBJECT

public:
    Desk(Environment environment, Dialogs &dialogs, Workspace &workspace);

    const Environment &environment() const { return m_environment; }
    Dialogs &dialogs() const { return m_dialogs; }
    Workspace &workspace() const { return m_workspace; }

    const Texts &texts() const { return m_texts; }
    void setLanguage(Language language);

    const QString &dataDirectory() const { return m_dataDirectory; }
    void setDataDirectory(const QString &directory) { m_dataDirectory = directory; }
    TournamentStore storeOf(const QString &code) const
    {
        return {m_dataDirectory, code, *m_environment.disk};
    }

    /// Null while no tournament is open.
    Session *session() const { return m_session.get(); }
    /// The open tournament. If there is none, tells the organiser `refusal` and gives null.
    Session *requireSession(Msg refusal = Msg::NoTournamentLoaded) const;
    /// The windows that need the previous tournament must have been closed.
    void setSession(std::unique_ptr<Session> session);

    /// The window of this class, made if it is not open, but not shown. `Window::id` says which one it is.
    template<typename Window>
    Window *window()
    {
        if (!m_workspace.find(Window::id))
            m_workspace.add(new Window(*this));
        return static_cast<Window *>(m_workspace.find(Window::id));
    }

    /// Opens the window of this class, or brings it to the front.
    template<typename Window>
    Window *show()
    {
        auto *shown = window<Window>();
        m_workspace.present(shown);
        return shown;
    }

    /// The folder that stands for drive A:; nothing if the organiser was asked for one and cancelled.
    std::optional<QString> driveA() const;

    /// Shows the font and print dialogs, then prints what `make` gives. `make` may still ask a question, and
    /// give nothing. A failure is reported. True if the printout was sent.
    bool print(const std::function<std::optional<Printout>()> &make);

signals:
    /// The language was set, or the tournament opened, changed or closed.
    void changed();
    void languageSet();
    /// The organiser has come to the status window, which brings the time in the main window's title up to
    /// date.
    void statusActivated();
    void quitRequested();

private:
    Environment m_environment;
    Dialogs &m_dialogs;
    Workspace &m_workspace;
    Texts m_texts;
    QString m_dataDirectory;
    std::unique_ptr<Session> m_session;
};

} // namespace tornivo
