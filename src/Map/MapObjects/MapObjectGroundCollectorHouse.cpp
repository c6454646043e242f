/*
 * Runs two mostly separate jobs: keeping the animals and showing the repair bubble. A timer calls
 * UpdateAnimals, which matches the number of animals to the owner's count, lets each one update
 * its state and renews the list TryGetRandomTarget picks from. HandleAlarm adds or removes the
 * bubble, which arrives asynchronously, passes its tap to OnClick and redraws its icon when item
 * amounts change. Places come from the loaded content, so the points are refreshed before animals
 * are put on them. Delayed callbacks hold a handle, since the house may be gone when they run.
 */
#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/GroundCollectorAnimal.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Reactive.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

namespace {

// The colour family of the repair bubble's stand-in picture.
constexpr std::string_view ALARM_ICON_KIND = "repair";

} // namespace

void MapObjectGroundCollectorHouse::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectAnimalCollectorHouse::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // The flag is raised here but not lowered, so a later binding with slots still lets
    // ShowInfoWindowOnce open the introduction. A house that has had slots since its first binding
    // does not open it.
    if (!HasSlots()) {
        wasZeroSlots = true;
    }
    engine::Handle<MapObjectGroundCollectorHouse> self(this);
    // The house can be bound repeatedly; ending the old timer first keeps a single refresh
    // running.
    _refreshTimer.Dispose();
    _refreshTimer = engine::FrameStreams::Interval(RefreshInterval, [self] {
        if (MapObjectGroundCollectorHouse* house = self.Get()) {
            house->UpdateAnimals();
        }
    });
}

void MapObjectGroundCollectorHouse::UpdateAfterContent()
{
    MapObjectAnimalCollectorHouse::UpdateAfterContent();
    HandleAlarm();
    UpdateAnimalsAfterContent();
    ShowInfoWindowOnce();
}

void MapObjectGroundCollectorHouse::UpdateAnimalsAfterContent()
{
    // Placing comes last: the animals must exist and the points must be alive, otherwise GetPoint
    // gives null and an animal stays where it was.
    UpdateInsidePoint();
    UpdateAnimals();
    UpdatePoints();
    UpdatePositionsAtHome();
}

void MapObjectGroundCollectorHouse::ShowInfoWindowOnce()
{
    if (!HasSlots() || !wasZeroSlots) {
        return;
    }
    // Cleared before the wait, so content that loads again during the delay does not open a second
    // window.
    wasZeroSlots = false;
    engine::Handle<MapObjectGroundCollectorHouse> self(this);
    Utils::Wait(InfoWindowDelay).Then([self] {
        if (const MapObjectGroundCollectorHouse* house = self.Get()) {
            house->OpenInfoWindow();
        }
    });
}

void MapObjectGroundCollectorHouse::UpdateAnimals()
{
    const UserAnimalCollectorBase* owner = OwnerCollector();
    // With 3 owned and 1 shown, missing is 2 and two animals are added; with 1 owned and 3 shown
    // it is -2 and the last two go. No collector counts as 0, which removes them all.
    int missing = (owner != nullptr ? owner->AnimalsCount : 0) - AnimalsCount();
    for (; missing > 0; --missing) {
        AddAnimal();
    }
    for (; missing < 0; ++missing) {
        RemoveLastAnimal();
    }
    // Walks a copy, so the loop stays valid even if an animal's update changes the list.
    for (const engine::Handle<GroundCollectorAnimal>& animal : std::vector(animals)) {
        if (GroundCollectorAnimal* alive = animal.Get()) {
            alive->UpdateCurrentState();
        }
    }
    // Renewed after the loop, so a target picked during it would come from the previous pass, and
    // on the first pass there is no list yet.
    targets = ListKindTargets();
}

void MapObjectGroundCollectorHouse::AddAnimal()
{
    // Without a map nothing is added. The loop in UpdateAnimals still ends, because it counts down
    // by itself, and the next refresh tries again.
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    GroundCollectorAnimal& animal = CreateAnimal(*map);
    animal.House = this;
    // The count before the new animal is added equals its position in the list: with two animals
    // present, the third takes place 2.
    const int shown = AnimalsCount();
    animal.SetIndexAndSpawn(shown);
    animal.PutInsideHome();
    UpdatePoints();
    // With no places known the animal waits at the house's own position; UpdatePoints moves it
    // once it can read them.
    if (points.empty()) {
        animal.SetPosition(Position(), true, true);
    } else if (engine::GameObject* place = GetPoint(shown)) {
        PlaceAtHome(animal, place);
    }
    animals.emplace_back(&animal);
}

void MapObjectGroundCollectorHouse::RemoveLastAnimal()
{
    // The object may already be gone. Its entry is dropped all the same, so the count falls and
    // the caller's loop ends. The list must not be empty here.
    if (GroundCollectorAnimal* animal = animals.back().Get()) {
        animal->RemoveFromParent();
    }
    animals.pop_back();
}

void MapObjectGroundCollectorHouse::PlaceAtHome(GroundCollectorAnimal& animal, engine::GameObject* place) const
{
    // On the map the animal shares the house's position; the world position is set second so that
    // the place in the art has the last word.
    animal.SetPosition(Position(), true, true);
    animal.SetWorldPosition(place->GetTransform().Position());
}

MapObjectAnimalCollectorTarget* MapObjectGroundCollectorHouse::TryGetRandomTarget() const
{
    return RandomActiveTarget(targets, true);
}

engine::GameObject* MapObjectGroundCollectorHouse::GetPoint(int i) const
{
    // Null also comes back for a point whose object was destroyed, so callers test the result.
    if (i < 0 || i >= static_cast<int>(points.size())) {
        return nullptr;
    }
    return points[static_cast<std::size_t>(i)].Get();
}

void MapObjectGroundCollectorHouse::CreatePoints()
{
    points.clear();
    engine::GameObject* content = Content();
    engine::GameObject* node = content != nullptr ? content->Find(PointsName()) : nullptr;
    if (node == nullptr) {
        return;
    }
    for (engine::GameObject* point : node->Children()) {
        points.emplace_back(point);
    }
}

void MapObjectGroundCollectorHouse::UpdatePoints()
{
    // An empty list is filled once the house has slots, and animals that were waiting at home move
    // to their places. Extra animals or extra points are left alone.
    if (points.empty()) {
        if (!HasSlots()) {
            return;
        }
        CreatePoints();
        for (std::size_t i = 0; i < animals.size() && i < points.size(); ++i) {
            GroundCollectorAnimal* animal = animals[i].Get();
            if (animal != nullptr && animal->AtHome() && points[i].IsAlive()) {
                animal->SetWorldPosition(points[i]->GetTransform().Position());
            }
        }
        return;
    }
    // One dead point is enough to read them all again, as happens when the art is replaced.
    // Animals are not moved here; UpdatePositionsAtHome does that.
    if (std::ranges::any_of(points, [](const auto& point) { return !point.IsAlive(); })) {
        CreatePoints();
    }
}

void MapObjectGroundCollectorHouse::UpdateInsidePoint()
{
    engine::GameObject* content = Content();
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    if (content == nullptr || model == nullptr || model->Level == nullptr) {
        InsidePoint = {};
        return;
    }
    // The node's number runs one behind the level: level 1 looks for p_0 and level 3 for p_2.
    InsidePoint = content->Find("p_" + std::to_string(model->Level->Id - 1));
}

void MapObjectGroundCollectorHouse::UpdatePositionsAtHome()
{
    for (std::size_t i = 0; i < animals.size(); ++i) {
        GroundCollectorAnimal* animal = animals[i].Get();
        engine::GameObject* place = GetPoint(static_cast<int>(i));
        if (animal != nullptr && animal->AtHome() && place != nullptr) {
            animal->PutInsideHome();
            PlaceAtHome(*animal, place);
        }
    }
}

void MapObjectGroundCollectorHouse::OnAnimalsTimer()
{
    for (const engine::Handle<GroundCollectorAnimal>& animal : std::vector(animals)) {
        if (GroundCollectorAnimal* alive = animal.Get()) {
            alive->OnTimer();
        }
    }
}

// Returning true means the tap was used for the repair; false leaves it to the caller.
bool MapObjectGroundCollectorHouse::OnOwnerTapBeforeCollect()
{
    if (HasSlots()) {
        return false;
    }
    // The bubble is away while the repair window is up. HandleAlarm brings it back afterwards if
    // there is still no slot, and at once when there is no window controller.
    RemoveAlarm();
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        HandleAlarm();
        return true;
    }
    engine::Handle<MapObjectGroundCollectorHouse> self(this);
    WindowsControllerExtension::OpenRepairWindow(*windows, *this).Then([self] {
        if (MapObjectGroundCollectorHouse* house = self.Get()) {
            house->HandleAlarm();
        }
    });
    return true;
}

void MapObjectGroundCollectorHouse::HandleAlarm()
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    if (model == nullptr) {
        return;
    }
    // A house without slots that is under construction falls through both branches: no bubble is
    // added and an existing one stays.
    if (HasSlots() || model->IsInEditMode()) {
        RemoveAlarm();
    } else if (!model->IsUnderConstruction()) {
        AddAlarm();
    }
    if (engine::GameObject* bubble = alarmPanel.Get()) {
        bubble->SetAsLastSibling();
    }
}

void MapObjectGroundCollectorHouse::AddAlarm()
{
    // The handle is empty until the bubble arrives, so the flag covers that gap and keeps repeated
    // calls from asking for a second one.
    if (alarmPanel.IsAlive() || alarmPanelIsCreating) {
        return;
    }
    alarmPanelIsCreating = true;
    engine::Handle<MapObjectGroundCollectorHouse> self(this);
    MapObjectPanels::Instance()
        .SpawnItemBubble(*this)
        .Then([self](const MapObjectPanels::Panel& panel) {
            if (MapObjectGroundCollectorHouse* house = self.Get()) {
                house->OnAlarmArrived(panel);
            } else if (engine::GameObject* orphan = panel.Get()) {
                // With the house gone nobody else holds this bubble, so it is destroyed here.
                engine::Object::Destroy(orphan);
            }
        })
        .Catch([self](const std::exception_ptr&) {
            // A bubble that did not come leaves room for the next try.
            if (MapObjectGroundCollectorHouse* house = self.Get()) {
                house->alarmPanelIsCreating = false;
            }
        });
}

void MapObjectGroundCollectorHouse::OnAlarmArrived(const MapObjectPanels::Panel& panel)
{
    alarmPanelIsCreating = false;
    engine::GameObject* bubble = panel.Get();
    if (bubble == nullptr) {
        return;
    }
    alarmPanel = panel;
    engine::Transform& transform = bubble->GetTransform();
    const engine::Vector3 local = transform.LocalPosition();
    // The shift is relative to where the bubble was spawned, so it must be applied once per
    // bubble.
    transform.SetLocalPosition({local.x + 0.5f, local.y, local.z});
    if (BasicButton* button = bubble->GetComponentInChildren<BasicButton>(true)) {
        engine::Handle<MapObjectGroundCollectorHouse> self(this);
        _alarmTap = button->onClick().Subscribe([self](const engine::Unit&) {
            if (MapObjectGroundCollectorHouse* house = self.Get()) {
                house->OnClick();
            }
        });
    }
    UpdateAlarmIcon();
    SubscribeAlarmUpdate();
}

void MapObjectGroundCollectorHouse::SubscribeAlarmUpdate()
{
    // Subscriptions for an earlier level's items go first, or their changes would go on refreshing
    // the icon.
    _alarmSubscriptions.Clear();
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    const auto next = model != nullptr ? model->NextLevel() : nullptr;
    if (next == nullptr || !next->BuildItems) {
        return;
    }
    engine::Handle<MapObjectGroundCollectorHouse> self(this);
    for (const ItemCount& needed : *next->BuildItems) {
        const auto item = needed.GetItem();
        const auto amount = item != nullptr ? item->UserReactive() : nullptr;
        if (amount == nullptr) {
            continue;
        }
        // The present amount is skipped because OnAlarmArrived has just set the icon; later
        // changes may turn the hammer into the tick or back.
        _alarmSubscriptions.Add(amount->SubscribeSkipFirst([self](const int&) {
            if (MapObjectGroundCollectorHouse* house = self.Get()) {
                house->UpdateAlarmIcon();
            }
        }));
    }
}

std::string MapObjectGroundCollectorHouse::AlarmIcon() const
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    return model != nullptr && model->CanUpgrade(true) ? ICON_CAN_UPGRADE : ICON_NEED_ITEMS;
}

void MapObjectGroundCollectorHouse::UpdateAlarmIcon()
{
    engine::GameObject* bubble = alarmPanel.Get();
    ItemCountView* view = bubble != nullptr ? bubble->GetComponentInChildren<ItemCountView>(true) : nullptr;
    if (view == nullptr) {
        return;
    }
    const std::string path = AlarmIcon();
    // Many changes of an amount leave the answer the same, and then no picture is loaded.
    // RemoveAlarm clears the path so that the next bubble loads its own.
    if (path == alarmIconPath) {
        return;
    }
    alarmIconPath = path;
    // Without its picture the bubble still says what the house waits for.
    const std::string what = Utils::Localize(path == ICON_CAN_UPGRADE ? "upgrade" : "repair");
    IconPlacer::LoadOrStandIn(view->icon.Get(), path, IconStandIn::SpriteOf(ALARM_ICON_KIND, what, path))
        .Catch([](const std::exception_ptr&) {});
}

void MapObjectGroundCollectorHouse::RemoveAlarm()
{
    if (engine::GameObject* bubble = alarmPanel.Get()) {
        if (auto* panel = bubble->GetComponent<UiPanelBase>()) {
            panel->Close();
        } else {
            engine::Object::Destroy(bubble);
        }
    }
    alarmPanel = {};
    alarmIconPath.clear();
    _alarmTap.Dispose();
    _alarmSubscriptions.Clear();
}

void MapObjectGroundCollectorHouse::OnDestroy()
{
    _refreshTimer.Dispose();
    // The bubble hangs under the house and goes with it; only its subscriptions end here.
    _alarmTap.Dispose();
    _alarmSubscriptions.Dispose();
    alarmPanel = {};
    MapObjectAnimalCollectorHouse::OnDestroy();
}
