/*
 * Shows the window of a completed region and, once it closes, ends the cut scene and unlocks the
 * region. The region and level components are both reached through the action's location object
 * and looked up when needed, not kept. When no window opens, a resolved promise stands in for its
 * closing, so both cases share one continuation.
 */
#include "Static/Story/Actions/EstateActions/UnlockUpdateRegionAction.h"

#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/ParamValue.h"
#include "UI/Screens/Estate/EstateCompleteWindow.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapLocationObject.h"

#include <memory>
#include <string>

const ActionType& UnlockUpdateRegionAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* UnlockUpdateRegionAction::ParamValues() const
{
    static const std::vector<ParamValue> values{{0, "Скрыть окно?", "0", ParamValue::ValueType::Bool}};
    return &values;
}

UserMapEstateRegionComponent* UnlockUpdateRegionAction::RegionEstateComponent() const
{
    const std::shared_ptr<UserMapLocationObject> object = UserMapObject();
    return object != nullptr ? object->GetUserMapComponent<UserMapEstateRegionComponent>() : nullptr;
}

int UnlockUpdateRegionAction::Region() const
{
    const UserMapEstateRegionComponent* region = RegionEstateComponent();
    return region != nullptr ? region->Region : -1;
}

UserMapLevelComponent* UnlockUpdateRegionAction::LevelsComponent() const
{
    const std::shared_ptr<UserMapLocationObject> object = UserMapObject();
    // The component comes from the object's own map, which need not be the one now open.
    return object != nullptr && object->UserMap != nullptr ? object->UserMap->GetUserMapComponent<UserMapLevelComponent>() : nullptr;
}

engine::Promise<void> UnlockUpdateRegionAction::Execute()
{
    // Parameter 0 set to true gives null here, which means no window, just as a missing region
    // component does.
    const UserMapEstateRegionComponent* region = BoolParam(0) ? nullptr : RegionEstateComponent();
    const EstateCompleteWindow* opened = region != nullptr ? EstateCompleteWindow::Of(*region) : nullptr;
    const engine::Promise<void> window = opened != nullptr ? opened->ClosePromise() : engine::Promise<void>::Resolved();
    // Start comes before Then, because a promise already resolved may run the continuation at
    // once, and End must follow Start.
    StoryCutScene::Start(std::string(LOCK_KEY));
    // The weak pointer does not keep the action alive while the window is open. If the action is
    // gone by then, the cut scene still ends but no region is unlocked.
    const std::weak_ptr<AbstractAction> self = weak_from_this();
    return window.Then([self] {
        StoryCutScene::End(std::string(LOCK_KEY));
        const auto action = std::static_pointer_cast<UnlockUpdateRegionAction>(self.lock());
        if (UserMapLevelComponent* levels = action != nullptr ? action->LevelsComponent() : nullptr) {
            levels->UnlockRegionByAction(action->Region());
        }
    });
}
