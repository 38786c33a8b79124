#pragma once

#include "model/tournament.h"
#include "texts/menu_item.h"

#include <QKeySequence>

#include <functional>
#include <optional>
#include <vector>

namespace tornivo {

class Desk;

/// Whether a menu item is on offer. `tournament` is null while none is open.
using MenuCondition = bool (*)(const Tournament *tournament);

/// A menu, an item with its command, or, with neither `item` nor anything else, a separator.
struct MenuEntry {
    std::optional<MenuItem> item;
    std::function<void(Desk &)> command;
    QKeySequence shortcut;
    MenuCondition enabledWhen = nullptr; ///< Always, if null.
    MenuCondition shownWhen = nullptr;   ///< Always, if null.
    std::optional<Language> checkedIn;   ///< The item carries a check mark while this is the language.
    std::vector<MenuEntry> entries;
};

/// The menu bar.
std::vector<MenuEntry> menuTable();

} // namespace tornivo
