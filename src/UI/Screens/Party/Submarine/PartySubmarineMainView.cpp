/*
 * Runs the lobby view in which the player upgrades the submarine's elements and starts a dive.
 * Init wires the buttons, draws one item per catalogue element and subscribes to item, user and
 * element changes, which then refresh the fuel count, the alarm and the items. The index of the
 * open upgrade, -1 when the panel is closed, decides what the shared upgrade/back button does,
 * whether the dive button shows and whether the alarm may light. Opening and closing the panel
 * don't refresh the alarm themselves, so the click handlers do it afterwards. The submarine is
 * read through the window each time it is needed, and a missing one leaves the view idle.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/PartySubmarineWindowLayout.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

// Expects to run once per view, since each call adds further click and change subscriptions. The
// window pointer is stored first because the drawing and listener steps below all reach the
// submarine through it.
void PartySubmarineMainView::Init(PartySubmarineWindow& win)
{
    _win = &win;
    if (startButton != nullptr) {
        startButton->SetText(Game::Localize("dive"));
        _clicks.Add(startButton->onClick().Subscribe([this](const engine::Unit&) { _win->OnStartClick(); }));
    }
    UpdateStartButton();
    if (openUpgradeButton != nullptr) {
        openUpgradeButton->SetText(Game::Localize("upgrade"));
        _clicks.Add(openUpgradeButton->onClick().Subscribe([this](const engine::Unit&) { OnOpenUpgradeClick(); }));
    }
    // Also sets whether the upgrade button is enabled, once the items it depends on exist.
    DrawUpgrades();
    if (upgradePanel != nullptr) {
        upgradePanel->Init(win);
    }
    if (submarine != nullptr) {
        submarine->LoadSkeleton(win.SubmarineSkeletonData, "default", "idle");
        submarine->Init(win.Submarine());
    }
    AddListeners();
    CheckUpgradeAlarm();
    if (devButton != nullptr) {
        engine::Object::Destroy(devButton);
        // Cleared so that no later code reaches the destroyed object.
        devButton = nullptr;
    }
}

void PartySubmarineMainView::AddListeners()
{
    // Item changes can affect both the fuel check and which upgrades are affordable, so both are
    // refreshed; the user's own update refreshes only the alarm.
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _listeners.Add(Game::User->Items->Updated.Subscribe([this] {
            UpdateStartButton();
            CheckUpgradeAlarm();
        }));
    }
    if (Game::User != nullptr) {
        _listeners.Add(Game::User->Updated.Subscribe([this] { CheckUpgradeAlarm(); }));
    }
    if (UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr) {
        _listeners.Add(boat->OnElementUpgrade.Subscribe([this] { OnElementUpgrade(); }));
    }
}

// Drops the data subscriptions only. The buttons keep working, but the view no longer redraws when
// items, the user or an element change.
void PartySubmarineMainView::RemoveListeners() { _listeners.Clear(); }

// Item 0 reuses an upgrade item already standing in the panel, if there is one; the others are
// instantiated from the template. Returns null when there is no panel, or when an item is needed
// and there is no template.
PartySubmarineUpgradeItem* PartySubmarineMainView::MakeUpgradeItem(int i)
{
    if (upgradesPanel == nullptr) {
        return nullptr;
    }
    if (i == 0) {
        for (engine::GameObject* child : upgradesPanel->Children()) {
            if (auto* first = child->GetComponent<PartySubmarineUpgradeItem>()) {
                return first;
            }
        }
    }
    return upgradeItemTemplate ? upgradeItemTemplate->Instantiate(upgradesPanel).GetComponent<PartySubmarineUpgradeItem>() : nullptr;
}

// Rebuilds the item list from the catalogue. Without a submarine, catalogue or panel the list
// stays empty, and the other methods then have nothing to open.
void PartySubmarineMainView::DrawUpgrades()
{
    _upgrades.clear();
    UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr;
    const auto catalogue = boat != nullptr ? boat->Static() : nullptr;
    if (catalogue == nullptr || upgradesPanel == nullptr) {
        return;
    }
    for (const auto& element : catalogue->Elements) {
        // The index counts the items made so far, not the catalogue position, so it always matches
        // the place in _upgrades. With elements A, null, C the items are A at 0 and C at 1, and a
        // tap on C passes 1.
        const int i = static_cast<int>(_upgrades.size());
        PartySubmarineUpgradeItem* item = element != nullptr ? MakeUpgradeItem(i) : nullptr;
        if (item == nullptr) {
            continue;
        }
        item->Init(boat->GetUpgradeElementLevel(element->Id), i);
        if (item->button != nullptr) {
            _clicks.Add(item->button->onClick().Subscribe([this, i](const engine::Unit&) { OnUpgradeItemClick(i); }));
        }
        _upgrades.push_back(item);
    }
    PartySubmarineWindowLayout::Line(*upgradesPanel, -UPGRADE_ITEMS_STEP, false);
    UpdateUpgradeButton();
}

// The button is enabled while at least one item can still grow. With levels maxed, maxed, not
// maxed it is enabled; when all are maxed, or there are no items, it is disabled.
void PartySubmarineMainView::UpdateUpgradeButton()
{
    if (openUpgradeButton != nullptr) {
        openUpgradeButton->SetButtonEnabled(
            std::any_of(_upgrades.begin(), _upgrades.end(), [](const PartySubmarineUpgradeItem* item) { return !item->IsMaxed(); }));
    }
}

void PartySubmarineMainView::UpdateStartButton()
{
    UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr;
    const auto map = boat != nullptr ? boat->Map() : nullptr;
    const auto catalogue = boat != nullptr ? boat->Static() : nullptr;
    if (startCount == nullptr || map == nullptr) {
        return;
    }
    startCount->SetText(std::to_string(map->FuelNeed));
    // Any missing piece, such as the catalogue or the user's items, counts as not enough fuel.
    // Only the colour of the count follows from this; the dive button itself stays as it is.
    const bool enough = catalogue != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->HaveItems(catalogue->FuelItem.get(), map->FuelNeed, Areas::FARM, false);
    startCount->SetColor(enough ? enoughFuelMaterial : notEnoughFuelMaterial);
}

void PartySubmarineMainView::CheckUpgradeAlarm()
{
    UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr;
    if (upgradeAlarm != nullptr) {
        // The alarm stays dark while the panel is open, even if another element could be upgraded.
        upgradeAlarm->SetActive(_activeUpgrade < 0 && boat != nullptr && boat->CanUpgradeAnyElement() != nullptr);
    }
}

// A tap on the open item closes the panel, and a tap on another one switches to it. With item 1
// open, tapping 1 closes and tapping 2 moves to 2.
void PartySubmarineMainView::OnUpgradeItemClick(int index)
{
    if (index == _activeUpgrade) {
        CloseUpgradePanel();
    } else {
        OpenUpgradePanel(index);
    }
    CheckUpgradeAlarm();
}

// A maxed item or an index out of range is turned away before anything changes, so a panel already
// open stays on its current item.
void PartySubmarineMainView::OpenUpgradePanel(int index)
{
    if (index < 0 || index >= static_cast<int>(_upgrades.size()) || _upgrades[index]->IsMaxed()) {
        return;
    }
    // Still the previous index here. Going from item 0 to item 2, item 0 is deactivated, item 2 is
    // activated below, and only then does _activeUpgrade become 2.
    if (_activeUpgrade >= 0 && _activeUpgrade < static_cast<int>(_upgrades.size())) {
        _upgrades[_activeUpgrade]->Active(false);
    }
    if (upgradePanel != nullptr) {
        upgradePanel->GetGameObject().SetActive(true);
        upgradePanel->Active(_upgrades[index]);
    }
    _upgrades[index]->Active(true);
    if (openUpgradeButton != nullptr) {
        if (engine::Image* icon = openUpgradeButton->Icon()) {
            icon->GetGameObject().SetActive(false);
        }
        openUpgradeButton->SetText(Game::Localize("back"));
    }
    if (startButton != nullptr) {
        startButton->GetGameObject().SetActive(false);
    }
    _activeUpgrade = index;
}

// Undoes what opening did: the active item, the button's icon and text, and the dive button all
// return. The index is reset last because the item to deactivate is found through it.
void PartySubmarineMainView::CloseUpgradePanel()
{
    if (upgradePanel != nullptr) {
        upgradePanel->GetGameObject().SetActive(false);
    }
    if (_activeUpgrade >= 0 && _activeUpgrade < static_cast<int>(_upgrades.size())) {
        _upgrades[_activeUpgrade]->Active(false);
    }
    if (openUpgradeButton != nullptr) {
        if (engine::Image* icon = openUpgradeButton->Icon()) {
            icon->GetGameObject().SetActive(true);
        }
        openUpgradeButton->SetText(Game::Localize("upgrade"));
    }
    if (startButton != nullptr) {
        startButton->GetGameObject().SetActive(true);
    }
    _activeUpgrade = -1;
}

// While the panel is open this button means "back". Otherwise it opens the element that can be
// upgraded now, or, if none can, the first item that isn't maxed.
void PartySubmarineMainView::OnOpenUpgradeClick()
{
    if (_activeUpgrade >= 0) {
        CloseUpgradePanel();
        CheckUpgradeAlarm();
        return;
    }
    UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr;
    const auto affordable = boat != nullptr ? boat->CanUpgradeAnyElement() : nullptr;
    const auto opens = [&affordable](const PartySubmarineUpgradeItem* item) {
        // With an affordable level the item showing that very level is sought, so items earlier in
        // the row are passed over even if they aren't maxed.
        return affordable != nullptr ? item->ElementLevel == affordable : !item->IsMaxed();
    };
    const auto found = std::find_if(_upgrades.begin(), _upgrades.end(), opens);
    if (found != _upgrades.end()) {
        OpenUpgradePanel(static_cast<int>(found - _upgrades.begin()));
    }
    CheckUpgradeAlarm();
}

void PartySubmarineMainView::LockUpgradesButtons(bool enable)
{
    if (upgradesRaycast != nullptr) {
        upgradesRaycast->SetBlocksRaycasts(enable);
    }
}

// Reached through the submarine's upgrade event, after which the figure, the sparkle and the items
// catch up with the new levels.
void PartySubmarineMainView::OnElementUpgrade()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundSubmarineUpgrade();
    }
    if (submarine != nullptr) {
        submarine->UpdateParts(true);
    }
    PlaySparkle();
    UserPartySubmarine* boat = _win != nullptr ? _win->Submarine() : nullptr;
    for (PartySubmarineUpgradeItem* item : _upgrades) {
        const auto shown = item->ElementLevel;
        const auto element = shown != nullptr ? shown->Element() : nullptr;
        const auto current = boat != nullptr && element != nullptr ? boat->GetUpgradeElementLevel(element->Id) : nullptr;
        // Only an item whose level differs from the submarine's current one is updated; the rest
        // keep what they show.
        if (current != nullptr && current != shown) {
            item->OnUpdate(current, false);
        }
    }
    // The upgrade may have maxed the last open element, which disables the button.
    UpdateUpgradeButton();
}

void PartySubmarineMainView::PlaySparkle()
{
    if (sparkle == nullptr) {
        return;
    }
    // The animator is set up on first use and kept for later plays. If the object has no skeleton
    // graphic, the sparkle is skipped and stays hidden.
    if (sparkle->Animator() == nullptr) {
        if (auto* graphic = sparkle->GetGameObject().GetComponent<engine::SkeletonGraphic>()) {
            sparkle->Init(graphic);
        }
    }
    if (sparkle->Animator() == nullptr) {
        return;
    }
    engine::GameObject& shine = sparkle->GetGameObject();
    shine.SetActive(true);
    // The animation can end after the object is gone, so the callback holds a handle and hides the
    // sparkle only if it still exists.
    const engine::Handle<engine::GameObject> shown(&shine);
    sparkle->Play("open", false).Done([shown] {
        if (engine::GameObject* live = shown.Get()) {
            live->SetActive(false);
        }
    });
}

// The subscribed lambdas capture this view, so both groups must be released before it goes.
void PartySubmarineMainView::OnDestroy()
{
    RemoveListeners();
    _clicks.Clear();
}
