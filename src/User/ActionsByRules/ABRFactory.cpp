/*
 * Turns a server rule record into the matching rule or action object, already filled with the
 * record's data. Two tables map type names to makers, one for rules and one for actions, and both
 * kinds share the same base class. OfRule picks the table by the record's Type and hands actions
 * over to OfAction; both then go through Find and Built. An unknown name gives an undefined rule
 * or action rather than null, so callers need no null check.
 */
#include "User/ActionsByRules/ABRFactory.h"

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/ActionsByRules/Actions/UserABRKillOtherAction.h"
#include "User/ActionsByRules/Actions/UserABRNoneAction.h"
#include "User/ActionsByRules/Actions/UserABRSetStatusAction.h"
#include "User/ActionsByRules/Actions/UserABRSetStatusNoTimeAction.h"
#include "User/ActionsByRules/Actions/UserABRUndefinedAction.h"
#include "User/ActionsByRules/Actions/UserABRWinOpenAction.h"
#include "User/ActionsByRules/Actions/UserABRWinPauseOpenAction.h"
#include "User/ActionsByRules/Rules/UserABRAreaRule.h"
#include "User/ActionsByRules/Rules/UserABRBankRule.h"
#include "User/ActionsByRules/Rules/UserABREnergyRule.h"
#include "User/ActionsByRules/Rules/UserABREnergySpendRule.h"
#include "User/ActionsByRules/Rules/UserABREnergyWithFreeRule.h"
#include "User/ActionsByRules/Rules/UserABRItemRule.h"
#include "User/ActionsByRules/Rules/UserABRLevelRule.h"
#include "User/ActionsByRules/Rules/UserABRPayCountRule.h"
#include "User/ActionsByRules/Rules/UserABRPaymentRule.h"
#include "User/ActionsByRules/Rules/UserABRRequestRule.h"
#include "User/ActionsByRules/Rules/UserABRStorageFullRule.h"
#include "User/ActionsByRules/Rules/UserABRTimeRule.h"
#include "User/ActionsByRules/Rules/UserABRUndefinedRule.h"
#include "User/ActionsByRules/Rules/UserABRWaitRule.h"
#include "User/ActionsByRules/Rules/UserABRWinCloseRule.h"
#include "User/ActionsByRules/Rules/UserABRWinCloseRuleWithBuy.h"
#include "User/ActionsByRules/Rules/UserABRWinOpenRule.h"

#include <string_view>
#include <utility>

namespace {

using Maker = std::shared_ptr<UserABRRuleAbstract> (*)(UserActionByRules&);

// Gives each class a maker with the same signature, so plain function pointers can sit in one
// table. T has to derive from UserABRRuleAbstract and be constructible from the parent.
template <typename T>
std::shared_ptr<UserABRRuleAbstract> Make(UserActionByRules& parent)
{
    return std::make_shared<T>(parent);
}

// A new rule class has to be listed here, or its records come out as UserABRUndefinedRule. Each
// name should appear once, because Find stops at the first match.
constexpr std::pair<std::string_view, Maker> RULES[] = {
    {UserABRRequestRule::TYPE, &Make<UserABRRequestRule>},
    {UserABRWinCloseRule::TYPE, &Make<UserABRWinCloseRule>},
    {UserABRWinCloseRuleWithBuy::TYPE, &Make<UserABRWinCloseRuleWithBuy>},
    {UserABRWinOpenRule::TYPE, &Make<UserABRWinOpenRule>},
    {UserABREnergyRule::TYPE, &Make<UserABREnergyRule>},
    {UserABREnergyWithFreeRule::TYPE, &Make<UserABREnergyWithFreeRule>},
    {UserABRTimeRule::TYPE, &Make<UserABRTimeRule>},
    {UserABRWaitRule::TYPE, &Make<UserABRWaitRule>},
    {UserABRBankRule::TYPE, &Make<UserABRBankRule>},
    {UserABRPaymentRule::TYPE, &Make<UserABRPaymentRule>},
    {UserABRLevelRule::TYPE, &Make<UserABRLevelRule>},
    {UserABRItemRule::TYPE, &Make<UserABRItemRule>},
    {UserABREnergySpendRule::TYPE, &Make<UserABREnergySpendRule>},
    {UserABRStorageFullRule::TYPE, &Make<UserABRStorageFullRule>},
    {UserABRAreaRule::TYPE, &Make<UserABRAreaRule>},
    {UserABRPayCountRule::TYPE, &Make<UserABRPayCountRule>},
};

// Kept apart from the rules because these names are matched against ActionType. An action's name
// sent as the record's Type is not found here but looked up in RULES, where it ends as an
// undefined rule.
constexpr std::pair<std::string_view, Maker> ACTIONS[] = {
    {UserABRWinOpenAction::TYPE, &Make<UserABRWinOpenAction>},
    {UserABRWinPauseOpenAction::TYPE, &Make<UserABRWinPauseOpenAction>},
    {UserABRSetStatusAction::TYPE, &Make<UserABRSetStatusAction>},
    {UserABRSetStatusNoTimeAction::TYPE, &Make<UserABRSetStatusNoTimeAction>},
    {UserABRKillOtherAction::TYPE, &Make<UserABRKillOtherAction>},
    {UserABRNoneAction::TYPE, &Make<UserABRNoneAction>},
};

// The entry with exactly that type, else the fallback.
template <std::size_t N>
Maker Find(const std::pair<std::string_view, Maker> (&table)[N], std::string_view type, Maker fallback)
{
    // The comparison is exact, including case, and the table needs no sorting because it is walked
    // from the start. An empty type is looked up like any other name.
    for (const auto& [key, maker] : table) {
        if (key == type) {
            return maker;
        }
    }
    return fallback;
}

// Not a rule of its own: this Type sends the record on to the ACTIONS table.
constexpr std::string_view ACTION_TYPE = "action";

// The single path by which both public methods create an object. The maker gives it only its
// parent, so UpdateCurrent has to run before the object is handed out, or the caller would get one
// without the server's values.
std::shared_ptr<UserABRRuleAbstract> Built(Maker maker, UserActionByRules& parent, const ServerABRRule& data)
{
    auto rule = maker(parent);
    rule->UpdateCurrent(data);
    return rule;
}

} // namespace

std::shared_ptr<UserABRRuleAbstract> ABRFactory::OfRule(UserActionByRules& parent, const ServerABRRule& data)
{
    // Checked before the RULES lookup, which has no entry for actions in general. A record of Type
    // "action" with an unknown ActionType therefore becomes UserABRUndefinedAction, not
    // UserABRUndefinedRule.
    if (data.Type == ACTION_TYPE) {
        return OfAction(parent, data, data.ActionType);
    }
    return Built(Find(RULES, data.Type, &Make<UserABRUndefinedRule>), parent, data);
}

// The type comes as its own argument and data.ActionType is not read here, so a caller can build a
// different action from the same record. The record still fills the object as it stands.
std::shared_ptr<UserABRRuleAbstract> ABRFactory::OfAction(
    UserActionByRules& parent, const ServerABRRule& data, const std::string& type)
{
    return Built(Find(ACTIONS, type, &Make<UserABRUndefinedAction>), parent, data);
}
