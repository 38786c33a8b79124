#pragma once

namespace tornivo {

class Desk;

/// Copies what is selected in the list or grid that has the focus in the current window.
void copyToClipboard(Desk &desk);

} // namespace tornivo
