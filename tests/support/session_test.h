#pragma once

#include "reports/report_context.h"
#include "rounds/session.h"
#include "support/scripted_prompter.h"
#include "support/test_directory.h"
#include "support/tournament_builder.h"

#include <gmock/gmock.h>

namespace tornivo {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(HasText, part, "contains " + QString(part).toStdString())
{
    return arg.contains(QString(part));
}

/// For tests of rules that work on an open tournament.
class SessionTest : public testing::Test {
protected:
    /// Stores the tournament and makes it the open one.
    Session &open(const Tournament &stored)
    {
        directory.put(stored);
        return m_session.emplace(stored, directory.store(stored.code), texts, prompter, testTime);
    }

    Session &session() { return m_session.value(); }
    Tournament &tournament() { return session().tournament(); }
    ReportContext context() { return ReportContext::of(session()); }
    /// Whether the files hold just what is in memory.
    bool isSaved() { return directory.reopen(tournament().code) == tournament(); }

    TestDirectory directory;
    Texts texts;
    ScriptedPrompter prompter;

private:
    std::optional<Session> m_session;
};

} // namespace tornivo
