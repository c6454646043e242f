/*
 * Hides a map object with a fade and marks its location object hidden. Execute returns a resolved
 * promise at once, while the mark and the opening of the clouds wait in the fade's completion
 * handler. That handler works from captured copies and a handle, not from the action.
 */
#include "Static/Story/Quests/SetHideAction.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/UserMapLocationObject.h"

#include "engine/scene/Handle.h"

#include <exception>
#include <memory>

const ActionType& SetHideAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* SetHideAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Время (сек.)", "0", ParamValue::ValueType::Float},
        {1, "Открывать облака", "1", ParamValue::ValueType::Bool},
    };
    return &table;
}

bool SetHideAction::NeedOpenClouds() const
{
    // Parameter 1 has three states: with the list missing, too short or empty at that place the
    // answer is true, so the single entry "2" still opens the clouds. Only a value that is set
    // goes through BoolParam.
    const auto& params = Params();
    const bool given = params && params->size() > 1 && (*params)[1].has_value();
    return !given || BoolParam(1);
}

engine::Promise<void> SetHideAction::Execute()
{
    const std::shared_ptr<UserMapLocationObject> location = UserMapObject();
    ::MapObject* object = MapObject();
    // With no object in the scene there is nothing to fade, so the record is marked straight away.
    if (object == nullptr) {
        if (location != nullptr) {
            location->SetShow(false);
        }
        return engine::Promise<void>::Resolved();
    }
    if (auto* character = object->GetMapComponent<MapObjectPersComponent>()) {
        // The script ends before the fade, so the character does not go on acting while it
        // disappears.
        character->EndScript();
    }
    const bool openClouds = NeedOpenClouds();
    // The object may be gone when the fade ends, so the handler asks the handle again and skips
    // the clouds if it gets null; the location record is marked either way.
    const engine::Handle<::MapObject> hidden(object);
    ObjectAnimHelper::HideAnim(*object, FloatParam(0))
        .Done(
            [location, hidden, openClouds] {
                if (location != nullptr) {
                    location->SetShow(false);
                }
                ::MapObject* shown = hidden.Get();
                MapBase* map = shown != nullptr ? shown->Container() : nullptr;
                auto* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
                if (openClouds && clouds != nullptr) {
                    clouds->OpenCloudsByObject(*shown, 0.5f);
                }
            },
            [](const std::exception_ptr&) {});
    return engine::Promise<void>::Resolved();
}
