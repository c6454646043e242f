#pragma once
// Unlocks a story decor of the current area: the server is told
// ("story_decor_unlock") and its answer applied, while the entity joins the
// shop's new entities. A decor whose shop entry is unlocked already does nothing.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class UnlockDecorAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlk_dc";
    static constexpr std::string_view NAME = "Разблокировать декор";
    static constexpr std::string_view DESC = "Разблокирует декор с заданным id";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Rejected when the request fails.
    engine::Promise<void> Execute() override;

private:
    engine::Promise<void> SendUnlock(int areaId, int decorId) const;
};
