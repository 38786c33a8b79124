#pragma once

#include "model/language.h"
#include "texts/menu_item.h"
#include "texts/msg.h"

#include <QString>

namespace tornivo {

/// The program's name and version, as the main window and the printouts show it.
inline const QString versionTitle = QStringLiteral("Tornivo 2.35");

/// The two-letter code by which the language's files are named.
QString languageCode(Language language);

/// The messages and menu captions of one language. What a language lacks is shown in English.
class Texts {
public:
    explicit Texts(Language language = Language::English);

    Language language() const { return m_language; }

    const QString &operator[](Msg message) const;

    /// For a control whose English caption is worded differently from its message.
    QString caption(Msg message, const QString &english) const;

    QString menuCaption(MenuItem item) const;
    /// The English caption that an item has until a tournament is opened or a language chosen.
    static QString startupMenuCaption(MenuItem item);

    const QString &yesOrNo(bool yes) const { return (*this)[yes ? Msg::Yes : Msg::No]; }
    /// "Match results have been entered for round 3", and a line break.
    QString resultsEnteredLine(int round) const;

private:
    Language m_language;
};

} // namespace tornivo
