#pragma once

#include <QString>

namespace tornivo {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

/// The first button is the default one, except in YesNoDefaultNo.
enum class Buttons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, AbortRetryIgnore };

struct MessageBox {
    QString text;  ///< Plain text, never markup.
    QString title; ///< Empty for the program's own title.
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

/// How a rule talks to the organiser. The program answers with message boxes, a test with a script.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void beep() = 0;
    virtual Answer show(const MessageBox &box) = 0;
    /// An input box. Cancel gives the empty text.
    virtual QString input(const QString &prompt, const QString &title, const QString &proposal) = 0;

    void tell(const QString &text, const QString &title = {}, Icon icon = Icon::None)
    {
        show({text, title, icon, Buttons::Ok});
    }

    /// Beeps, then tells.
    void warn(const QString &text, const QString &title = {}, Icon icon = Icon::None)
    {
        beep();
        tell(text, title, icon);
    }

    /// True for OK, false for Cancel.
    bool confirm(const QString &text, const QString &title = {}, Icon icon = Icon::Question)
    {
        return show({text, title, icon, Buttons::OkCancel}) == Answer::Ok;
    }

    /// True for Yes.
    bool askYesNo(const QString &text, const QString &title = {}, Buttons buttons = Buttons::YesNo)
    {
        return show({text, title, Icon::Question, buttons}) == Answer::Yes;
    }

    QString ask(const QString &prompt, const QString &title = {}, const QString &proposal = {})
    {
        return input(prompt, title, proposal);
    }
};

} // namespace tornivo
