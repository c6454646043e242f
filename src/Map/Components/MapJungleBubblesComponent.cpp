/*
 * Opens bubbles with an energy count over the jungle objects around a tapped one and closes them
 * when the player turns to something else. A tap either opens a new set, by a wave over the tiles,
 * or goes to the bubble already on that object. Clicking an inactive bubble makes it active;
 * clicking the active one starts the clearing and passes the active state to the nearest
 * neighbour. Bubbles pairs each bubble with its object, oldestBubbles orders them by last use, and
 * OnCloseBubble takes a closed bubble out of both.
 */
#include "Map/Components/MapJungleBubblesComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/PathFinder.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapStoryObject.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

const Settings& GatherSettings()
{
    // Static, so that the returned reference stays valid when there are no game settings.
    static const Settings defaults;
    const Settings* settings = Game::Settings();
    return settings != nullptr ? *settings : defaults;
}

// The player's figure has a command for it already.
bool IsPlayerTarget(const MapBase& map, const MapObject& mapObject)
{
    const MapObjectPersComponent* player = map.PlayerComponent();
    const BaseCommandController* commands = player != nullptr ? player->CommandController() : nullptr;
    return commands != nullptr && commands->HasTargetInCommands(&mapObject);
}

std::optional<ItemCount> GatherEnergy(int count)
{
    // Without static data there is no energy item, and the bubble is then given no count.
    const std::shared_ptr<Item> energy = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy() : nullptr;
    if (energy == nullptr) {
        return std::nullopt;
    }
    return ItemCount(energy, count);
}

} // namespace

void MapJungleBubblesComponent::Create()
{
    if (Map->Editor != nullptr) {
        _editorUpdated = Map->Editor->OnUpdated.Subscribe([this] { KillBubbles(); });
    }
    if (IsoBaseTouchController* touch = Map->TouchController.Get()) {
        _objectUp = touch->OnObjectUpEvent.Subscribe([this](IsoObject* isoObject) { OnObjectUp(isoObject); });
    }
    if (WindowsController* windows = Game::Windows()) {
        _currentScreen = windows->CurrentScreen.Subscribe([this](const auto&) { KillBubbles(); });
    }
    // The clouds and the cut scenes come with later components.
    Utils::NextFrame().Then(_alive.Wrap([this] { SubscribeLater(); }));
}

void MapJungleBubblesComponent::Destroy()
{
    _cloudsOpened.Dispose();
    _cutScene.Dispose();
    // Done before the base teardown, while the close callbacks can still take the bubbles out of
    // the lists.
    KillBubbles();
    _editorUpdated.Dispose();
    _objectUp.Dispose();
    _currentScreen.Dispose();
    MapAbstractComponent::Destroy();
}

// Answers false when the tap closed bubbles and true when there was nothing to close.
bool MapJungleBubblesComponent::onTileUp(IsoCell)
{
    if (Bubbles.empty()) {
        return true;
    }
    KillBubbles();
    return false;
}

void MapJungleBubblesComponent::OnClickMapObject(MapObject& mapObject)
{
    // A tap on an object that has a bubble counts as a click on that bubble, so the first tap on
    // an object opens its bubble as active and a second one starts the clearing.
    if (BubbleItemCount* open = GetBubbleItemCountByMapObject(mapObject)) {
        OnClickBubble(open);
        return;
    }
    // The old set goes first, since OfferCell counts the open bubbles against its limit.
    KillBubbles();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
    OpenAround(mapObject);
}

bool MapJungleBubblesComponent::AddPanelToObject(MapObject& mapObject, bool isActive)
{
    const auto* story = dynamic_cast<const MapObjectStory*>(&mapObject);
    const UserMapStoryObject* record = story != nullptr ? story->StoryObject() : nullptr;
    // The record is tested first because the energy test reads it. An object the player's figure
    // already has a command for is refused, so it is not offered again while that command stands.
    if (record == nullptr || !mapObject.IsShowed() || record->EnergyCount() <= 0 || !MapObjectUnderCloudComponent::IsAvailableFor(mapObject)
        || !mapObject.IsTouchAvailable() || IsPlayerTarget(*Map, mapObject)
        || mapObject.GetMapComponent<StoryObjectJungleComponent>() == nullptr) {
        return false;
    }
    BubbleItemCount* bubble = GetBubbleItemCountByMapObject(mapObject);
    // Counts are set only on a new bubble; an existing one just gets the new active state.
    if (bubble == nullptr) {
        bubble = SpawnBubble(mapObject);
        if (bubble == nullptr) {
            return false;
        }
        const int left = record->GetClickCountLeft();
        const int realLeft = record->GetRealClickCountLeft();
        bubble->SetItemCount(GatherEnergy(left));
        // The crossed count is given only when the two numbers differ: with 2 clicks left and 3
        // real ones the bubble gets 2 and a crossed 3.
        bubble->SetCrossedCount(realLeft != left ? GatherEnergy(realLeft) : std::nullopt);
    }
    bubble->SetIsActiveBubble(isActive);
    return true;
}

void MapJungleBubblesComponent::OnClickBubble(BubbleItemCount* bubble)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    const auto entry = Find(bubble);
    // Find gives the end for null too, so past this point the pointer is known to be a listed,
    // living bubble.
    if (entry == Bubbles.end()) {
        return;
    }
    if (!bubble->IsActiveBubble()) {
        SetActiveBubble(bubble);
        // The bubble just activated is last in the order, so with a limit of at least 1 it is not
        // among those closed.
        HideOldestBubbles();
        return;
    }
    const engine::Handle<MapObject> object = entry->Object;
    // Looked up before the clearing starts, because closing the clicked bubble removes the entry
    // from which the distance is measured.
    const engine::Handle<BubbleItemCount> next = FindNearestBubble(bubble);
    if (MapObject* clearing = object.Get()) {
        if (auto* jungle = clearing->GetMapComponent<StoryObjectJungleComponent>()) {
            jungle->StartCrashJungle();
        } else {
            clearing->OnClick();
        }
    }
    // Starting the clearing may already have closed this bubble. Find only compares the address
    // with those of living bubbles, so it can be asked about one that is gone.
    if (bubble != nullptr && Find(bubble) != Bubbles.end()) {
        bubble->Close();
    }
    if (BubbleItemCount* nearest = next.Get(); nearest != nullptr && Find(nearest) != Bubbles.end()) {
        SetActiveBubble(nearest);
    }
}

void MapJungleBubblesComponent::OnCloseBubble(BubbleItemCount* bubble)
{
    const auto entry = Find(bubble);
    if (entry == Bubbles.end()) {
        return;
    }
    // Copied before the erase, which invalidates entry, because the second list still has to be
    // searched for it.
    const engine::Handle<BubbleItemCount> closed = entry->Bubble;
    Bubbles.erase(entry);
    std::erase(oldestBubbles, closed);
}

// Makes this bubble the one active one and moves it to the back of the order: A, B, C becomes B,
// C, A when A is activated. A bubble that is not listed leaves the order alone, but the listed
// ones still turn inactive.
void MapJungleBubblesComponent::SetActiveBubble(BubbleItemCount* bubble)
{
    for (const GatherBubble& open : Bubbles) {
        if (BubbleItemCount* panel = open.Bubble.Get()) {
            panel->SetIsActiveBubble(panel == bubble);
        }
    }
    const auto entry = Find(bubble);
    if (entry == Bubbles.end()) {
        return;
    }
    const engine::Handle<BubbleItemCount> active = entry->Bubble;
    std::erase(oldestBubbles, active);
    oldestBubbles.push_back(active);
}

BubbleItemCount* MapJungleBubblesComponent::FindNearestBubble(BubbleItemCount* bubble) const
{
    const auto entry = Find(bubble);
    const MapObject* from = entry != Bubbles.end() ? entry->Object.Get() : nullptr;
    if (from == nullptr) {
        return nullptr;
    }
    BubbleItemCount* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const GatherBubble& open : Bubbles) {
        BubbleItemCount* panel = open.Bubble.Get();
        const MapObject* object = open.Object.Get();
        if (panel == nullptr || panel == bubble || object == nullptr) {
            continue;
        }
        const double distance = IsoGrid::Distance(object->Position(), from->Position());
        // Strictly less, so of two equally near bubbles the one earlier in Bubbles wins.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = panel;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void MapJungleBubblesComponent::HideOldestBubbles()
{
    // A negative setting would become a huge unsigned number and switch the trimming off, so it is
    // raised to 0.
    const auto keep = static_cast<std::size_t>(std::max(0, GatherSettings().STORY_MAX_CRASH_WHEELS_ON_CLICK));
    if (Bubbles.size() <= keep) {
        return;
    }
    // With a limit of 3 and five bubbles in the order, the two at the front, opened or activated
    // longest ago, are closed.
    while (oldestBubbles.size() > keep) {
        // Out of the order first: a bubble already closing would not take itself out.
        const engine::Handle<BubbleItemCount> oldest = oldestBubbles.front();
        oldestBubbles.erase(oldestBubbles.begin());
        if (BubbleItemCount* panel = oldest.Get()) {
            panel->Close();
        }
        Forget(oldest);
    }
}

void MapJungleBubblesComponent::CheckOldestBubbles()
{
    // Walks backwards. After an erase the iterator stands on the following element, already
    // checked, and the next step back lands on the one before the gap: in A, dead, C the erase
    // leaves it on C, then it moves to A.
    for (auto it = oldestBubbles.end(); it != oldestBubbles.begin();) {
        --it;
        if (!it->IsAlive()) {
            it = oldestBubbles.erase(it);
        }
    }
}

void MapJungleBubblesComponent::KillBubbles()
{
    bool removedDirectly = false;
    // A copy is walked because Close can call OnCloseBubble, which erases from Bubbles.
    const std::vector<GatherBubble> open = Bubbles;
    for (const GatherBubble& entry : open) {
        if (BubbleItemCount* panel = entry.Bubble.Get()) {
            panel->Close();
        } else {
            // A bubble that died without closing may still have its handle in oldestBubbles, which
            // Forget does not touch, so the order is swept after the loop.
            removedDirectly = true;
        }
        // A bubble that was closing already has been forgotten; one that closes
        // without telling is forgotten here, so no stale entry blocks a new one.
        Forget(entry.Bubble);
    }
    if (removedDirectly) {
        CheckOldestBubbles();
    }
}

void MapJungleBubblesComponent::KillBubble(const MapObject& mapObject)
{
    if (BubbleItemCount* bubble = GetBubbleItemCountByMapObject(mapObject)) {
        // The lists are not changed here; that is left to the close callback.
        bubble->Close();
    }
}

BubbleItemCount* MapJungleBubblesComponent::GetBubbleItemCountByMapObject(const MapObject& mapObject) const
{
    for (const GatherBubble& open : Bubbles) {
        if (open.Object.Get() == &mapObject) {
            // Null when the entry has outlived its bubble, which callers read as no bubble.
            return open.Bubble.Get();
        }
    }
    return nullptr;
}

void MapJungleBubblesComponent::SubscribeLater()
{
    // This runs a frame after Create, and Destroy may have come in between; subscribing then would
    // leave subscriptions that Destroy has already passed by.
    if (IsDisposed) {
        return;
    }
    if (auto* clouds = Map->GetMapComponent<MapCloudsComponent>()) {
        _cloudsOpened = clouds->OnCloudsOpened.Subscribe([this](const std::vector<MapObject*>& opened) { OnCloudsOpened(opened); });
    }
    if (MapBase* current = Game::Map()) {
        _cutScene = current->AddMapComponent<MapDeferredsComponent>().OnStartCutScene.Subscribe([this] { KillBubbles(); });
    }
}

void MapJungleBubblesComponent::OnObjectUp(IsoObject* isoObject)
{
    const auto* mapObject = dynamic_cast<const MapObject*>(isoObject);
    // An available jungle object leaves the bubbles open here, because OnClickMapObject decides
    // about them. Null or an object of another kind closes them.
    if (mapObject == nullptr || mapObject->GetMapComponent<StoryObjectJungleComponent>() == nullptr
        || !MapObjectUnderCloudComponent::IsAvailableFor(*mapObject)) {
        KillBubbles();
    }
}

void MapJungleBubblesComponent::OnCloudsOpened(const std::vector<MapObject*>& objects)
{
    const Settings& settings = GatherSettings();
    // Opened clouds only extend a set that is already open, and a large opening is ignored: with a
    // limit of 10, nine objects go on and ten do not.
    if (Bubbles.empty() || static_cast<int>(objects.size()) >= settings.STORY_MAX_OBJECTS_OPEN_FOR_WHEELS) {
        return;
    }
    for (MapObject* object : objects) {
        // A null object gives a null story and a null record, so it is skipped before it is
        // dereferenced.
        const auto* story = dynamic_cast<const MapObjectStory*>(object);
        const UserMapStoryObject* record = story != nullptr ? story->StoryObject() : nullptr;
        if (record == nullptr || object->GetMapComponent<StoryObjectJungleComponent>() == nullptr
            || GetBubbleItemCountByMapObject(*object) != nullptr || record->GetClickCountLeft() < 1) {
            continue;
        }
        // Tested for each object, as every bubble added counts towards the limit. The new ones are
        // inactive, so the active bubble keeps its state.
        if (static_cast<int>(Bubbles.size()) < settings.STORY_MAX_CRASH_WHEELS) {
            AddPanelToObject(*object, false);
        }
    }
}

void MapJungleBubblesComponent::OpenAround(MapObject& mapObject)
{
    if (Map->TileMatrix == nullptr) {
        return;
    }
    std::vector<const MapObject*> lookedAt;
    const IsoCell centre = mapObject.CenterPosition();
    // The wave starts at the centre, so half the object's width is added to the radius to make up
    // for the tiles it covers itself: radius 3 and width 5 give 3 + 2 = 5.
    const int depth = GatherSettings().STORY_CRASH_WHEELS_RADIUS + mapObject.Width() / 2;
    // Offered ahead of the wave, which gives the tapped object first claim on a bubble under the
    // limit.
    OfferCell(mapObject, centre, lookedAt);
    // OfferCell runs before the ring test, so cells on the ring equal to depth are still offered,
    // although the answer for them is false.
    PathFinder::getWave(centre, [&](IsoCell cell, int ring) { return OfferCell(mapObject, cell, lookedAt) && ring < depth; });
}

// Tries the objects on one cell and answers whether the wave may go on from it: false at the
// bubble limit or where there is no tile. TileMatrix is used untested, since OpenAround has
// already checked it.
bool MapJungleBubblesComponent::OfferCell(MapObject& tapped, IsoCell cell, std::vector<const MapObject*>& lookedAt)
{
    if (static_cast<int>(Bubbles.size()) >= GatherSettings().STORY_MAX_CRASH_WHEELS_ON_CLICK
        || !Map->TileMatrix->IsTileExist(cell)) {
        return false;
    }
    for (IsoObject* isoObject : Map->TileMatrix->GetTileObjects(cell)) {
        auto* story = dynamic_cast<MapObjectStory*>(isoObject);
        // An object can cover several cells; lookedAt has it tried once, whether or not it got a
        // bubble.
        if (story == nullptr || std::ranges::find(lookedAt, story) != lookedAt.end()) {
            continue;
        }
        lookedAt.push_back(story);
        AddPanelToObject(*story, story == &tapped);
    }
    return true;
}

BubbleItemCount* MapJungleBubblesComponent::SpawnBubble(MapObject& mapObject)
{
    auto* bubble = dynamic_cast<BubbleItemCount*>(MapObjectPanels::Instance().SpawnConcretePanel(mapObject, ConcretePanelType::BubbleGather));
    // No panel, or one of another type, leaves both lists unchanged, and AddPanelToObject then
    // reports false.
    if (bubble == nullptr) {
        return nullptr;
    }
    bubble->OnClickBubble.Add(_alive.Wrap([this](BubbleItemCount* clicked) { OnClickBubble(clicked); }));
    bubble->OnCloseBubble.Add(_alive.Wrap([this](BubbleItemCount* closed) { OnCloseBubble(closed); }));
    // The pair ties the bubble to its object for lookups and distances. Adding it at the back of
    // the order too makes a new bubble count as the most recently used.
    Bubbles.push_back({&mapObject, bubble});
    oldestBubbles.emplace_back(bubble);
    return bubble;
}

// Takes the entry out of Bubbles only; oldestBubbles has to be kept in step by the caller.
void MapJungleBubblesComponent::Forget(const engine::Handle<BubbleItemCount>& bubble)
{
    std::erase_if(Bubbles, [&bubble](const GatherBubble& open) { return open.Bubble == bubble; });
}

std::vector<MapJungleBubblesComponent::GatherBubble>::const_iterator MapJungleBubblesComponent::Find(
    const BubbleItemCount* bubble) const
{
    return std::ranges::find_if(Bubbles, [bubble](const GatherBubble& open) {
        // A dead handle also gives null, so without the first test a null argument would match a
        // stale entry.
        return bubble != nullptr && open.Bubble.Get() == bubble;
    });
}
