/*
 * Keeps a story object's bubble in step with a stack of icons, of which the top one is shown.
 * Icons can be pushed and removed while the bubble is missing or hidden; the stack remembers them,
 * and the top one is drawn when the object becomes available. Create subscribes to the object's
 * availability and to the counts of its needed items, and a count change puts the ready tick on
 * the stack or takes it off. An object that first becomes available after Create also draws the
 * camera to itself. Destroy ends the subscriptions.
 */
#include "Map/Components/MapObjectBuildPanelComponent.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/IMapJungleBubbles.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectBubbleIcon.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/MapLoaderView.h"
#include "UI/StandInLabel.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"

#include <algorithm>
#include <exception>

namespace {

// The tick's green, as the bubble's own mark; the quest's yellow, as its marks elsewhere.
constexpr engine::Color READY_FILL{0.26f, 0.64f, 0.26f, 1};
constexpr engine::Color QUEST_FILL{0.95f, 0.70f, 0.15f, 1};
constexpr std::string_view STORY_ICON_KIND = "story_bubble";

} // namespace

// Puts an icon on top, except that the tick stays above it while the needed items are held: with A
// and the tick on the stack, showing B gives A, B, tick. An icon already on top changes nothing;
// one other than the tick that lies deeper is pushed again, so the stack can hold it twice.
void MapObjectBuildPanelComponent::ShowIcon(const std::string& icon)
{
    if (!iconsStack.empty() && iconsStack.back() == icon) {
        return;
    }
    if (icon == READY_ICON) {
        // The tick is only ever on top, once: losing an item must uncover the story icon.
        std::erase(iconsStack, icon);
        iconsStack.push_back(icon);
        DisplayIcon(icon);
        return;
    }
    // HoldsNeededItems is true for an empty list, so that case is ruled out first; otherwise an
    // object that needs nothing would get the tick.
    if (!NeededItems().empty() && HoldsNeededItems()) {
        std::erase(iconsStack, std::string(READY_ICON));
        iconsStack.push_back(icon);
        iconsStack.emplace_back(READY_ICON);
        DisplayIcon(READY_ICON);
        return;
    }
    iconsStack.push_back(icon);
    DisplayIcon(icon);
}

// Removing the top icon uncovers the one beneath; removing a deeper one takes out its lowest copy
// and leaves the picture alone.
void MapObjectBuildPanelComponent::RemoveIcon(const std::string& icon)
{
    if (!iconsStack.empty() && iconsStack.back() == icon) {
        iconsStack.pop_back();
        DisplayIcon(iconsStack.empty() ? std::nullopt : std::optional<std::string>(iconsStack.back()));
        return;
    }
    const auto found = std::find(iconsStack.begin(), iconsStack.end(), icon);
    if (found == iconsStack.end()) {
        return;
    }
    iconsStack.erase(found);
    if (iconsStack.empty()) {
        DisplayIcon(std::nullopt);
    }
}

void MapObjectBuildPanelComponent::DisplayLastIconIfAny()
{
    if (!iconsStack.empty()) {
        DisplayIcon(iconsStack.back());
    }
}

void MapObjectBuildPanelComponent::DisplayIcon(const std::optional<std::string>& icon)
{
    BubbleIcon* bubble = panel.Get();
    if (bubble == nullptr) {
        return;
    }
    if (!icon || icon->empty()) {
        bubble->SetSprite(std::nullopt, false);
        bubble->GetGameObject().SetActive(false);
        return;
    }
    // A bubble emptied earlier comes back with its next icon, unless its object is hidden.
    if (_available) {
        bubble->GetGameObject().SetActive(true);
    }
    if (engine::Image* image = bubble->Icon()) {
        // A picture without art shows its stand-in; the stack stays.
        IconPlacer::LoadOrStandIn(image, FullIconPath(*icon), StandInFor(*icon))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    bubble->SetIconVisible(true);
    std::string name;
    for (const std::string& shown : iconsStack) {
        name += (name.empty() ? "" : " ") + shown;
    }
    bubble->GetGameObject().SetName(name);
}

engine::Sprite MapObjectBuildPanelComponent::StandInFor(const std::string& icon)
{
    if (icon == READY_ICON) {
        return engine::SpriteStandIn{READY_FILL, StandInLabel::Of("check").Label}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
    }
    if (icon == QUEST_ICON) {
        return engine::SpriteStandIn{QUEST_FILL, "!"}.ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
    }
    return IconStandIn::SpriteOf(STORY_ICON_KIND, "", icon);
}

void MapObjectBuildPanelComponent::OnAvailable(bool isAvailable)
{
    // Stored before anything else because DisplayIcon reads it: an icon arriving while the object
    // is hidden must not switch the bubble back on.
    _available = isAvailable;
    if (!isAvailable) {
        if (BubbleIcon* bubble = panel.Get()) {
            bubble->GetGameObject().SetActive(false);
        }
        return;
    }
    MapBase* map = Map();
    if (auto* jungle = map != nullptr ? map->GetMapComponent<IMapJungleBubbles>() : nullptr) {
        jungle->KillBubbles();
    }
    // A failed spawn leaves the panel empty, so the next time the object becomes available tries
    // again.
    if (!panel) {
        MakePanel();
    }
    if (BubbleIcon* bubble = panel.Get()) {
        bubble->GetGameObject().SetActive(true);
        DisplayLastIconIfAny();
    }
    // The flag is set before the camera is asked for and is not reset here, so a move skipped for
    // the loader or a cut scene is not made up later.
    if (!wasAvailable) {
        wasAvailable = true;
        DrawCameraOnce();
    }
}

// While a gather bubble is open for this object, its own bubble hides and returns when that one
// closes. Dropping the earlier subscription first keeps repeated taps from stacking up returns.
bool MapObjectBuildPanelComponent::OnClick()
{
    MapBase* map = Map();
    auto* jungle = map != nullptr ? map->GetMapComponent<IMapJungleBubbles>() : nullptr;
    BubbleItemCount* gather = jungle != nullptr ? jungle->GetBubbleItemCountByMapObject(*MapObject) : nullptr;
    if (gather != nullptr) {
        _jungleClose.Dispose();
        _jungleClose = gather->OnCloseBubble.Subscribe(_alive.Wrap([this](BubbleItemCount*) {
            _jungleClose.Dispose();
            if (!IsDestroyed()) {
                OnAvailable(true);
            }
        }));
        OnAvailable(false);
    }
    return true;
}

void MapObjectBuildPanelComponent::Create()
{
    auto* cloud = MapObject->GetMapComponent<MapObjectUnderCloudComponent>();
    if (sub) {
        sub->Dispose();
        sub.reset();
    }
    if (cloud != nullptr) {
        sub = ObservableUtils::OnMapObjectAvailableUnavailable(
            *MapObject, _alive.Wrap([this](bool shown) { OnAvailable(shown); }));
    }
    FollowNeededItems();
    // Without a cloud component the object is available from the start. With one, an object that
    // is already visible takes its current state here, and marking it as seen beforehand keeps the
    // camera still; a fully transparent one waits for the subscription, and its first appearance
    // draws the camera.
    if (cloud == nullptr) {
        wasAvailable = true;
        OnAvailable(true);
    } else if (MapObject->Alpha() > 0.0f) {
        wasAvailable = true;
        OnAvailable(cloud->IsAvailable.Value());
    }
    MapObjectAbstractComponent::Create();
}

void MapObjectBuildPanelComponent::Destroy()
{
    // The bubble is emptied and hidden here, not destroyed, and the icon stack is left as it was.
    DisplayIcon(std::nullopt);
    if (sub) {
        sub->Dispose();
        sub.reset();
    }
    // The item counts outlive the component: their followers must end with it.
    _itemsSubscriptions.Clear();
    _jungleClose.Dispose();
    MapObjectAbstractComponent::Destroy();
}

std::vector<ItemCount> MapObjectBuildPanelComponent::NeededItems() const
{
    const auto* story = dynamic_cast<const MapObjectStory*>(MapObject);
    const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
    return entity != nullptr ? entity->InItems() : std::vector<ItemCount>();
}

bool MapObjectBuildPanelComponent::HoldsNeededItems() const
{
    const std::vector<ItemCount> needed = NeededItems();
    return std::all_of(needed.begin(), needed.end(), [](const ItemCount& item) { return item.EnoughInUser(); });
}

void MapObjectBuildPanelComponent::FollowNeededItems()
{
    // Clearing first lets Create run again without following a count twice.
    _itemsSubscriptions.Clear();
    for (const ItemCount& needed : NeededItems()) {
        const std::shared_ptr<Item> item = needed.GetItem();
        std::shared_ptr<engine::ReactiveProperty<int>> count = item != nullptr ? item->UserReactive() : nullptr;
        if (count != nullptr) {
            // The new count is ignored because the tick depends on all needs together: with 3 of
            // one item and 2 of another needed, reaching 3 of the first is not enough while only 1
            // of the second is held.
            _itemsSubscriptions.Add(count->Subscribe(_alive.Wrap([this](int) { OnNeededItemsChanged(); })));
        }
    }
}

void MapObjectBuildPanelComponent::OnNeededItemsChanged()
{
    if (HoldsNeededItems()) {
        ShowIcon(READY_ICON);
    } else {
        RemoveIcon(READY_ICON);
    }
}

void MapObjectBuildPanelComponent::MakePanel()
{
    if (BubbleIcon* bubble = MapObjectBubbleIcon::Spawn(*MapObject)) {
        panel = bubble;
    }
}

void MapObjectBuildPanelComponent::DrawCameraOnce()
{
    const ::MapLoaderView* loader = Game::MapLoaderView();
    const MapBase* map = Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    if ((loader != nullptr && loader->IsActive()) || (deferreds != nullptr && deferreds->IsCutScene())) {
        return;
    }
    WindowsController* windows = Game::Windows();
    engine::Promise<void> noWindows = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    // The windows may close long after this call, so the object is checked again before the camera
    // moves.
    noWindows.Done(_alive.Wrap([this] {
        if (!IsDestroyed()) {
            MoveCamera();
        }
    }));
}

void MapObjectBuildPanelComponent::MoveCamera()
{
    MapBase* map = Map();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (viewPort == nullptr) {
        return;
    }
    // Taken only once a view port is known, since the end of its move is what releases the lock.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(CAMERA_LOCK);
    }
    // The lock is the input's, not the component's: it goes when the move ends, whatever became of the object.
    viewPort->ZoomAndMoveTo(MapObject, {}, CAMERA_TIME)
        .Finally([] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(CAMERA_LOCK);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}
