// The map hooks of the buffs: a running buff that speeds up what a map object
// just started plays the boost animation over that object.

#include "User/Buffs/UserBuffs.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "User/Buffs/UserBuffType.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Waits.h"
#include "engine/scene/BoneFollower.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The clip and bone names below must match those inside this animation asset.
constexpr const char* BOOST_ANIMATION = "map_anim/boost_accel";
constexpr const char* BOOST_TEXT = "map_anim/BoostTextBoneFollower";
constexpr const char* BOOST_CLIP = "cur";
constexpr const char* BOOST_TEXT_BONE = "text";
constexpr int BOOST_ORDER = 250;
// Higher than BOOST_ORDER, so the percent text is drawn over the animation.
constexpr int BOOST_TEXT_ORDER = 260;
// The animation goes at the latest after this many seconds of real time.
constexpr float BOOST_LIFETIME = 3.0f;

// Null when the map object has no user object or that has no entity; the hooks then do nothing.
const Entity* EntityOf(const MapObject& mapObject)
{
    return mapObject.UserMapObject != nullptr ? mapObject.UserMapObject->Entity.get() : nullptr;
}

// The centre of the object's collider, else the object's position.
engine::Vector3 BoostPoint(const MapObject& mapObject)
{
    if (const auto* collider = mapObject.GetComponentInChildren<engine::Collider2D>()) {
        return engine::Vector3(collider->Bounds().Center());
    }
    return mapObject.GetTransform().Position();
}

// Called twice for one animation, by the end of the clip and by the timer. The handle check lets
// the later call find the object gone and do nothing.
void DestroyObject(const engine::Handle<engine::GameObject>& object)
{
    if (object) {
        engine::Object::Destroy(object.Get());
    }
}

void AddBoostText(engine::GameObject& animation, int percent)
{
    const auto source = WindowTemplates::Load(BOOST_TEXT);
    if (!source) {
        // A missing template costs only the label; the boost animation itself goes on playing.
        GameLogger::warning(std::string("[UserBuffs] No template ") + BOOST_TEXT);
        return;
    }
    // Made as a child of the animation, so it is destroyed together with it.
    engine::GameObject* label = &source->Instantiate(&animation);
    label->GetTransform().SetLocalPosition({0, 0, 0});
    // A follower already on the template is reused, which keeps a second one from driving the same
    // label.
    auto* follower = label->GetComponent<engine::BoneFollower>();
    (follower != nullptr ? *follower : label->AddComponent<engine::BoneFollower>())
        .SetBone(animation.GetComponent<engine::SkeletonComponent>(), BOOST_TEXT_BONE);
    if (auto* text = label->GetComponentInChildren<engine::Text>()) {
        text->SetText(std::to_string(percent) + "%");
    }
    label->AddComponent<engine::SortingGroup>().SetSortingOrder(BOOST_TEXT_ORDER);
}

} // namespace

void UserBuffs::OnFruitBushTreeUpdate(MapObject& mapObject)
{
    const Entity* entity = EntityOf(mapObject);
    if (entity == nullptr) {
        return;
    }
    // The kind is read from the model name, case-sensitively: a ModelId such as "AppleTree" asks
    // for a TREE buff, and a name without "Tree" asks for a BUSH one.
    const int type = entity->ModelId.find("Tree") != std::string::npos ? UserBuffType::TREE : UserBuffType::BUSH;
    if (const auto buff = GetActiveBuffWithType(type)) {
        PlayBoostAnimOnMapObject(mapObject, *buff);
    }
}

void UserBuffs::OnFieldPlant(MapObject& field, const Contract& contract)
{
    // A field buff is aimed at items, so the contract's result decides whether the buff applies,
    // not the field it grows on.
    const auto result = contract.Result();
    const auto item = result ? result->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    if (const auto buff = GetActiveBuffForItem(UserBuffType::FIELDS, *item)) {
        PlayBoostAnimOnMapObject(field, *buff);
    }
}

void UserBuffs::OnProductionStart(MapObject& mapObject)
{
    const Entity* entity = EntityOf(mapObject);
    if (entity == nullptr) {
        return;
    }
    // The caller does not say which kind of production started. Both kinds are accepted, and the
    // buff's own entity list decides whether it covers this building.
    if (const auto buff = GetActiveBuffForEntity(*entity, {UserBuffType::PRODUCTION, UserBuffType::FISH_PRODUCTION})) {
        PlayBoostAnimOnMapObject(mapObject, *buff);
    }
}

void UserBuffs::PlayBoostAnimOnMapObject(MapObject& mapObject, const UserBuff& buff)
{
    // Read before loading starts: the callback runs later, when the buff behind the reference may
    // already have been removed, so it captures the number only.
    const int percent = buff.Item != nullptr ? buff.Item->Value : 0;
    // A handle rather than a reference, because the map object can be destroyed while the
    // animation loads.
    engine::Handle<MapObject> target(&mapObject);
    // Made under the object, so the animation and its timer go with it.
    AssetsManager::Create()
        .CreateSpineAnimation(BOOST_ANIMATION, &mapObject.GetGameObject())
        .Then([target, percent](const engine::Handle<AbstractAnimationController>& loaded) {
            AbstractAnimationController* controller = loaded.Get();
            const MapObject* object = target.Get();
            // Either the load gave no controller or the map object went away meanwhile, so there
            // is nothing to play over.
            if (controller == nullptr || object == nullptr) {
                return;
            }
            engine::GameObject& animation = controller->GetGameObject();
            const engine::Handle<engine::GameObject> handle(&animation);
            // Set as a world position after loading, since the animation's parent is the map
            // object, whose own origin may differ from its collider's centre.
            animation.GetTransform().SetPosition(BoostPoint(*object));
            animation.AddComponent<engine::SortingGroup>().SetSortingOrder(BOOST_ORDER);
            // Whichever comes first removes the animation: the end of the clip or the timer below.
            // The timer covers a clip that never reports its end, and runs on unscaled time so
            // that a paused or slowed game does not hold it up.
            controller->Play(BOOST_CLIP).Finally([handle] { DestroyObject(handle); });
            engine::Waits::UnscaledSeconds(BOOST_LIFETIME).Then([handle] { DestroyObject(handle); });
            AddBoostText(animation, percent);
        })
        .Done();
}
