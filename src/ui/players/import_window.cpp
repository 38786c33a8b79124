/*
 * Runs the window that takes pre-registrations from a file. The window shows the expected format,
 * rebuilt whenever the tournament changes, and its button starts one import: permission, choice of
 * file, reading, then applying. A missing permission, a cancelled choice or a file that gives no
 * result ends the import with nothing changed.
 */
#include "ui/players/import_window.h"

#include "players/pre_registration_import.h"
#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"
#include "ui/tournament/status_window.h"

namespace tornivo {

namespace {

class ImportWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::PreRegistrationImport;

    explicit ImportWindow(Desk &desk)
        : ChildWindow(
            desk, id,
            desk.texts().caption(Msg::PreRegistrationImportTitle, "Pre-registration of players from file"),
            {{377, 326}})
    {
        QPushButton *select =
            makeButton("selectFile", texts()[Msg::SelectFileButton], [this] { importFile(); });
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        setContent(column({m_format, row({Stretch(), column({select, exit})})}));
        setDefaultButton(select);
        explainFormat();
    }

    void tournamentChanged() override { explainFormat(); }

protected:
    void closed() override { refreshStatus(desk()); }

private:
    void explainFormat() { m_format->setText(importFormatText(tournament(), texts())); }

    void importFile()
    {
        if (!mayImportPreRegistrations(session()))
            return;
        const std::optional<QString> path = desk().dialogs().chooseFileToOpen(desk().dataDirectory());
        const auto imported = path ? readPreRegistrationImport(session(), *path) : std::nullopt;
        if (!imported)
            return;
        // The players window is closed before the import is applied, and only if at least one
        // entry was accepted. A result with no accepted entries leaves that window open but is
        // still passed on to be applied.
        if (!imported->accepted.empty())
            desk().workspace().closeWindow(WindowId::Players);
        applyPreRegistrationImport(session(), *imported);
    }

    QLabel *m_format = makePanel("format");
};

} // namespace

void importPreRegistrations(Desk &desk)
{
    if (!desk.session())
        desk.dialogs().warn(desk.texts()[Msg::NoTournamentLoaded]);
    else if (mayImportPreRegistrations(*desk.session()))
        desk.show<ImportWindow>();
}

} // namespace tornivo
