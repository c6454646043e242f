#pragma once
// One action by rules: its conditions are run one after another, then its
// separate action when it has one. A chain that fails runs again after a short
// pause; one that passes runs again after the rerun time, or is done.

#include "engine/core/Promise.h"

#include <exception>
#include <memory>
#include <vector>

class UserABRRuleAbstract;
class UserActionsByRules;
struct ServerABRRule;
struct ServerActionByRules;

class UserActionByRules : public std::enable_shared_from_this<UserActionByRules> {
public:
    UserActionByRules(UserActionsByRules& parent, int id);
    ~UserActionByRules();
    UserActionByRules(const UserActionByRules&) = delete;
    UserActionByRules& operator=(const UserActionByRules&) = delete;

    UserActionsByRules& Parent() const { return *_parent; }
    int Id() const { return _id; }
    // Seconds before a failed chain runs again: the settings' value, 1 without settings.
    float WAIT_RERUN() const;

    // Ends the old rules and any pending run, builds the new ones and starts them.
    void Update(const ServerActionByRules& data);
    // Runs the chain from its first rule; does nothing while the set is not valid.
    void Run();
    // Runs the chain again after WAIT_RERUN while the set is still valid.
    void ReRun(std::exception_ptr error);
    // Without force and with a rerun time, the chain runs again after it;
    // otherwise the set is done: its pending runs are cancelled and its rules ended.
    void SetComplete(bool force);
    void KillRules();
    // Has rules, none of them undefined, no undefined separate action, and is not done.
    bool IsValid() const;
    // -1 when the rule is not in the list.
    int GetRuleIndex(const UserABRRuleAbstract& rule) const;

private:
    // Runs the chain after that many seconds, or on the next frame for no wait at
    // all, so that a chain failing at once never reruns within the same frame.
    void RunAfter(float seconds);
    // Every pending chain and timer carries the generation it was started in; a
    // newer one makes it a no-op.
    int NextGeneration() { return ++_generation; }
    bool IsCurrent(int generation) const { return generation == _generation; }

    UserActionsByRules* _parent;
    int _id;
    std::vector<std::shared_ptr<UserABRRuleAbstract>> _rules;
    std::shared_ptr<UserABRRuleAbstract> _action;
    bool _completed = false;
    int _rerunTime = 0;
    int _generation = 0;
};
