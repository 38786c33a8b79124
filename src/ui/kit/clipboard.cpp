/*
 * Copies the selection of the focused list or grid in the current window to the clipboard as text,
 * and tells the organiser how it went. Having no current window and having the focus on another
 * kind of control lead to different warnings.
 */
#include "ui/kit/clipboard.h"

#include "reports/clipboard_text.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid.h"
#include "ui/kit/line_list.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tornivo {

namespace {

// Nothing means that the control, which may be null, is neither list nor grid. An empty selection
// does not count as that.
std::optional<QString> selectedText(QWidget *control)
{
    if (const auto *list = qobject_cast<LineList *>(control))
        return clipboardText(list->selectedLines());
    if (const auto *grid = qobject_cast<Grid *>(control))
        return clipboardText(grid->table(), grid->selectedRange());
    return std::nullopt;
}

} // namespace

void copyToClipboard(Desk &desk)
{
    const ChildWindow *window = desk.workspace().current();
    if (!window) {
        desk.dialogs().warn(desk.texts()[Msg::CopyFailed]);
    } else if (const std::optional<QString> text = selectedText(window->focusWidget())) {
        QGuiApplication::clipboard()->setText(*text);
        desk.dialogs().tell(desk.texts()[Msg::CopiedToClipboard]);
    } else {
        desk.dialogs().warn(desk.texts()[Msg::CopyNotSupported]);
    }
}

} // namespace tornivo
