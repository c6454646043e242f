/*
 * Shows a storage's fill level beside the HUD for a short time when items of its type drop. The
 * start of a drop opens the panel with the current count, and its finish raises RealValue, which
 * starts a tween that moves Current, and each change of Current redraws the bar and text.
 * RealValue is thus the target and Current the number on show. Update hides the panel when its
 * timer runs out.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedHudSideView.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMapObjectStorage.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>

namespace {

constexpr int SIDE_VIEW_HOME_AREA = 1;

void ShowSideViewNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// A capacity of 0 stands for no storage found, and DrawCount then leaves the limit out of the
// text.
int StorageCapacityOf(const SiloAndShedHudSideView& view)
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr) {
        return 0;
    }
    std::shared_ptr<UserMapObjectStorage> storage;
    if (view.IsSilo()) {
        storage = maps->Silo();
    } else if (view.IsShed()) {
        storage = maps->Shed();
    } else if (view.IsFish()) {
        storage = maps->FishStorage();
    }
    return storage != nullptr ? storage->Capacity() : 0;
}

} // namespace

void SiloAndShedHudSideView::Awake() { BindLayout(); }

// Once, on waking or at Init, whichever comes first: the HUD sets hidden views up.
void SiloAndShedHudSideView::BindLayout()
{
    // A second pass would subscribe again and handle each change twice.
    if (_bound) {
        return;
    }
    _bound = true;
    const engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = TrainLayout::Node(root, "slider")) {
        slider = node->GetComponent<engine::Slider>() != nullptr ? node->GetComponent<engine::Slider>() : HudContent::AddDisplaySlider(node);
    }
    countTxt = TrainLayout::Text(root, "countTxt");
    fishTopNormal = TrainLayout::Node(root, "fishTopNormal");
    fishTopZh = TrainLayout::Node(root, "fishTopZh");
    siloShedBarNormal = TrainLayout::Node(root, "siloShedBarNormal");
    siloShedBarZh = TrainLayout::Node(root, "siloShedBarZh");
    // Subscribed after the nodes are found, as DrawCount writes to slider and countTxt.
    _subscriptions.Add(Current.Subscribe([this](const int& current) { DrawCount(current); }));
    _subscriptions.Add(RealValue.SubscribeSkipFirst([this](const int& value) {
        // ShowPanel sets RealValue to what is already on show, and this check keeps that from
        // starting a tween.
        if (value != Current.Value()) {
            CountTo(value);
        }
    }));
}

void SiloAndShedHudSideView::Init(const std::string& itemType)
{
    BindLayout();
    DisplayItemType = itemType;
    const bool zh = GameLocalization::IsLocaleZH();
    if (IsFish()) {
        ShowSideViewNode(fishTopZh, zh);
        ShowSideViewNode(fishTopNormal, !zh);
    } else {
        ShowSideViewNode(siloShedBarZh, zh);
        ShowSideViewNode(siloShedBarNormal, !zh);
    }
    // The earlier drop handlers go first; otherwise a second Init would add each finished drop
    // twice.
    _drops.Clear();
    if (Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    UserItems& items = *Game::User->Items;
    _drops.Add(items.OnDropStartEvent.Subscribe([this](const ItemCount& itemCount) { ShowPanel(itemCount); }));
    _drops.Add(items.OnDropFinishEvent.Subscribe([this](const ItemCount& itemCount) { Drop(itemCount); }));
}

void SiloAndShedHudSideView::AddToBlock(engine::GameObject& object) { blockObjects.emplace_back(&object); }

// Accepts items of this view's type only, and only while no other object in blockObjects is
// active. The view skips itself in that list, so being open does not block it.
bool SiloAndShedHudSideView::Validate(const ItemCount& itemCount) const
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (item == nullptr || item->Type != DisplayItemType) {
        return false;
    }
    for (const engine::Handle<engine::GameObject>& other : blockObjects) {
        if (other && other.Get() != &GetGameObject() && other->ActiveInHierarchy()) {
            return false;
        }
    }
    return true;
}

void SiloAndShedHudSideView::ShowPanel(const ItemCount& itemCount)
{
    if (!Validate(itemCount)) {
        return;
    }
    // The capacity and the bar's maximum are set before Current, because DrawCount uses both when
    // Current notifies.
    MaxCapacity = StorageCapacityOf(*this);
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(MaxCapacity));
    }
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // A tween still running from an earlier drop would overwrite the fresh count.
    updateCurrentValueTween.Kill();
    // Notifies even when the count is unchanged, so that a new capacity still reaches the text.
    Current.SetValueAndForceNotify(items != nullptr ? items->GetItemsByTypeCount(DisplayItemType, false, SIDE_VIEW_HOME_AREA) : 0);
    RealValue.SetValue(Current.Value());
    // Only this line starts the timer, so a finished drop does not prolong the display.
    currentTimer = CLOSE_TIMER_TIME;
    GetGameObject().SetActive(true);
}

void SiloAndShedHudSideView::Drop(const ItemCount& itemCount)
{
    if (Validate(itemCount)) {
        RealValue.SetValue(RealValue.Value() + itemCount.Count);
    }
}

void SiloAndShedHudSideView::DrawCount(int current)
{
    if (engine::Slider* bar = slider.Get()) {
        bar->SetValue(static_cast<float>(current));
    }
    if (engine::Text* text = countTxt.Get()) {
        // A count of 7 reads "7/50" with a capacity of 50 and just "7" with none.
        text->SetText(MaxCapacity < 1 ? std::to_string(current) : std::to_string(current) + "/" + std::to_string(MaxCapacity));
    }
}

// Starts from the number on show, so a drop that arrives in mid-count carries on smoothly: at 12
// on the way to 13, 2 more items make it count from 12 to 15.
void SiloAndShedHudSideView::CountTo(int value)
{
    updateCurrentValueTween.Kill();
    const float from = static_cast<float>(Current.Value());
    // The tween keeps its own unrounded value, shared by both callbacks, while Current gets whole
    // numbers: a step of 11.6 shows as 12.
    auto shown = std::make_shared<float>(from);
    updateCurrentValueTween = engine::Tween::To([shown] { return *shown; },
        [this, shown](float step) {
            *shown = step;
            Current.SetValue(static_cast<int>(std::lround(step)));
        },
        static_cast<float>(value), CHANGE_ITEMS_TIME)
                                  .SetEase(engine::Ease::InOutCubic)
                                  .SetLink(LifeToken());
}

// A timer at 0 or below means nothing is pending, so the panel is hidden once, in the frame where
// the time runs out.
void SiloAndShedHudSideView::Update()
{
    if (currentTimer <= 0) {
        return;
    }
    currentTimer -= engine::Time::DeltaTime();
    if (currentTimer <= 0) {
        GetGameObject().SetActive(false);
    }
}

// The drop handlers capture this but sit on the user's items, which the view does not own, so they
// are removed along with it.
void SiloAndShedHudSideView::OnDestroy()
{
    _drops.Clear();
    _subscriptions.Clear();
    updateCurrentValueTween.Kill();
}
