#pragma once
// Unlocks a story decor of the current area: the server is told
// ("story_decor_unlock") and its answer applied, while the entity joins the
// shop's new entities, its toast flies into the shop and, the first time, the
// decor tutorial window explains it. A decor whose shop entry is unlocked
// already does nothing.

#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <string_view>
#include <vector>

class Entity;

class UnlockDecorAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlk_dc";
    static constexpr std::string_view NAME = "Разблокировать декор";
    static constexpr std::string_view DESC = "Разблокирует декор с заданным id";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Resolved once both the server's answer and the presentation are over; rejected when the request fails.
    engine::Promise<void> Execute() override;

private:
    engine::Promise<void> SendUnlock(int areaId, int decorId) const;
    // The toast, then the decor tutorial window unless the player has seen it.
    static engine::Promise<void> Present(const std::shared_ptr<Entity>& entity);
};
