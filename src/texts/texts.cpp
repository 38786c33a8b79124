/*
 * Looks up the program's messages and menu captions by enumeration value, in the language that a
 * Texts object holds. The texts come from JSON resources, one for a language, which are all read
 * at the first lookup and kept until the program ends. English is read first and the other
 * languages are laid over copies of it, so that a text they lack stays English.
 */
#include "texts/texts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <array>
#include <vector>

namespace tornivo {

namespace {

/// Texts indexed by the values of an enumeration.
using TextList = std::vector<QString>;

struct Catalogue {
    TextList messages;
    TextList menus;
    TextList startupMenus;
};

// Takes the list's size from the key declared last, so that key must have the highest value. A
// text that is missing or empty leaves the entry as it was.
template<typename Key>
void overlay(TextList &list, const QJsonObject &texts)
{
    const QMetaEnum keys = QMetaEnum::fromType<Key>();
    list.resize(keys.value(keys.keyCount() - 1) + 1);
    for (int i = 0; i < keys.keyCount(); ++i) {
        const QString text = texts[QLatin1String(keys.key(i))].toString();
        if (!text.isEmpty())
            list[keys.value(i)] = text;
    }
}

Catalogue translated(Catalogue catalogue, Language language)
{
    QFile file(":/texts/languages/" + languageCode(language) + ".json");
    // If the file cannot be read or parsed, the sections are empty and the texts passed in come
    // back unchanged.
    file.open(QIODevice::ReadOnly);
    const QJsonObject sections = QJsonDocument::fromJson(file.readAll()).object();
    overlay<Msg>(catalogue.messages, sections["messages"].toObject());
    overlay<MenuItem>(catalogue.menus, sections["menus"].toObject());
    // Must follow the menus: the startupMenus section then needs to name just the captions that
    // differ from them.
    catalogue.startupMenus = catalogue.menus;
    overlay<MenuItem>(catalogue.startupMenus, sections["startupMenus"].toObject());
    return catalogue;
}

const Catalogue &catalogueOf(Language language)
{
    static const Catalogue english = translated({}, Language::English);
    // Stands in the order of Language, counted from English: German follows it and takes index 1.
    // For a value outside these four, at() throws.
    static const std::array catalogues = {english, translated(english, Language::German),
                                          translated(english, Language::French),
                                          translated(english, Language::Danish)};
    return catalogues.at(static_cast<int>(language) - static_cast<int>(Language::English));
}

} // namespace

QString languageCode(Language language)
{
    switch (language) {
    case Language::German: return "de";
    case Language::French: return "fr";
    case Language::Danish: return "da";
    case Language::English: break;
    }
    return "en";
}

Texts::Texts(Language language) : m_language(language) {}

const QString &Texts::operator[](Msg message) const
{
    return catalogueOf(m_language).messages.at(static_cast<int>(message));
}

QString Texts::caption(Msg message, const QString &english) const
{
    return m_language == Language::English ? english : (*this)[message];
}

QString Texts::menuCaption(MenuItem item) const
{
    return catalogueOf(m_language).menus.at(static_cast<int>(item));
}

QString Texts::startupMenuCaption(MenuItem item)
{
    return catalogueOf(Language::English).startupMenus.at(static_cast<int>(item));
}

QString Texts::resultsEnteredLine(int round) const
{
    // Nothing is put between message and number, so the message has to end with its own space.
    const QString line = (*this)[Msg::ResultsEnteredForRound] + QString::number(round) + '\n';
    // The German sentence has its verb after the number.
    return m_language == Language::German ? line + "sind schon eingegeben!\n" : line;
}

} // namespace tornivo
