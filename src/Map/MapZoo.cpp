/*
 * Readies the zoo once the base map has loaded: gathers the aviaries, sorts them by animal type
 * and aims the camera, then starts a repeating pass that keeps their states current. That pass
 * walks the sorted row, so the sort has to come first. Unlocking an aviary reruns the pass at once
 * and opens a window whose end leads to the story map. Work that finishes later holds the zoo
 * through a handle and does nothing once the zoo is gone.
 */
#include "Map/MapZoo.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Map/MapObjects/MapObjectZooEntrance.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Map/MapTouchController.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/FrameStreams.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr int ZOO_MAIN_BOOKMARK = 1;

template <class T>
T* FirstOfKind(const MapBase& map)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<T*>(object)) {
            return found;
        }
    }
    return nullptr;
}

// A destroyed aviary or one without a type counts as 0, so the comparison never dereferences null;
// such entries sort ahead of positive ids.
int AviaryTypeId(const engine::Handle<MapObjectAviary>& aviary)
{
    return aviary && aviary->zooAnimalType != nullptr ? aviary->zooAnimalType->Id : 0;
}

} // namespace

engine::Promise<void> MapZoo::Init(Progress onProgress)
{
    engine::Handle<MapZoo> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        if (MapZoo* zoo = self.Get()) {
            zoo->Init();
            zoo->AddListeners();
        }
    });
}

void MapZoo::Init()
{
    zooAviaries.clear();
    for (MapObject* object : MapObjects()) {
        if (auto* aviary = dynamic_cast<MapObjectAviary*>(object)) {
            zooAviaries.emplace_back(aviary);
        }
    }
    // Stable, so aviaries with equal ids keep the map's order and the row comes out the same for
    // the same map.
    std::stable_sort(zooAviaries.begin(), zooAviaries.end(),
        [](const auto& left, const auto& right) { return AviaryTypeId(left) < AviaryTypeId(right); });
    CorrectCameraPosition();
}

void MapZoo::AddListeners()
{
    // Drops an earlier timer first, so a repeated call doesn't leave two running.
    TimerListener.Dispose();
    engine::Handle<MapZoo> self(this);
    TimerListener = engine::FrameStreams::Interval(TIMER_PERIOD, [self] {
        if (MapZoo* zoo = self.Get()) {
            zoo->OnTimer();
        }
    });
    UpdateAviariesState();
}

// Lets the unlocked aviaries and the first one that isn't unlocked work out their own state, and
// blanks the rest. With five aviaries of which two are unlocked, the third shows its state while
// the fourth and fifth get STATE_NONE.
void MapZoo::UpdateAviariesState()
{
    bool lockedFound = false;
    for (const engine::Handle<MapObjectAviary>& handle : zooAviaries) {
        MapObjectAviary* aviary = handle.Get();
        if (aviary == nullptr) {
            continue;
        }
        if (lockedFound) {
            aviary->UpdateState(MapObjectAviary::STATE_NONE);
            continue;
        }
        // State is read only after the update, so an aviary unlocked since the last pass moves the
        // boundary on within this pass.
        aviary->UpdateState(-1);
        lockedFound = aviary->State != MapObjectAviary::STATE_UNLOCKED;
    }
}

MapObject* MapZoo::RefreshedAviary(int aviaryEntityId) const
{
    for (MapObject* object : GetAllByEntityId(aviaryEntityId)) {
        if (auto* aviary = dynamic_cast<MapObjectAviary*>(object)) {
            aviary->UpdateAnimals();
            return aviary;
        }
    }
    return nullptr;
}

// Starts from the entrance and replaces it with something better where it can: a new or rewarding
// aviary beats the incubator, which beats the entrance. On another player's zoo it stays with the
// entrance. Despite being const, it refreshes the animals of the aviary it picks.
MapObject* MapZoo::CameraTarget() const
{
    MapObject* target = FirstOfKind<MapObjectZooEntrance>(*this);
    const UserData* player = Game::User.get();
    if (!IsHome() || player == nullptr) {
        return target;
    }
    if (player->Settings != nullptr && player->Settings->ProducibleAnimalId() > 0) {
        if (MapObject* incubator = FirstOfKind<MapObjectZooIncubator>(*this)) {
            target = incubator;
        }
    }
    const StaticData* catalogue = Game::Static.get();
    if (catalogue == nullptr) {
        return target;
    }
    if (NEW_ANIMAL_ID < 1) {
        if (catalogue->ZooTypes == nullptr) {
            return target;
        }
        for (const auto& type : catalogue->ZooTypes->getAllAnimalsByBookmarkId(ZOO_MAIN_BOOKMARK)) {
            // Takes the first type whose reward time left is exactly 0 and whose aviary stands on
            // the map. Without expedition data the time isn't checked.
            if (type == nullptr || (player->Expedition != nullptr && player->Expedition->GetDailyRewardTimeLeft(type->Id) != 0)) {
                continue;
            }
            if (MapObject* aviary = RefreshedAviary(type->AviaryEntityId)) {
                return aviary;
            }
        }
        return target;
    }
    const auto animal = catalogue->ZooData != nullptr ? catalogue->ZooData->GetZooAnimalById(NEW_ANIMAL_ID) : nullptr;
    const auto type = animal != nullptr ? animal->ZooType() : nullptr;
    MapObject* aviary = type != nullptr ? RefreshedAviary(type->AviaryEntityId) : nullptr;
    return aviary != nullptr ? aviary : target;
}

void MapZoo::CorrectCameraPosition()
{
    MapObject* target = CameraTarget();
    IsoViewPort* viewPort = ViewPort.Get();
    if (target != nullptr && viewPort != nullptr) {
        // Nobody waits for the move, so the set-up goes on while the camera travels, and a failed
        // move is swallowed here.
        viewPort->MoveTo(target, CAMERA_MOVE_SECONDS, MapTouchController::ZOOM(), {}).Catch([](const std::exception_ptr&) {});
    }
}

void MapZoo::UnlockAviary(MapObjectAviary& aviary)
{
    if (aviary.zooAnimalType == nullptr) {
        return;
    }
    const int typeId = aviary.zooAnimalType->Id;
    if (Game::User != nullptr && Game::User->Expedition != nullptr) {
        Game::User->Expedition->UnlockAviary(typeId);
    }
    // Runs after the unlock call, so the pass can show the next aviary in the row without waiting
    // for the timer.
    UpdateAviariesState();
    // The unlock window shows the aviary's animals; however it closes, the player departs.
    engine::Handle<MapZoo> zoo(this);
    MapObjectWindows::Instance().Open("StoryAviaryWindow.OfUnlock(" + std::to_string(typeId) + ")").Done([zoo] {
        if (zoo) {
            zoo->OnDepart().Done();
        }
    });
}

// The promise is already resolved on return and doesn't wait for the story map. With no animal
// story the map still opens, without an area and without the hand.
engine::Promise<void> MapZoo::OnDepart()
{
    std::optional<std::string> animalStory;
    if (Game::User != nullptr && Game::User->UserStories != nullptr) {
        for (const UserStory* story : Game::User->UserStories->GetEventStoriesToShowInMap()) {
            if (story != nullptr && story->IsAnimalStory()) {
                animalStory = std::to_string(story->AreaId);
                break;
            }
        }
    }
    MapObjectWindows::Instance().ShowStoryMap(animalStory, animalStory.has_value());
    return engine::Promise<void>::Resolved();
}

void MapZoo::SetDefaultMusic()
{
    MapBase::SetDefaultMusic();
    if (SoundManager* sound = Game::Sound.Get()) {
        // Set after the base call, so the zoo's volume is the last one applied.
        sound->SetMusicVolume(MUSIC_VOLUME, MUSIC_FADE_SECONDS);
    }
}

void MapZoo::OnDestroy()
{
    TimerListener.Dispose();
    MapBase::OnDestroy();
}
