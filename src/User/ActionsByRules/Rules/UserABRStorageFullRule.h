#pragma once
// Passes when the storage building of the catalogue entity "entity" runs out of
// room. Needs the player's inventory: without it the rule checks once more after
// a wait and fails when it is still missing.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include <optional>


class UserABRStorageFullRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "storageFull";
    static constexpr float WAIT_TIME = 2.0f;

    using UserABRRuleAbstract::UserABRRuleAbstract;
    ~UserABRStorageFullRule() override { RemoveListener(); }

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;
    void End() override;

private:
    static bool HasItems();
    engine::Promise<void> WaitForFull();
    void RemoveListener();

    int _entityId = 0;
    bool _listening = false;
    std::optional<engine::Promise<void>> _fullPromise;
    std::optional<engine::Promise<void>> _waitItemsPromise;
};
