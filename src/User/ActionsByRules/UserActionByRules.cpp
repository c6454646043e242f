/*
 * Builds the rules from server data and runs them as one promise chain, each rule starting only
 * once the one before it has passed. Update replaces the rules and calls Run; a chain that passes
 * goes to SetComplete, one that fails to ReRun, and both may schedule the next Run through
 * RunAfter. The generation number ties these steps together: each of them that starts or cancels
 * work raises it, and a callback holding an older number does nothing.
 */
#include "User/ActionsByRules/UserActionByRules.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"
#include "Static/Settings.h"
#include "User/ActionsByRules/ABRFactory.h"
#include "User/ActionsByRules/Actions/UserABRUndefinedAction.h"
#include "User/ActionsByRules/Rules/UserABRUndefinedRule.h"
#include "User/ActionsByRules/UserABRRuleAbstract.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A rule dropped while the chain was on its way to it.
engine::Promise<void> RunOrFail(const std::weak_ptr<UserABRRuleAbstract>& weak)
{
    if (auto rule = weak.lock()) {
        return rule->Run();
    }
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[ABR] Rule ended")));
}

} // namespace

UserActionByRules::UserActionByRules(UserActionsByRules& parent, int id) : _parent(&parent), _id(id) {}

UserActionByRules::~UserActionByRules()
{
    NextGeneration();
    // The rules keep a bare pointer to this set, so they are ended while it still exists.
    KillRules();
}

float UserActionByRules::WAIT_RERUN() const
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? static_cast<float>(settings->ABR_WAIT_RERUN) : 1.0f;
}

void UserActionByRules::Update(const ServerActionByRules& data)
{
    // Raised before the rules are ended: ending them rejects their promises, and the old chain's
    // failure callback must already be out of date, or it would schedule a rerun.
    NextGeneration();
    _completed = false;
    KillRules();
    // A missing list counts as empty, which leaves the set not valid, so the Run below does
    // nothing.
    for (const ServerABRRule& entry : data.Rules.value_or(std::vector<ServerABRRule>{})) {
        _rules.push_back(ABRFactory::OfRule(*this, entry));
    }
    if (data.Action) {
        _action = ABRFactory::OfAction(*this, *data.Action, data.Action->Type);
    }
    // Without a new value the earlier rerun time stays in force.
    if (data.RerunTime) {
        _rerunTime = *data.RerunTime;
    }
    Run();
}

void UserActionByRules::Run()
{
    if (!IsValid()) {
        return;
    }
    const int generation = NextGeneration();
    auto chain = engine::Promise<void>::Resolved();
    for (const auto& rule : _rules) {
        // The links hold the rules weakly, so a chain under way does not keep dropped rules alive;
        // a rule gone by its turn fails the chain.
        chain = chain.Then([weak = std::weak_ptr(rule)] { return RunOrFail(weak); });
    }
    if (_action != nullptr) {
        chain = chain.Then([weak = std::weak_ptr(_action)] { return RunOrFail(weak); });
    }
    std::weak_ptr<UserActionByRules> self = weak_from_this();
    chain.Done(
        [self, generation] {
            if (auto set = self.lock(); set != nullptr && set->IsCurrent(generation)) {
                set->SetComplete(false);
            }
        },
        [self, generation](const std::exception_ptr& error) {
            if (auto set = self.lock(); set != nullptr && set->IsCurrent(generation)) {
                set->ReRun(error);
            }
        });
}

void UserActionByRules::ReRun(std::exception_ptr)
{
    if (IsValid()) {
        RunAfter(WAIT_RERUN());
    }
}

// With a rerun time of 60, a passed chain keeps its rules and runs again after 60 seconds. With 0,
// or with force, the set is marked completed and stays not valid until the next Update.
void UserActionByRules::SetComplete(bool force)
{
    if (!force && _rerunTime > 0) {
        RunAfter(static_cast<float>(_rerunTime));
        return;
    }
    NextGeneration();
    _completed = true;
    KillRules();
}

void UserActionByRules::KillRules()
{
    // Moved out first, so that whatever ending a rule sets off finds an empty list and cannot
    // change the one being walked.
    auto rules = std::move(_rules);
    _rules.clear();
    for (const auto& rule : rules) {
        rule->End();
    }
}

bool UserActionByRules::IsValid() const
{
    const bool undefinedRule = std::any_of(_rules.begin(), _rules.end(),
        [](const auto& rule) { return dynamic_cast<const UserABRUndefinedRule*>(rule.get()) != nullptr; });
    // The cast gives null for a missing action too, so a set without one can still be valid.
    const bool undefinedAction = dynamic_cast<const UserABRUndefinedAction*>(_action.get()) != nullptr;
    return !_rules.empty() && !undefinedRule && !undefinedAction && !_completed;
}

int UserActionByRules::GetRuleIndex(const UserABRRuleAbstract& rule) const
{
    // Matched by address, so two rules of the same type keep their own indexes.
    auto found = std::find_if(_rules.begin(), _rules.end(), [&rule](const auto& held) { return held.get() == &rule; });
    return found != _rules.end() ? static_cast<int>(found - _rules.begin()) : -1;
}

void UserActionByRules::RunAfter(float seconds)
{
    // Taking a new generation also cancels a wait set earlier, so only the latest one can lead to
    // a run.
    const int generation = NextGeneration();
    auto wait = seconds > 0.0f ? Utils::Wait(seconds) : Utils::NextFrame();
    wait.Done([self = weak_from_this(), generation] {
        if (auto set = self.lock(); set != nullptr && set->IsCurrent(generation)) {
            set->Run();
        }
    });
}
