#pragma once
// Builds the rules and actions of an action by rules from their server records
// by exact type; an unknown type gives the undefined kind, which always fails.

#include <memory>
#include <string>

class UserABRRuleAbstract;
class UserActionByRules;
struct ServerABRRule;

class ABRFactory {
public:
    ABRFactory() = delete;

    static std::shared_ptr<UserABRRuleAbstract> OfRule(UserActionByRules& parent, const ServerABRRule& data);
    static std::shared_ptr<UserABRRuleAbstract> OfAction(
        UserActionByRules& parent, const ServerABRRule& data, const std::string& type);
};
