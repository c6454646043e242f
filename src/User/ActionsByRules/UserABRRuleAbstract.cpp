#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include "Network/Logs/ServerLogs.h"
#include "User/ActionsByRules/UserActionByRules.h"
#include "Utils/Utils.h"

#include <stdexcept>

int UserABRRuleAbstract::Id() const { return Parent().GetRuleIndex(*this); }

engine::Promise<void> UserABRRuleAbstract::Run()
{
    End();
    engine::Promise<void> run;
    _runPromise = run;
    DebugLogRun();
    engine::Promise<void> executed;
    try {
        executed = Execute();
    } catch (...) {
        executed = engine::Promise<void>::Rejected(std::current_exception());
    }
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    executed.Done(
        [self, run] {
            if (auto rule = self.lock()) {
                rule->Settle(run, true, nullptr);
            }
        },
        [self, run](const std::exception_ptr& error) {
            if (auto rule = self.lock()) {
                rule->Settle(run, false, error);
            }
        });
    return run;
}

void UserABRRuleAbstract::End() { RejectPending(_runPromise); }

engine::Promise<void> UserABRRuleAbstract::Failed(const std::string& reason)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[ABR] " + reason)));
}

engine::Promise<void> UserABRRuleAbstract::PassedWhen(bool condition, const std::string& reason)
{
    return condition ? Passed() : Failed(reason);
}

engine::Promise<void> UserABRRuleAbstract::FailAfter(float seconds, const std::string& reason)
{
    return Utils::Wait(seconds).Then([reason] { return Failed(reason); });
}

void UserABRRuleAbstract::RejectPending(std::optional<engine::Promise<void>>& promise)
{
    if (promise) {
        Utils::RejectOnce(*promise);
    }
}

// Only the run still in progress is settled and ended: an outcome that comes in
// after the rule was ended or ran again belongs to nobody, and logs nothing.
void UserABRRuleAbstract::Settle(engine::Promise<void> run, bool passed, const std::exception_ptr& error)
{
    if (!run.IsPending()) {
        return;
    }
    // A rejection may carry no exception (an ended wait), so the outcome is told apart by `passed`.
    if (!passed) {
        run.Reject(error);
    } else {
        // Logged first: resolving may run the rest of the chain, whose own logs follow this one's,
        // and which can drop this rule from the list.
        SendCompleteLog(Id());
        run.Resolve();
    }
    if (_runPromise && _runPromise->Id() == run.Id()) {
        End();
    }
}

void UserABRRuleAbstract::SendCompleteLog(int ruleId) const
{
    if (NeedSendLog()) {
        ServerLogs::OnActionRuleComplete(ruleId, Parent().Id());
    }
}
