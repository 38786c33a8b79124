#pragma once

#include "support/printers.h"
#include "texts/prompter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

namespace tornivo {

/// Answers from a script, and keeps what was said. A question that the script does not foresee fails the
/// test.
template<typename Interface>
class Scripted : public Interface {
public:
    std::deque<Answer> answers;    ///< For the boxes that have more than an OK button.
    std::deque<QString> inputs;    ///< For the input boxes.
    std::vector<MessageBox> boxes; ///< Every box so far, input boxes too.
    int beeps = 0;
    /// If set, these answer once the script has run out.
    std::function<Answer(Buttons)> improviseAnswer;
    std::function<QString()> improviseInput;
    /// If set, called with each box while it is up, as the program waits for the organiser.
    std::function<void(const MessageBox &)> whileShown;

    /// The texts of the boxes since the last call.
    QStringList takeTexts()
    {
        QStringList texts;
        for (const MessageBox &box : std::exchange(boxes, {}))
            texts << box.text;
        return texts;
    }

    void beep() override { ++beeps; }

    Answer show(const MessageBox &box) override
    {
        boxes.push_back(box);
        if (whileShown)
            whileShown(box);
        if (box.buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty() && improviseAnswer)
            return improviseAnswer(box.buttons);
        return next(answers, box.text).value_or(box.buttons == Buttons::OkCancel ? Answer::Ok : Answer::No);
    }

    QString input(const QString &prompt, const QString &title, const QString & /*proposal*/) override
    {
        boxes.push_back({prompt, title});
        if (inputs.empty() && improviseInput)
            return improviseInput();
        return next(inputs, prompt).value_or(QString());
    }

protected:
    template<typename T>
    static std::optional<T> next(std::deque<T> &script, const QString &question)
    {
        if (script.empty()) {
            ADD_FAILURE() << "Unforeseen question: " << question.toStdString();
            return std::nullopt;
        }
        T first = script.front();
        script.pop_front();
        return first;
    }
};

using ScriptedPrompter = Scripted<Prompter>;

} // namespace tornivo
