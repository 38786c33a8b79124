#pragma once

#include "model/language.h"

#include <QString>

#include <vector>

namespace tornivo {

// The documents are the text files in this folder, compiled into the program. Each line of a file is shown
// as one line, so the text is broken by hand. "# " starts a chapter's heading, and "---" is a rule.

struct DocumentLine {
    QString text;
    int chapter = 0; ///< On a heading, the number of its chapter, from 1; on any other line 0.
};

using Document = std::vector<DocumentLine>;

/// The manual. It has the same chapters in every language; German gets the English one.
Document readMe(Language language);

/// Advice for organisers, in English only and without chapters.
Document hints();

} // namespace tornivo
