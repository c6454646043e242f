#include "Static/Story/Quests/SetShowAction.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapObject.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/UserMapLocationObject.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <memory>

const ActionType& SetShowAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* SetShowAction::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Время (сек.)", "0", ParamValue::ValueType::Float}};
    return &table;
}

engine::Promise<void> SetShowAction::Execute()
{
    if (::MapObject* object = MapObject()) {
        const engine::Handle<::MapObject> shown(object);
        ObjectAnimHelper::ShowAnim(*object, FloatParam(0))
            .Done(
                [shown] {
                    ::MapObject* still = shown.Get();
                    if (auto* cloud = still != nullptr ? still->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr) {
                        cloud->ToAlpha(1.0f, 0.0f, true);
                    }
                },
                [](const std::exception_ptr&) {});
    }
    MarkShown();
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> SetShowAction::SkipExecute()
{
    MarkShown();
    return engine::Promise<void>::Resolved();
}

void SetShowAction::MarkShown() const
{
    if (const std::shared_ptr<UserMapLocationObject> location = UserMapObject()) {
        location->SetShow(true);
    }
}
