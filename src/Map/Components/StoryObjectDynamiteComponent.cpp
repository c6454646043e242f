/*
 * Works out which objects a blast reaches and carries the blast out. UpdateBlowedUpObjects floods
 * the map from the dynamite's cell and keeps the result in _blowedUpObjects, which ShowPreview
 * animates. Blow copies that list to _blowing and runs a promise chain over it: lock, explode,
 * queue the request, spend the energy, play the blow, open the clouds, unlock, drop the items. An
 * update must come before Blow, which does not search by itself. Each entry pairs a handle to the
 * object, which may go during the chain, with the object's model and its share of the force.
 */
#include "Map/Components/StoryObjectDynamiteComponent.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IslandWave.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapLockZonesComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/ObjectAnimHelper.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectBlowOperation.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Area.h"
#include "Static/Items/Item.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Lock keys that leave an object in reach: the clouds over it and a running effect.
bool IsBlastLock(const std::string& key)
{
    // Every other key puts the object out of the blast's reach and makes it a stop for the flood.
    return key != MapObjectUnderCloudComponent::LOCK_BY_CLOUD && key != ObjectAnimHelper::LOCK_BY_ANIM_KEY;
}

bool HoldsBlastLock(const MapObject& object)
{
    const auto* locks = object.GetMapComponent<MapObjectLockKeysComponent>();
    return locks != nullptr && std::any_of(locks->Keys().begin(), locks->Keys().end(), IsBlastLock);
}

// One flood of a blast: the checks of the cells it is offered, with the force
// spent so far and the objects taken.
class DynamiteFlood {
public:
    DynamiteFlood(const MapBase& map, int force)
        : _map(map), _zones(map.GetMapComponent<MapLockZonesComponent>()), _force(force)
    {
        // Without lock zones or a player's command controller the matching test is simply left
        // out.
        const MapObjectPersComponent* player = map.PlayerComponent();
        _commands = player != nullptr ? player->CommandController() : nullptr;
    }

    // Takes the cell's objects; true when the flood goes on through the cell.
    bool Check(IsoCell cell, int ring)
    {
        // A spent force, a locked zone or a cell that is not ground ends the flood here before any
        // object is looked at.
        if (_spent >= _force || (_zones != nullptr && _zones->IsPointLocked(cell)) || _map.TileMatrix == nullptr
            || !_map.TileMatrix->IsGroundTile(cell)) {
            return false;
        }
        if (!_map.TileMatrix->IsTileWithObjects(cell)) {
            // Empty ground passes the flood on until MAX_RING is reached.
            return _spent < _force && ring < StoryObjectDynamiteComponent::MAX_RING;
        }
        bool isStatic = false;
        bool blocked = false;
        for (IsoObject* isoObject : _map.TileMatrix->GetTileObjects(cell)) {
            auto* object = dynamic_cast<MapObjectStory*>(isoObject);
            if (object == nullptr) {
                continue;
            }
            const ::UserMapObject* model = object->UserMapObject.get();
            // A shown static object is a wall even if it is not jungle: the cell's jungle objects
            // can still be taken, but the flood does not go past.
            isStatic = isStatic || (model != nullptr && model->IsStatic && object->IsShowed());
            if (!object->HasMapComponent<StoryObjectJungleComponent>()) {
                continue;
            }
            // A locked jungle object also stops the flood at this cell, yet the cell's other
            // objects still get their turn.
            if (HoldsBlastLock(*object)) {
                blocked = true;
                continue;
            }
            if (CanTake(*object)) {
                Take(*object);
            }
        }
        // _spent is read again, since the objects just taken may have used up the force. At ring
        // MAX_RING objects are still taken; only the way onward is closed.
        return !isStatic && !blocked && _spent < _force && ring < StoryObjectDynamiteComponent::MAX_RING;
    }

    StoryObjectDynamiteComponent::BlowedUpObjects TakeResult() { return std::move(_result); }

private:
    bool CanTake(const MapObjectStory& object) const
    {
        // A cell's later objects get nothing once an earlier one has spent the force.
        const UserMapStoryObject* model = object.StoryObject();
        if (_spent >= _force || model == nullptr || model->GetClickCountLeft() < 1 || model->IsRemoved || !object.IsShowed()) {
            return false;
        }
        const auto* task = object.GetMapComponent<MapObjectRemoveTaskComponent>();
        if (task != nullptr && !task->CanRemove()) {
            return false;
        }
        if (_commands != nullptr && _commands->HasTargetInCommands(&object)) {
            return false;
        }
        // An object that covers several cells can be offered by each of them, and it may be taken
        // only once.
        return std::none_of(_result.begin(), _result.end(),
            [&object](const auto& taken) { return taken.Object.Get() == &object; });
    }

    void Take(MapObjectStory& object)
    {
        const int clicksLeft = object.StoryObject()->GetClickCountLeft();
        _result.push_back({&object, object.UserMapObject, std::min(_force - _spent, clicksLeft)});
        // The full click count is charged though the energy is capped: with force 5, objects of 3
        // and 4 clicks get 3 and 2, _spent becomes 7, and the next object is refused since 7 >= 5.
        _spent += clicksLeft;
    }

    const MapBase& _map;
    const MapLockZonesComponent* _zones;
    const BaseCommandController* _commands = nullptr;
    int _force = 0;
    int _spent = 0;
    StoryObjectDynamiteComponent::BlowedUpObjects _result;
};

// A step of the blow sequence that needs the dynamite: skipped, failing the
// rest, once the dynamite is gone.
template <class F>
auto WhileAlive(std::weak_ptr<const bool> alive, F step)
{
    return [alive = std::move(alive), step = std::move(step)]() mutable {
        // The throw rejects the chain, so later steps that use this are not run; a Finally in the
        // chain still is.
        if (alive.expired()) {
            throw std::runtime_error("[DYNAMITE] The dynamite is gone");
        }
        return step();
    };
}

void SetRemovingLock(const StoryObjectDynamiteComponent::BlowedUpObjects& objects, bool locked)
{
    for (const auto& blown : objects) {
        MapObject* object = blown.Object.Get();
        if (object == nullptr) {
            continue;
        }
        if (locked) {
            object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(StoryObjectDynamiteComponent::REMOVING_KEY);
        } else if (auto* locks = object->GetMapComponent<MapObjectLockKeysComponent>()) {
            locks->RemoveKey(StoryObjectDynamiteComponent::REMOVING_KEY);
        }
    }
}

// Builds one log line, such as "12(3) : 45 - Name (model)" for 12 held, 3 dropped and item id 45;
// an unknown item gives 0 held and empty names.
std::string DropLine(const ItemCount& dropped, int areaId)
{
    const std::shared_ptr<Item> item = dropped.GetItem();
    const int held = item != nullptr ? item->UserAmountFromAreaAndMain(areaId, false) : 0;
    return std::to_string(held) + "(" + std::to_string(dropped.Count) + ") : " + std::to_string(dropped.ItemId) + " - "
        + (item != nullptr ? item->Name() : std::string()) + " (" + (item != nullptr ? item->ModelId : std::string())
        + ")";
}

} // namespace

void StoryObjectDynamiteComponent::UpdateBlowedUpObjects(int force, bool needDraw)
{
    _blowedUpObjects = GetBlowedUpObjects(force);
    if (needDraw) {
        ShowPreview();
    }
}

void StoryObjectDynamiteComponent::ShowPreview() const
{
    const IsoCell origin = MapObject->Position();
    const auto distanceTo = [origin](const ::MapObject& object) {
        const IsoCell centre = object.CenterPosition();
        return std::hypot(static_cast<float>(centre.x - origin.x), static_cast<float>(centre.y - origin.y));
    };
    float nearest = std::numeric_limits<float>::max();
    for (const auto& blown : _blowedUpObjects) {
        if (const ::MapObject* object = blown.Object.Get()) {
            nearest = std::min(nearest, distanceTo(*object));
        }
    }
    for (const auto& blown : _blowedUpObjects) {
        if (::MapObject* object = blown.Object.Get()) {
            // The nearest object jumps at once and the others follow by their extra distance: with
            // objects 2 and 5 cells away, the second waits 3 * PREVIEW_SECONDS_PER_CELL.
            const float delay = (distanceTo(*object) - nearest) * PREVIEW_SECONDS_PER_CELL;
            ObjectAnimHelper::JumpAnim(*object, PREVIEW_JUMP_SECONDS, delay).Done();
        }
    }
}

StoryObjectDynamiteComponent::BlowedUpObjects StoryObjectDynamiteComponent::GetBlowedUpObjects(int force)
{
    return GetBlowedUpObjects(std::vector<IsoCell>{MapObject->Position()}, force);
}

StoryObjectDynamiteComponent::BlowedUpObjects StoryObjectDynamiteComponent::GetBlowedUpObjects(
    const std::vector<IsoCell>& points, int force)
{
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return {};
    }
    // One flood serves all start points, so they share the force and no object is taken twice.
    DynamiteFlood flood(*map, force);
    // A cell asked again after joining gives nothing new: its objects were taken on the first ask.
    IslandWave::Spread(
        map->TileMatrix.get(), points, [&flood](IsoCell cell, int ring) { return flood.Check(cell, ring); }, true,
        IslandWave::Joined::NotAskedAgain);
    return flood.TakeResult();
}

engine::Promise<void> StoryObjectDynamiteComponent::Blow(const AdOptions* adOptions)
{
    // The steps may run after this call has returned, so the caller's options are copied into
    // shared storage.
    const auto options = adOptions != nullptr ? std::make_shared<const AdOptions>(*adOptions) : nullptr;
    // A later UpdateBlowedUpObjects may change _blowedUpObjects while the chain runs; the steps
    // keep to this copy.
    _blowing = _blowedUpObjects;
    // The lock steps hold their own copy of the list and no this, so the keys come off even when
    // the dynamite is gone or a step fails.
    const BlowedUpObjects objects = _blowing;
    const std::weak_ptr<const bool> alive = _alive.Token();
    // The request is queued before the local models change, and the items come last, since
    // DropResult asks which models are removed after the blast.
    return MapObject->LoadContentPromise
        .Then([objects] { SetRemovingLock(objects, true); })
        .Then(WhileAlive(alive, [this] { return ExplodeAnim(); }))
        .Then(WhileAlive(alive, [this, options] { SendRequest(options.get()); }))
        .Then(WhileAlive(alive, [this] { return BlowAll(); }))
        .Then(WhileAlive(alive, [this] { return BlowAnim(); }))
        .Then(WhileAlive(alive, [this] { return OpenClouds(); }))
        .Finally([objects] { SetRemovingLock(objects, false); })
        .Then(WhileAlive(alive, [this] { return DropResult(); }));
}

engine::Promise<std::optional<AdOptions>> StoryObjectDynamiteComponent::ShowAd(int advertId)
{
    // With -1 no advert is shown and the result is empty, while a missing advertising controller
    // rejects, so callers can tell the two apart.
    if (advertId == -1) {
        return engine::Promise<std::optional<AdOptions>>::Resolved(std::nullopt);
    }
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr) {
        return engine::Promise<std::optional<AdOptions>>::Rejected();
    }
    return adverts->ShowAdPromise(advertId).Then([](const AdOptions& options) { return std::optional<AdOptions>(options); });
}

IsoCell StoryObjectDynamiteComponent::GetPlayerLastPoint() const
{
    const MapBase* map = Map();
    const auto* player = map != nullptr ? dynamic_cast<const MapObjectStoryPersComponent*>(map->PlayerComponent()) : nullptr;
    // With no story player on the map the dynamite's own cell stands in for the player's point.
    return player != nullptr ? player->GetPlayerOpenedPoint() : MapObject->Position();
}

bool StoryObjectDynamiteComponent::IsPointLocked(IsoCell cell) const
{
    const MapBase* map = Map();
    const auto* zones = map != nullptr ? map->GetMapComponent<MapLockZonesComponent>() : nullptr;
    return zones != nullptr && zones->IsPointLocked(cell);
}

StoryBombObject::Energies StoryObjectDynamiteComponent::ServerBlowedUpObjects() const
{
    StoryBombObject::Energies energies;
    for (const auto& blown : _blowing) {
        // The result is keyed by model id, so a repeated id keeps its last energy; an entry whose
        // object has gone is still sent as long as it has a model.
        if (blown.Model != nullptr) {
            energies.insert_or_assign(blown.Model->Id, blown.Energy);
        }
    }
    return energies;
}

engine::Promise<void> StoryObjectDynamiteComponent::ExplodeAnim()
{
    GameLogger::info("Start ExplodeAnim");
    AbstractAnimationController* controller = MapObject->AnimationController.Get();
    if (controller == nullptr || !controller->HasAnimation(EXPLODE_ANIM)) {
        return engine::Promise<void>::Resolved();
    }
    return controller->Play(EXPLODE_ANIM).Then([] { GameLogger::info("Finish ExplodeAnim"); });
}

void StoryObjectDynamiteComponent::SendRequest(const AdOptions* adOptions) { QueueBlowRequest(adOptions, 0, 0); }

void StoryObjectDynamiteComponent::QueueBlowRequest(const AdOptions* adOptions, int objectId, int itemsPriory) const
{
    const MapBase* map = Map();
    // Nothing is queued in the farm editor or without a map; the local blast goes on all the same.
    if (BuildSettings::IsFarmEditor() || map == nullptr) {
        return;
    }
    const IsoCell player = GetPlayerLastPoint();
    UserMapRequests::Queue(std::make_shared<StoryObjectBlowOperation>(
        map->Id(), ServerBlowedUpObjects(), player.x, player.y, objectId, itemsPriory, adOptions));
}

engine::Promise<void> StoryObjectDynamiteComponent::BlowAll()
{
    for (const auto& blown : _blowing) {
        if (::MapObject* object = blown.Object.Get()) {
            BlowObject(*object, blown.Energy);
        }
    }
    return engine::Promise<void>::Resolved();
}

void StoryObjectDynamiteComponent::BlowObject(::MapObject& object, int energy)
{
    // The map object may not outlive the energy request, so it is held by a handle and looked up
    // again afterwards, while a shared pointer keeps the model.
    const engine::Handle<MapObjectStory> story(dynamic_cast<MapObjectStory*>(&object));
    if (MapObjectStory* target = story.Get()) {
        // The blast opens the clouds and drops the items for all its objects at once.
        target->NeedOpenCloudsByRemove = false;
        target->DropOnRemove = false;
        target->NeedToSetAvailable = true;
    }
    const std::shared_ptr<::UserMapObject> model = object.UserMapObject;
    if (auto* energyComponent = model != nullptr ? model->GetUserMapComponent<UserMapObjectEnergyComponent>() : nullptr) {
        energyComponent->AddEnergyRequest(energy, false, 0, 0, nullptr, nullptr);
    }
    MapObjectStory* target = story.Get();
    // A model that still stands needs its own clouds and drops at a later removal, so the flags
    // are turned round; they get fixed values, not the ones found before.
    if (target != nullptr && model != nullptr && !model->IsRemoved) {
        target->NeedOpenCloudsByRemove = true;
        target->DropOnRemove = true;
        target->NeedToSetAvailable = false;
    }
}

engine::Promise<void> StoryObjectDynamiteComponent::BlowAnim()
{
    GameLogger::info("Start BlowAnim");
    AbstractAnimationController* controller = MapObject != nullptr ? MapObject->AnimationController.Get() : nullptr;
    if (controller == nullptr || !controller->HasAnimation(BLOW_ANIM)) {
        return engine::Promise<void>::Resolved();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundExplosion();
    }
    // The chain waits BLOW_SECONDS, not the end of the animation, so the clouds may open while it
    // still plays. Without the animation there is neither sound nor wait.
    controller->Play(BLOW_ANIM).Done([] { GameLogger::info("Finish BlowAnim"); });
    return Utils::Wait(BLOW_SECONDS);
}

engine::Promise<void> StoryObjectDynamiteComponent::OpenClouds()
{
    MapBase* map = Map();
    auto* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
    if (clouds != nullptr) {
        std::vector<const IsoObject*> objects;
        for (const auto& blown : _blowing) {
            if (const ::MapObject* object = blown.Object.Get()) {
                objects.push_back(object);
            }
        }
        clouds->OpenCloudsByObjects(objects, OPEN_CLOUDS_SECONDS);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> StoryObjectDynamiteComponent::DropResult()
{
    std::vector<ItemCount> items;
    for (const auto& blown : _blowing) {
        const auto* model = dynamic_cast<const UserMapStoryObject*>(blown.Model.get());
        // Only removed models give items; one that merely lost some clicks gives none. The test
        // uses the model, since the map object may be gone by now.
        if (model != nullptr && model->IsRemoved) {
            Utils::MergeWith(items, std::optional<std::vector<ItemCount>>(model->OutItems()));
        }
    }
    const MapBase* map = Map();
    const int areaId = map != nullptr ? map->Id() : 0;
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items, areaId);
    }
    if (HUD* hud = Game::HUD.Get()) {
        hud->DropController().DropItems(items, MapObject->GetTransform().Position(), true);
    }
    // The sort serves the log alone: the items have been added and dropped by now, and the held
    // amounts in the log are read after the adding.
    std::sort(items.begin(), items.end(), [](const ItemCount& a, const ItemCount& b) { return a.ItemId < b.ItemId; });
    std::string text = "[DYNAMITE] Предметы:\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? "\n" : "") + DropLine(items[i], areaId);
    }
    GameLogger::debug(text);
    return engine::Promise<void>::Resolved();
}
