/*
 * Runs the house from a one-second timer: OnTimer picks the clip and, except at level 1, has
 * CheckUpgrade refresh _canUpgrade. The alarm component and OnClick read that stored flag instead
 * of counting items themselves, so they can trail the stock by about a tick. OnClick narrows down
 * step by step, from owner to player level to story island, before it opens a repair, upgrade or
 * boost view. The timer and the alarm reach the house through a handle, and OnDestroy ends the
 * timer.
 */
#include "Map/MapObjects/MapObjectSpeedupHouse.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* SPEEDUP_HOUSE_WINDOWS_TAG = "MapObjectSpeedupHouse";

bool IsStoryIslandProduction(const std::string& modelId)
{
    return modelId == "PumpHouse" || modelId == "Tresher" || modelId == "Vagon";
}

} // namespace

::UserMapObjectSpeedUpHouse* MapObjectSpeedupHouse::UserMapObjectSpeedUpHouse() const
{
    return dynamic_cast<::UserMapObjectSpeedUpHouse*>(UserMapObject.get());
}

// Gives 0 without a model or level, which matches neither the ruin test (1) nor the tests for a
// higher level.
int MapObjectSpeedupHouse::LevelId() const
{
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

bool MapObjectSpeedupHouse::IsOwnerCurrent() const { return MapObjectFeatures::IsOwnerCurrent(*this); }

void MapObjectSpeedupHouse::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    engine::Handle<MapObjectSpeedupHouse> self(this);
    // The component keeps this check and may ask it later, so the handle makes a destroyed house
    // answer false.
    AddMapComponent<MapObjectAlarmBaseComponent>().Init(std::nullopt, [self] {
        const MapObjectSpeedupHouse* house = self.Get();
        return house != nullptr && house->CheckAlarm();
    });
    _timer = engine::FrameStreams::Interval(1.0f, [self] {
        if (MapObjectSpeedupHouse* house = self.Get()) {
            house->OnTimer();
        }
    });
}

// Locked means level 1 or below, with an island that gives this house and is neither passed nor
// running its completion timer. A house that no island gives is therefore available from the
// start.
bool MapObjectSpeedupHouse::FirstLevelCheck() const
{
    if (UserMapObject == nullptr || LevelId() > 1) {
        return false;
    }
    // An island whose completion timer runs has given the house already, as the model counts it.
    const auto island = MapObjectFeatures::Instance().IslandWhereCanGet(*UserMapObject);
    return island.has_value() && !island->IsPassed && !island->IsCompleteTimerTick;
}

bool MapObjectSpeedupHouse::CheckAlarm() const { return IsOwnerCurrent() && !FirstLevelCheck() && _canUpgrade; }

void MapObjectSpeedupHouse::CheckUpgrade()
{
    // Leaving here keeps the old flag; CheckAlarm and OnClick test owner and island again before
    // they read it.
    if (UserMapObject == nullptr || Disposed || !IsOwnerCurrent() || FirstLevelCheck()) {
        return;
    }
    const auto next = UserMapObject->NextLevel();
    // The empty list needs its own test, since all_of is true for an empty range and would report
    // a free upgrade.
    if (next == nullptr || !next->BuildItems.has_value() || next->BuildItems->empty()) {
        _canUpgrade = false;
        return;
    }
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const int area = UserMapObject->UserMap != nullptr ? UserMapObject->UserMap->Area().Id : 0;
    // Every item must be covered in the area of the house's map: needs of 5 and 3 against a stock
    // of 5 and 2 give false.
    _canUpgrade = items != nullptr && std::ranges::all_of(*next->BuildItems, [items, area](const ItemCount& need) {
        return items->GetCount(need.ItemId, false, area) >= need.Count;
    });
}

void MapObjectSpeedupHouse::OnTimer()
{
    const ::UserMapObjectSpeedUpHouse* model = UserMapObjectSpeedUpHouse();
    const bool firstLevel = LevelId() == 1;
    std::string animation = "st_0";
    if (!firstLevel) {
        animation = model != nullptr && model->IsFull() ? "full" : "work";
        CheckUpgrade();
    }
    AbstractAnimationController* controller = AnimationController.Get();
    // Playing only on a change keeps the running clip from starting over at each tick.
    if (controller != nullptr && controller->CurrentPlayingAnimation() != animation) {
        controller->Play(animation, !firstLevel);
    }
}

void MapObjectSpeedupHouse::UpdateAfterContent()
{
    if (Disposed || UserMapObject == nullptr) {
        return;
    }
    SetIsRotated(UserMapObject->IsRotated);
    AbstractAnimationController* controller = AnimationController.Get();
    const bool ruin = !UserMapObject->IsUnderConstruction() && LevelId() == 1;
    // A ruin that is not being built gets its state clip, so state 2 plays "st_2"; -1 stands for
    // no such clip and skips the block.
    const int state = ruin ? GetNeedAnimationState(1) : -1;
    if (state >= 0) {
        // The enabled state is saved and put back around Play, so showing the clip leaves the
        // controller switched on or off as it was.
        const bool enabled = controller->Enabled();
        controller->Play("st_" + std::to_string(state), true);
        controller->SetEnabled(enabled);
    }
    SetupPanels();
    for (MapObjectAbstractComponent* component : GetAllMapComponents()) {
        component->UpdateAfterContent();
    }
}

void MapObjectSpeedupHouse::OnClick()
{
    if (!IsOwnerCurrent()) {
        return;
    }
    MapObject::OnClick();
    // The conditional yields a temporary string, which the reference keeps alive until the method
    // ends.
    const std::string& modelId = UserMapObject->Entity != nullptr ? UserMapObject->Entity->ModelId : std::string();
    // Comes before the island test, so a player below the story islands' level sees the level
    // window, such as "NeedLevelWindow.OfVagon", and not the story map.
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_STORY_ISLANDS)
        && IsStoryIslandProduction(modelId)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.Of" + modelId);
        return;
    }
    if (!IsAvailable()) {
        OnUnavailableClick();
        return;
    }
    if (LevelId() == 1 && UserMapObject->CanUpgrade(true)) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Repair");
    } else if (_canUpgrade) {
        MapObjectWindows::Instance().OpenBoostUpgradeScreen(*this);
    } else {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Boost");
    }
}

void MapObjectSpeedupHouse::OnUnavailableClick() const
{
    const bool storyMapTutor = MapObjectFeatures::Instance().TutorsHasStoryMap();
    const auto island = MapObjectFeatures::Instance().IslandWhereCanGet(*UserMapObject);
    const std::string story = island.has_value() ? island->Story : std::string();
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise(SPEEDUP_HOUSE_WINDOWS_TAG, false)
                                                      : engine::Promise<void>::Resolved();
    // Captures plain values and not the house, which may be gone by the time the screens have
    // closed. Without a window controller the promise is already resolved, so the story map still
    // follows.
    closed.Then([storyMapTutor, story] {
        MapObjectWindows& open = MapObjectWindows::Instance();
        if (storyMapTutor) {
            open.ShowStoryMap(std::nullopt, false);
            return;
        }
        open.ShowStoryMap(story, true);
        open.Open("StoryNotAvailableDialogWindow.Of");
    });
}

void MapObjectSpeedupHouse::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr || UserMapObject == nullptr || UserMapObject->Entity == nullptr) {
        return;
    }
    if (IsStoryIslandProduction(UserMapObject->Entity->ModelId)) {
        sound->PlaySoundBuildingsClick();
    } else {
        sound->PlaySoundClick();
    }
}

void MapObjectSpeedupHouse::OnDestroy()
{
    // Stopped before the base teardown, so that no tick works on a house being taken apart.
    _timer.Dispose();
    MapObject::OnDestroy();
}
