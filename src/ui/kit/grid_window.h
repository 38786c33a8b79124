#pragma once

#include "ui/kit/child_window.h"
#include "ui/kit/grid.h"

namespace tornivo {

/// A window that is nothing but a grid.
class GridWindow : public ChildWindow {
public:
    GridWindow(Desk &desk, WindowId id, QSize size);

    void setTable(Table table);
    void activated() override;

private:
    Grid *m_grid = new Grid("grid");
};

/// Shows the table in the grid window `id`, in place of what that showed before.
void showTable(Desk &desk, WindowId id, QSize size, Table table);

} // namespace tornivo
