#pragma once
// One condition (or action) of an action by rules. Run ends what a previous run
// left, runs Execute and settles the run's promise by it: resolved when the
// condition has passed, rejected when it fails or is ended.

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UserActionByRules;
struct ServerABRRule;

class UserABRRuleAbstract : public std::enable_shared_from_this<UserABRRuleAbstract> {
public:
    explicit UserABRRuleAbstract(UserActionByRules& parent) : _parent(&parent) {}
    virtual ~UserABRRuleAbstract() = default;
    UserABRRuleAbstract(const UserABRRuleAbstract&) = delete;
    UserABRRuleAbstract& operator=(const UserABRRuleAbstract&) = delete;

    UserActionByRules& Parent() const { return *_parent; }
    // The index in the parent's rules; -1 for the separate action.
    int Id() const;

    // The factory key; none for the undefined kinds.
    virtual std::optional<std::string_view> Type() const = 0;
    virtual bool NeedSendLog() const { return false; }
    virtual engine::Promise<void> Run();
    virtual void DebugLogRun() {}
    virtual engine::Promise<void> Execute() = 0;
    virtual void UpdateCurrent(const ServerABRRule& data) = 0;
    // Rejects the pending run; overrides first drop their listeners and waits.
    virtual void End();

protected:
    static engine::Promise<void> Passed() { return engine::Promise<void>::Resolved(); }
    static engine::Promise<void> Failed(const std::string& reason);
    static engine::Promise<void> PassedWhen(bool condition, const std::string& reason);
    // For a model not loaded yet: fails after the wait, so that the set's rerun tries again.
    static engine::Promise<void> FailAfter(float seconds, const std::string& reason);
    static bool Inside(int value, int start, int end) { return start <= value && value <= end; }
    // Rejects the promise when it is still pending.
    static void RejectPending(std::optional<engine::Promise<void>>& promise);

private:
    void Settle(engine::Promise<void> run, bool passed, const std::exception_ptr& error);
    void SendCompleteLog(int ruleId) const;

    UserActionByRules* _parent;
    std::optional<engine::Promise<void>> _runPromise;
};
