/*
 * Keeps one window per id for showing tables, so that a table shown under an open id replaces the
 * one before.
 */
#include "ui/kit/grid_window.h"

#include "ui/kit/desk.h"
#include "ui/kit/widgets.h"

namespace tornivo {

GridWindow::GridWindow(Desk &desk, WindowId id, QSize size)
    : ChildWindow(desk, id, {}, {size, colours::darkGrey})
{
    setContent(column({m_grid}));
}

void GridWindow::setTable(Table table)
{
    // Read before the move, which may leave the title empty.
    setTitle(table.title);
    m_grid->setTable(std::move(table));
    fitToContent();
}

void GridWindow::activated()
{
    m_grid->setFocus();
}

void showTable(Desk &desk, WindowId id, QSize size, Table table)
{
    Workspace &workspace = desk.workspace();
    if (!workspace.find(id))
        workspace.add(new GridWindow(desk, id, size));
    // The cast needs an id that only grid windows use.
    auto *window = static_cast<GridWindow *>(workspace.find(id));
    window->setTable(std::move(table));
    workspace.present(window);
}

} // namespace tornivo
