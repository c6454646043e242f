/*
 * Brings a balloon in from above the player, lands it on a free cell, offers its bomb through a
 * bubble, sends rockets at the chosen objects and flies it off again. SetBomb has to come before
 * SendRequest and DropFirework, which do nothing without a bomb. Create adds the animation queue
 * and the movement logic that the flight methods depend on. Flights, fades and rockets finish
 * later, so continuations that use the component test a token from _alive first. The balloon is
 * locked while it flies and unlocked when it has landed or faded out.
 */
#include "Map/Components/MapObjectBalloonComponent.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "IsoEngine/BalloonMoveLogic.h"
#include "IsoEngine/IsoViewPort.h"
#include "IsoEngine/PathFinder.h"
#include "Core/Sound/SoundManager.h"
#include "Map/Components/Firework.h"
#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Effects/ShakeEffect.h"
#include "Map/MapBase.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectFireworkOperation.h"
#include "Static/Settings.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/Map/Balloon/UserBalloonBomb.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr engine::Vector3 BALLOON_ALARM_POSITION{-0.3f, 0.3f, 0.0f};
// Rocket distances closer than this count as equal.
constexpr float SAME_DISTANCE = 0.01f;
// The bubble's pictures while their art is missing: the advert's video, the firework.
constexpr std::string_view ADVERT_STAND_IN_KIND = "advert";
constexpr std::string_view ADVERT_STAND_IN_KEY = "stand_in_video";
constexpr std::string_view ROCKET_STAND_IN_KIND = "firework";
constexpr std::string_view ROCKET_STAND_IN_KEY = "stand_in_firework";

// The map object of the current location quest's first open task, when that task is about one.
MapObject* QuestTargetOf(const MapBase& map)
{
    const auto* quests = map.UserMap().GetUserMapComponent<UserMapQuestComponent>();
    if (quests == nullptr || quests->UserQuests == nullptr) {
        return nullptr;
    }
    const std::vector<UserQuestAbstract*> shown = quests->UserQuests->QuestsToShow();
    // Only the first quest shown is looked at. If it is not a location quest the cast gives null
    // and there is no target, even when a later quest would have one.
    const auto* quest = shown.empty() ? nullptr : dynamic_cast<const UserQuestLocation*>(shown.front());
    if (quest == nullptr) {
        return nullptr;
    }
    const auto open = std::find_if(
        quest->AllTasks.begin(), quest->AllTasks.end(), [](const auto& task) { return !task->IsCompleted(); });
    // Only the first unfinished task counts. When it is of another kind the result is null, and
    // the search does not go on to later tasks.
    const auto* task = open != quest->AllTasks.end() ? dynamic_cast<const RemoveObjectTask*>((*open)->LocationTask.get())
                                                     : nullptr;
    const auto* island = dynamic_cast<const MapIsland*>(&map);
    const std::shared_ptr<UserMapObject> model = task != nullptr ? map.UserMap()[task->ObjectId] : nullptr;
    return island != nullptr && model != nullptr ? island->GetStoryObject(*model) : nullptr;
}

// The balloon's own record of the bomb; none once the balloon no longer carries it.
UserBalloonBomb* HeldBomb(UserMapBalloonComponent* balloon, int bombId)
{
    if (balloon == nullptr) {
        return nullptr;
    }
    // The pointer returned leads into the balloon's own groups, so it lets the caller change the
    // record, and it must not be kept across changes to those lists.
    for (auto& [groupId, group] : balloon->Bombs) {
        for (UserBalloonBomb& bomb : group.Bombs) {
            if (bomb.Id == bombId) {
                return &bomb;
            }
        }
    }
    return nullptr;
}

// A rocket's landing shakes the camera, harder for the balloon's last bomb.
void ShakeBalloonCamera(const MapObject* balloon, float size)
{
    const auto* map = balloon != nullptr ? dynamic_cast<const MapBase*>(balloon->Container()) : nullptr;
    const IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    ShakeEffect::Of(&camera->GetGameObject(), MapObjectBalloonComponent::SHAKE_START_SIZE,
        MapObjectBalloonComponent::SHAKE_START_SECONDS, MapObjectBalloonComponent::SHAKE_START_COUNT)
        ->SetTime(MapObjectBalloonComponent::SHAKE_SECONDS)
        .SetCount(MapObjectBalloonComponent::SHAKE_COUNT)
        .SetSize(size)
        .Run();
}

// Straight-line distance in cells from the given cell to the object's centre: 3 across and 4 down
// gives 5.
float BalloonDistance(IsoCell from, const MapObject& object)
{
    const IsoCell centre = object.CenterPosition();
    return std::hypot(static_cast<float>(centre.x - from.x), static_cast<float>(centre.y - from.y));
}

} // namespace

void MapObjectBalloonComponent::Create()
{
    StoryObjectDynamiteComponent::Create();
    MapBase* map = Map();
    _roadComponent = map != nullptr ? map->GetMapComponent<MapRoadsComponent>() : nullptr;
    // PlayOnce, SetIdle, BalloonOut and ExplodeAnim look this component up and skip their
    // animations when it is not there.
    MapObject->AddMapComponent<MapObjectAnimQueueComponent>();
    MapObject->SetCanMoveThrow(true);
    MapObject->SetIsRepresentInMatrix(false);
    // FlyTo moves the balloon through this logic; without one it would resolve at once and leave
    // the balloon where it is.
    MapObject->SetMovableLogic(std::make_unique<BalloonMoveLogic>(SPEED, true));
}

void MapObjectBalloonComponent::Destroy()
{
    RemoveAlarm();
    StoryObjectDynamiteComponent::Destroy();
}

void MapObjectBalloonComponent::SetBomb(const UserBalloonBomb* bomb)
{
    // A copy is kept, so the bomb's data stays readable after the balloon's own record has gone.
    // SendRequest therefore has to mark both. Null clears the copy and updates the affected
    // objects with force 0.
    _bomb = bomb != nullptr ? std::optional<UserBalloonBomb>(*bomb) : std::nullopt;
    _bigBomb = bomb != nullptr && bomb->IsBigBomb();
    UpdateBlowedUpObjects(bomb != nullptr ? bomb->Force : 0, false);
}

UserMapBalloonComponent* MapObjectBalloonComponent::UserBalloon() const
{
    const MapBase* map = Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapBalloonComponent>() : nullptr;
}

IsoCell MapObjectBalloonComponent::PlayerCell() const
{
    const MapBase* map = Map();
    const ::MapObject* player = map != nullptr ? map->Player.Get() : nullptr;
    // Without a map or a player the balloon's own cell stands in, so the start, landing and road
    // searches still have a centre.
    return player != nullptr ? player->Position() : MapObject->Position();
}

IsoCell MapObjectBalloonComponent::GetStartCell() const
{
    const IsoCell player = PlayerCell();
    // The random index runs from 0 to START_SPREAD - 1, and taking off half centres it on the
    // player: a spread of 5 gives offsets from -2 to 2. The division is integral, so an even
    // spread reaches one cell further to the negative side, as 6 gives -3 to 2.
    return {player.x + engine::Random::Index(START_SPREAD) - START_SPREAD / 2, player.y + START_ROWS_ABOVE};
}

IsoCell MapObjectBalloonComponent::GetLandingCell() const
{
    const MapBase* map = Map();
    const IsoCell player = PlayerCell();
    const IsoCell fallback{player.x + NO_LANDING_OFFSET.x, player.y + NO_LANDING_OFFSET.y};
    if (map == nullptr || map->TileMatrix == nullptr) {
        return fallback;
    }
    const auto* clouds = map->GetMapComponent<IMapOpenedClouds>();
    // Without settings the radius is 0, which makes the callback below answer false from the first
    // ring it is given.
    const int radius = Game::Settings() != nullptr ? Game::Settings()->BALLOON_ARRIVE_RADIUS : 0;
    std::vector<IsoCell> candidates;
    PathFinder::getWave(player, [&](IsoCell cell, int ring) {
        const bool open = clouds == nullptr || clouds->IsPointOpened(cell);
        // A landing cell must be clear of clouds, exist on the map and hold no objects. A map
        // without a cloud component counts as open everywhere. The callback's answer depends on
        // the ring alone, so an unsuitable cell does not change how the search goes on.
        if (open && map->TileMatrix->IsTileExist(cell) && map->TileMatrix->GetTileObjectsCount(cell) == 0) {
            candidates.push_back(cell);
        }
        return ring < radius;
    });
    // The empty case is tested first because there would be no valid index to draw.
    return candidates.empty() ? fallback : candidates[engine::Random::Index(static_cast<int>(candidates.size()))];
}

IsoCell MapObjectBalloonComponent::GetNearestRoadToPlayer() const
{
    const IsoCell player = PlayerCell();
    const MapBase* map = Map();
    if (_roadComponent == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return player;
    }
    // When the player already stands on a road the search is skipped and that cell is the answer.
    if (_roadComponent->IsRoad(player)) {
        return player;
    }
    std::optional<IsoCell> road;
    PathFinder::getWave(player, [&](IsoCell cell, int ring) {
        // Once a road is found the later calls answer false and leave it alone, so the first road
        // met is kept. Cells that do not exist or are not ground are refused before the road test,
        // so a road tile there is not picked.
        if (road || !map->TileMatrix->IsTileExist(cell) || !map->TileMatrix->IsGroundTile(cell)) {
            return false;
        }
        if (_roadComponent->IsRoad(cell)) {
            road = cell;
            return false;
        }
        return ring < ROAD_SEARCH_RINGS;
    });
    // With no road within reach the blast starts from the player's own cell.
    return road.value_or(player);
}

std::vector<IsoCell> MapObjectBalloonComponent::GetBlastPath() const
{
    const IsoCell road = GetNearestRoadToPlayer();
    const MapBase* map = Map();
    const ::MapObject* aim = map != nullptr ? QuestTargetOf(*map) : nullptr;
    // With no quest target to aim at, the path is the single road cell, so the blast is worked out
    // around the player. Otherwise it follows the road from there towards the target.
    if (aim == nullptr || _roadComponent == nullptr) {
        return {road};
    }
    return _roadComponent->GetRoadPath(road, aim->Position(), false);
}

StoryObjectDynamiteComponent::BlowedUpObjects MapObjectBalloonComponent::GetBlowedUpObjects(int force)
{
    // Supplies the path and leaves the choice of objects to the overload that takes one.
    return GetBlowedUpObjects(GetBlastPath(), force);
}

void MapObjectBalloonComponent::SetFlightSorting(bool raised)
{
    if (engine::SortingGroup* group = MapObject->SortingGroup.Get()) {
        // Worked out from the object's own order and not by adding to the group's current value,
        // so raising twice does not stack and lowering needs no stored value.
        group->SetSortingOrder(MapObject->SortingOrder() + (raised ? FLIGHT_SORTING_RAISE : 0));
    }
}

void MapObjectBalloonComponent::PlayOnce(const char* anim)
{
    if (auto* queue = MapObject->GetMapComponent<MapObjectAnimQueueComponent>()) {
        // Not looped and not forced, so it waits behind animations already queued and returns to
        // the idle afterwards.
        queue->PlayAnim(anim, false, true, false).Done();
    }
}

void MapObjectBalloonComponent::SetIdle(const char* anim)
{
    if (auto* queue = MapObject->GetMapComponent<MapObjectAnimQueueComponent>()) {
        queue->SetIdleAnim(anim);
    }
}

void MapObjectBalloonComponent::SetLocked(bool locked)
{
    auto& locks = MapObject->AddMapComponent<MapObjectLockKeysComponent>();
    if (locked) {
        // Only the balloon's own key is added or removed here; unlocking does not touch keys set
        // under other names.
        locks.AddKey(BALLOON_LOCK_KEY);
    } else {
        locks.RemoveKey(BALLOON_LOCK_KEY);
    }
}

engine::Promise<void> MapObjectBalloonComponent::FlyTo(IsoCell cell)
{
    IsoMovableLogic* logic = MapObject->MovableLogic();
    if (logic == nullptr) {
        // Resolved, not rejected, so that the arrival and departure chains carry on when there is
        // nothing to move the balloon with.
        return engine::Promise<void>::Resolved();
    }
    // A cancelled flight still ends the balloon's move.
    return logic->MoveStraightTo(cell).Catch([](const std::exception_ptr&) {});
}

void MapObjectBalloonComponent::FadeTo(float alpha)
{
    const engine::Handle<::MapObject> owner(MapObject);
    // Both callbacks go through the handle, as the map object may be destroyed while the tween
    // runs. The link also ties the tween to the component's token.
    engine::Tween::To([owner] { return owner ? owner->Alpha() : 0.0f; },
        [owner](float value) {
            if (::MapObject* object = owner.Get()) {
                object->SetAlpha(value);
            }
        },
        alpha, FADE_SECONDS)
        .SetLink(_alive.Token());
}

engine::Promise<void> MapObjectBalloonComponent::BalloonIn()
{
    const IsoCell start = GetStartCell();
    SetFlightSorting(true);
    // Set before the fade begins, since the tween reads its starting value from the object's
    // current alpha.
    MapObject->SetAlpha(0.0f);
    FadeTo(1.0f);
    SetLocked(true);
    MapObject->SetPosition(start, true, true);
    SetIdle(BALLOON_IDLE_UP_ANIM);
    const std::weak_ptr<const bool> alive = _alive.Token();
    return FlyTo(GetLandingCell()).Then([this, alive] {
        // The token is tested before any member is used: the flight may end after the component
        // has gone, and this would then be invalid.
        if (alive.expired()) {
            return;
        }
        SetFlightSorting(false);
        // The landing animation is queued before the idle name changes. With an entry in the queue
        // SetIdleAnim only stores the name, so the landed idle follows the animation; in the
        // reverse order it would start first on an empty queue.
        PlayOnce(BALLOON_DOWN_ANIM);
        SetIdle(BALLOON_IDLE_DOWN_ANIM);
        SetLocked(false);
    });
}

engine::Promise<void> MapObjectBalloonComponent::BalloonOut()
{
    // Chosen before the take-off animation, so the exit lies above where the player stood when the
    // departure began, even if the player walks on.
    const IsoCell end = GetStartCell();
    RemoveAlarm();
    MapBase* map = Map();
    if (auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr) {
        // Runs at once, without waiting for the balloon to rise or leave.
        deferreds->UnlockByBalloon();
    }
    SetLocked(true);
    auto* queue = MapObject->GetMapComponent<MapObjectAnimQueueComponent>();
    engine::Promise<void> up = queue != nullptr ? queue->PlayAnim(BALLOON_UP_ANIM, false, true, false)
                                                : engine::Promise<void>::Resolved();
    const std::weak_ptr<const bool> alive = _alive.Token();
    return up.Then([this, alive, end] {
                 // Each step tests the token again, because the component can go during any of the
                 // waits. The chain still resolves then, so whoever waits for the departure is not
                 // left hanging.
                 if (alive.expired()) {
                     return engine::Promise<void>::Resolved();
                 }
                 SetFlightSorting(true);
                 SetIdle(BALLOON_IDLE_UP_ANIM);
                 return FlyTo(end);
             })
        .Then([this, alive] {
            if (alive.expired()) {
                return engine::Promise<void>::Resolved();
            }
            FadeTo(0.0f);
            // Waits as long as the fade lasts, so the unlock and the returned promise come after
            // the balloon has faded out.
            return Utils::Wait(FADE_SECONDS);
        })
        .Then([this, alive] {
            if (!alive.expired()) {
                SetLocked(false);
            }
        });
}

void MapObjectBalloonComponent::AddAlarm(std::function<void()> onClick)
{
    // One bubble at a time: a call made while one is shown or still on its way is ignored, and its
    // onClick is dropped.
    if (_alarmPanel || _alarmSpawning) {
        return;
    }
    UserMapBalloonComponent* balloon = UserBalloon();
    UserBalloonMerged* first = balloon != nullptr ? balloon->FirstBomb() : nullptr;
    const bool freeBomb = first != nullptr && first->HasFreeAvailable();
    MapObjectPanels& panels = MapObjectPanels::Instance();
    // The choice is made once, for the first bomb as it stands now. A free one gets the plain
    // alarm panel, while the other cases, including no bomb at all, get the item bubble that has
    // room for an icon.
    engine::Promise<MapObjectPanels::Panel> spawn
        = freeBomb ? panels.SpawnAlarmPanel(*MapObject) : panels.SpawnItemBubble(*MapObject);
    // Set before the continuation is attached, so that a continuation running at once can still
    // clear it.
    _alarmSpawning = true;
    const std::weak_ptr<const bool> alive = _alive.Token();
    spawn.Then([this, alive, freeBomb, onClick = std::move(onClick)](const MapObjectPanels::Panel& bubble) mutable {
        // With the component gone no member may be touched, so the bubble is destroyed through its
        // own handle and the callback ends.
        if (alive.expired()) {
            if (engine::GameObject* orphan = bubble.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        _alarmSpawning = false;
        OnAlarmArrived(bubble, freeBomb, std::move(onClick));
    });
}

void MapObjectBalloonComponent::OnAlarmArrived(
    const engine::Handle<engine::GameObject>& bubble, bool freeBomb, std::function<void()> onClick)
{
    // The spawning flag is already cleared by now, so after an empty answer a later AddAlarm can
    // ask again.
    if (!bubble) {
        return;
    }
    _alarmPanel = bubble;
    bubble->GetTransform().SetLocalPosition(BALLOON_ALARM_POSITION);
    if (BasicButton* button = bubble->GetComponentInChildren<BasicButton>(true)) {
        _alarmTap = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) {
            if (onClick) {
                onClick();
            }
        });
    }
    if (!freeBomb) {
        // Looked up again because the first bomb may have changed while the bubble was being made.
        // The kind of bubble still follows the earlier choice, passed in as freeBomb.
        UserMapBalloonComponent* balloon = UserBalloon();
        UserBalloonMerged* first = balloon != nullptr ? balloon->FirstBomb() : nullptr;
        ShowBombIcon(*bubble.Get(), first != nullptr && first->IsAdvertAvailable());
    }
}

void MapObjectBalloonComponent::ShowBombIcon(engine::GameObject& bubble, bool byAdvert)
{
    ItemCountView* view = bubble.GetComponentInChildren<ItemCountView>(true);
    engine::Image* icon = view != nullptr ? view->icon.Get() : nullptr;
    if (icon == nullptr) {
        return;
    }
    // Hidden until the picture has been set, so the bubble does not show whatever image it carried
    // before. The handle covers a bubble that is destroyed while the picture loads.
    icon->GetGameObject().SetActive(false);
    const engine::Handle<engine::Image> shown(icon);
    IconPlacer::LoadOrStandIn(icon, byAdvert ? ICON_AD : ICON_ROCKET, BombStandIn(byAdvert))
        .Then([shown](const std::optional<engine::Sprite>&) {
            if (engine::Image* loaded = shown.Get()) {
                loaded->GetGameObject().SetActive(true);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Sprite MapObjectBalloonComponent::BombStandIn(bool byAdvert)
{
    return byAdvert ? IconStandIn::SpriteOf(ADVERT_STAND_IN_KIND, Game::Localize(ADVERT_STAND_IN_KEY), ADVERT_STAND_IN_KIND)
                    : IconStandIn::SpriteOf(ROCKET_STAND_IN_KIND, Game::Localize(ROCKET_STAND_IN_KEY), ROCKET_STAND_IN_KIND);
}

void MapObjectBalloonComponent::RemoveAlarm()
{
    MapObjectAlarmIcon::Drop(_alarmPanel, _alarmTap);
}

engine::Promise<void> MapObjectBalloonComponent::ExplodeAnim()
{
    MapBase* map = Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    auto* queue = MapObject->GetMapComponent<MapObjectAnimQueueComponent>();
    // The promise returned is for this first animation alone. The closing animation queued next
    // and the camera move run on their own, and the caller does not wait for them.
    engine::Promise<void> giftStart = queue != nullptr ? queue->PlayAnim(BALLOON_GIFT_START_ANIM, false, true, false)
                                                       : engine::Promise<void>::Resolved();
    if (queue != nullptr) {
        queue->PlayAnim(BALLOON_GIFT_END_ANIM, false, true, false).Done();
    }
    if (viewPort != nullptr) {
        std::vector<IsoCell> cells;
        // Positions are copied now, since the objects may disappear during the camera move and the
        // pause that follows it.
        for (const auto& blown : _blowedUpObjects) {
            if (const ::MapObject* object = blown.Object.Get()) {
                cells.push_back(object->Position());
            }
        }
        const engine::Handle<IsoViewPort> camera(viewPort);
        viewPort->MoveTo(MapObject->Position(), CAMERA_SECONDS, 0.0f)
            .Then([] { return Utils::Wait(CAMERA_PAUSE_SECONDS); })
            .Then([camera, cells] {
                // With no positions collected the camera stays on the balloon after the pause.
                if (IsoViewPort* view = camera.Get(); view != nullptr && !cells.empty()) {
                    return view->ZoomAndMoveToAllPoints(cells, CAMERA_SECONDS);
                }
                return engine::Promise<void>::Resolved();
            })
            .Catch([](const std::exception_ptr&) {});
    }
    return giftStart;
}

void MapObjectBalloonComponent::SendRequest(const AdOptions* adOptions)
{
    if (!_bomb) {
        return;
    }
    // Both the local copy and the balloon's own record are marked, as they are separate objects.
    // This happens before the editor and map tests, so the bomb counts as used even when no
    // request is queued.
    _bomb->End = true;
    if (UserBalloonBomb* held = HeldBomb(UserBalloon(), _bomb->Id)) {
        held->End = true;
    }
    const MapBase* map = Map();
    if (BuildSettings::IsFarmEditor() || map == nullptr) {
        return;
    }
    // The server gets the player's last point along with the affected objects and the bomb's id.
    const IsoCell player = GetPlayerLastPoint();
    UserMapRequests::Queue(std::make_shared<StoryObjectFireworkOperation>(
        map->Id(), ServerBlowedUpObjects(), player.x, player.y, _bomb->Id, adOptions));
}

StoryObjectDynamiteComponent::BlowedUpObjects MapObjectBalloonComponent::RocketOrder() const
{
    BlowedUpObjects ordered;
    for (const auto& blown : _blowing) {
        // Objects that are gone are left out here, which lets the sort below dereference the
        // handles without testing them.
        if (blown.Object) {
            ordered.push_back(blown);
        }
    }
    const IsoCell from = MapObject->Position();
    // Nearest first, measured from the balloon's cell: objects at distances 2, 7 and 4 are hit in
    // the order 2, 4, 7.
    std::sort(ordered.begin(), ordered.end(), [from](const BlowedUpObject& a, const BlowedUpObject& b) {
        const float difference = BalloonDistance(from, *a.Object.Get()) - BalloonDistance(from, *b.Object.Get());
        return difference < -SAME_DISTANCE;
    });
    return ordered;
}

engine::Promise<void> MapObjectBalloonComponent::BlowAll()
{
    std::vector<engine::Promise<void>> rockets;
    const BlowedUpObjects ordered = RocketOrder();
    const std::weak_ptr<const bool> alive = _alive.Token();
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const BlowedUpObject blown = ordered[i];
        // The waits are started together with growing delays and are not chained: with an interval
        // of 0.5 the third rocket leaves after 1.0, whether or not the first has landed.
        rockets.push_back(Utils::Wait(ROCKET_INTERVAL_SECONDS * static_cast<float>(i))
                              .Then([this, alive, blown] {
                                  const ::MapObject* object = blown.Object.Get();
                                  // An object that has gone by its turn gets no rocket, but the
                                  // chain goes on to the energy step.
                                  if (alive.expired() || object == nullptr) {
                                      return engine::Promise<void>::Resolved();
                                  }
                                  return DropFirework(object->Position());
                              })
                              .Then([blown] {
                                  // Uses only the captured copy and no member of the component, so
                                  // it needs no token test. The energy change is therefore
                                  // requested even when the component or the map object has gone
                                  // in the meantime.
                                  auto* energy = blown.Model != nullptr
                                      ? blown.Model->GetUserMapComponent<UserMapObjectEnergyComponent>()
                                      : nullptr;
                                  if (energy != nullptr) {
                                      energy->AddEnergyRequest(blown.Energy, false, 0, 0, nullptr, nullptr);
                                  }
                              }));
    }
    return engine::Promise<void>::All(rockets);
}

engine::Promise<void> MapObjectBalloonComponent::DropFirework(IsoCell cell)
{
    // Without a bomb there is no sound, rocket or shake, and the resolved promise lets the caller
    // go on.
    if (MapObject == nullptr || !_bomb) {
        return engine::Promise<void>::Resolved();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundExplosionStart();
    }
    engine::Promise<void> landed;
    // Worked out before the drop, because the landing callback does not hold the component and
    // could not read _bigBomb then.
    const float shakeSize = _bigBomb ? BIG_SHAKE_SIZE : SHAKE_SIZE;
    const engine::Handle<::MapObject> owner(MapObject);
    auto firework = std::make_shared<Firework>(*MapObject, cell);
    firework
        ->CreateAndDropFirework([landed, owner, shakeSize]() mutable {
            ShakeBalloonCamera(owner.Get(), shakeSize);
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundExplosion();
            }
            // Landing and failure can both settle this promise, so each tests that it is still
            // pending and the second one does nothing.
            if (landed.IsPending()) {
                landed.Resolve();
            }
        })
        .Catch([landed](const std::exception_ptr&) mutable {
            if (landed.IsPending()) {
                landed.Resolve();
            }
        });
    return landed;
}

// Only a timed pause: no cloud is opened here, and the promise just holds the next step back.
engine::Promise<void> MapObjectBalloonComponent::OpenClouds() { return Utils::Wait(OPEN_CLOUDS_WAIT_SECONDS); }

// There is nothing to wait for at this step, so the sequence moves straight on.
engine::Promise<void> MapObjectBalloonComponent::DropResult() { return engine::Promise<void>::Resolved(); }
