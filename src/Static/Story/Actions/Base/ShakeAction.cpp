/*
 * Runs a shake on an object or the main camera, with time, count and size taken from parameters 0
 * to 2. The effect is kept in a member so that OnSkip can stop it.
 */
#include "Static/Story/Actions/Base/ShakeAction.h"

#include "Map/Effects/ShakeEffect.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

const ActionType& ShakeAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* ShakeAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Время (сек.)", "1", V::Float},
        {1, "Кол-во", "10", V::Int},
        {2, "Размер", "5", V::Float},
        {3, "Ждать окончания", "0", V::Bool},
    };
    return &values;
}

engine::Promise<void> ShakeAction::Execute()
{
    const int count = IntParam(1);
    engine::GameObject* target = nullptr;
    if (::MapObject* object = MapObject()) {
        target = &object->GetGameObject();
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        target = &camera->GetGameObject();
    }
    // The callback and the caller share this promise through copies, so the end of the shake
    // releases whoever waits on it.
    const engine::Promise<void> ended;
    shake = ShakeEffect::Of(target, 1, 1, 10, [ended] { Utils::ResolveOnce(ended); });
    shake->SetTime(FloatParam(0)).SetCount(count).SetSize(FloatParam(2)).Run();
    // When not asked to wait, the chain moves on while the shake is still running.
    return BoolParam(3) ? ended : engine::Promise<void>::Resolved();
}

void ShakeAction::OnSkip()
{
    AbstractAction::OnSkip();
    // Null until Execute has run.
    if (shake != nullptr) {
        shake->Dispose();
    }
}
