#pragma once
// Opens the region of its object: shows the region-complete window (unless
// parameter 0 hides it), holds the cut-scene key "new_region" until it closes,
// then takes the region out of the estate's locked set, which announces it.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class UserMapEstateRegionComponent;
class UserMapLevelComponent;

class UnlockUpdateRegionAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlk_rg";
    static constexpr std::string_view NAME = "Разблокировать регион";
    static constexpr std::string_view DESC = "Разблокируем открытие нового региона";
    static constexpr std::string_view LOCK_KEY = "new_region";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;

    // None without the object or its region component.
    UserMapEstateRegionComponent* RegionEstateComponent() const;
    // -1 without the region component.
    int Region() const;
    // The region opening of the object's map; none without the object.
    UserMapLevelComponent* LevelsComponent() const;
};
