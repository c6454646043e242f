/*
 * Ties the panel's revive and remove actions to one tree-like map object and keeps their prices,
 * advert state and hints current while it is open. Init drops what an earlier Init left, wires the
 * actions, starts the advert timer and sets up the hints. The action handlers then act on the tree
 * through a weak handle and, when they go ahead, close the panel through its host. The
 * subscriptions, the timer and the hint watches refer back to the panel, so ClearBindings has to
 * run both before a new setup and on destruction.
 */
#include "UI/Floating/FruitTreePanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectTreeBehavior.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/TextHint.h"
#include "UI/IconPlacer.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* ENERGY_ICON = "img/icons/Energy";

// The energy item's icon, or its stand-in tile while the art is missing, so the energy action never shows a blank.
void LoadEnergyIcon(engine::Image* image)
{
    const auto energy = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(Item::ISLAND_ENERGY) : nullptr;
    auto loading = energy != nullptr ? IconPlacer::LoadItemImage(image, *energy) : IconPlacer::LoadFromAssets(image, ENERGY_ICON);
    // A failed load is swallowed here, since the icon is only decoration and the energy count is
    // set separately.
    loading.Catch([](const std::exception_ptr&) {});
}
// A drag this far (in screen widths) has left its start: its hint goes.
constexpr float HINT_VICINITY = 0.05f;
// After the hint hides, the button stays off for this long, so the release that ended a long press
// is over before taps count again.
constexpr float HINT_ENABLE_TAP_DELAY = 0.1f;
constexpr float FRUIT_PANEL_NO_REWARD_OFFSET = -120.0f;

void ShowAction(DragItemButton* action, bool shown)
{
    if (action != nullptr) {
        action->GetGameObject().SetActive(shown);
    }
}

engine::GameObject* ButtonObject(DragItemButton& action)
{
    return action.btn.Get() != nullptr ? &action.btn->GetGameObject() : nullptr;
}

void SetManualOnly(DragItemButton& action, bool manualOnly)
{
    if (DragItem* drag = action.drag.Get()) {
        drag->OnlyManualDrag = manualOnly;
    }
}

// A new text can change the width of its label, so the row that holds it is laid out at once
// instead of showing the old spacing.
void RebuildParent(engine::Component& element)
{
    if (engine::GameObject* parent = element.GetGameObject().Parent()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
    }
}

} // namespace

engine::GameObject& FruitTreePanel::Init(::MapObject* obj)
{
    // Has to come first: the steps below add to _bindings and _hints, and a second Init would
    // otherwise double each click sound and count subscription.
    ClearBindings();
    // An object that is not tree-like leaves the handle empty. The revive and price steps are then
    // skipped, and the handlers find no target.
    _tree = engine::Handle<MapObjectTreeBehavior>(dynamic_cast<MapObjectTreeBehavior*>(obj));
    if (MapObjectTreeBehavior* tree = _tree.Get()) {
        InitRevive(*tree);
    }
    // 0 equals none of the AD_ states, so the first check below gets past the same-state test in
    // EnterAdState and sets up the button.
    _lastState = 0;
    if (DragItemButton* ad = removeAd.Get()) {
        Wire(*ad, &FruitTreePanel::RemoveAd_SuccessEvent);
    }
    // The tick holds a handle and not the bare pointer, so one that comes after the panel has gone
    // does nothing.
    _adTimer = engine::FrameStreams::Interval(AD_CHECK_SECONDS, [self = engine::Handle<FruitTreePanel>(this)] {
        if (FruitTreePanel* panel = self.Get()) {
            panel->OnRemoveAdTimer();
        }
    });
    // Checked once directly, so the advert action is right when Init returns and does not wait for
    // a tick.
    OnRemoveAdTimer();
    if (DragItemButton* items = removeItem.Get()) {
        Wire(*items, &FruitTreePanel::RemoveItem_SuccessEvent);
    }
    if (DragItemButton* energy = removeEnergy.Get()) {
        Wire(*energy, &FruitTreePanel::RemoveEnergy_SuccessEvent);
    }
    if (MapObjectTreeBehavior* tree = _tree.Get()) {
        InitPrices(*tree);
    }
    const std::pair<engine::Handle<DragItemButton>*, const char*> hints[] = {{&removeAd, "tree_panel_remove_ad"},
        {&removeItem, "tree_panel_remove_item"}, {&reviveAsk, "tree_panel_revive_ask"},
        {&reviveByWatering, "tree_panel_revive_water"}, {&removeEnergy, "tree_panel_remove_energy"}};
    for (const auto& [action, key] : hints) {
        if (DragItemButton* shown = action->Get()) {
            SetHint(*shown, key);
        }
    }
    return UiPanelBase::Init(obj, true);
}

// Chooses which revive action shows. Watering wins: when it is possible, the ask action is hidden
// even if friends could be asked. Otherwise ask is live when a request can be made, visible but
// disabled when one has already been sent, and hidden in the remaining case.
void FruitTreePanel::InitRevive(MapObjectTreeBehavior& tree)
{
    DragItemButton* water = reviveByWatering.Get();
    DragItemButton* ask = reviveAsk.Get();
    if (tree.CanReviveByWateringCan()) {
        if (water != nullptr) {
            Wire(*water, &FruitTreePanel::ReviveByWater_SuccessEvent);
        }
        ShowAction(water, true);
        ShowAction(ask, false);
        _upgradeItem = tree.UserMapObject->Level->GetUpgradeBonusItem();
        if (water != nullptr && water->itemCountView.Get() != nullptr) {
            FollowItem(*water->itemCountView, _upgradeItem);
        }
        return;
    }
    ShowAction(water, false);
    if (ask == nullptr) {
        return;
    }
    if (tree.CanAskRevive()) {
        Wire(*ask, &FruitTreePanel::ReviveAsk_SuccessEvent);
        if (engine::Button* button = ask->btn.Get()) {
            // Undoes the disabling that the already-sent branch may have left from an earlier Init
            // of the same panel.
            Utils::SetEnabled(*button, true);
        }
        ShowAction(ask, true);
    } else if (tree.IsWishSended()) {
        // A null handler still clears the old one, so the visible but disabled action cannot send
        // a second request.
        Wire(*ask, nullptr);
        if (engine::Button* button = ask->btn.Get()) {
            Utils::SetEnabled(*button, false);
        }
        Utils::SetDisabled(ButtonObject(*ask));
        ShowAction(ask, true);
    } else {
        ShowAction(ask, false);
    }
}

void FruitTreePanel::InitPrices(MapObjectTreeBehavior& tree)
{
    const UserMapObject* model = tree.UserMapObject.get();
    const EntityLevel* level = model != nullptr ? model->Level.get() : nullptr;
    if (level == nullptr) {
        return;
    }
    DragItemButton* items = removeItem.Get();
    // Shows how many of the first price item the player holds, not how many are asked for. The
    // full price list is read again in RemoveItem_SuccessEvent.
    if (items != nullptr && items->itemCountView.Get() != nullptr && level->RemoveItems && !level->RemoveItems->empty()) {
        FollowItem(*items->itemCountView, level->RemoveItems->front().GetItem());
    }
    InitEnergy(tree);
}

// Fills in up to two energy numbers. With NeedEnergy 8 and RealNeedEnergy 10, the action shows 8
// and the second view shows 10; with both at 8 the second view is hidden.
void FruitTreePanel::InitEnergy(MapObjectTreeBehavior& tree)
{
    DragItemButton* energy = removeEnergy.Get();
    ItemCountView* view = energy != nullptr ? energy->itemCountView.Get() : nullptr;
    if (view == nullptr) {
        return;
    }
    const UserMapObject& model = *tree.UserMapObject;
    if (!model.CanRemoveForEnergy()) {
        view->GetGameObject().SetActive(false);
        return;
    }
    view->GetGameObject().SetActive(true);
    const int need = model.NeedEnergy();
    const int real = model.RealNeedEnergy();
    if (engine::Text* count = view->count.Get()) {
        count->SetText(std::to_string(need));
    }
    LoadEnergyIcon(view->icon.Get());
    if (ItemCountView* plain = realRemoveEnergy.Get()) {
        plain->GetGameObject().SetActive(real != need);
        if (real != need) {
            if (engine::Text* count = plain->count.Get()) {
                count->SetText(std::to_string(real));
            }
            LoadEnergyIcon(plain->icon.Get());
        }
    }
    if (view->count.Get() != nullptr) {
        RebuildParent(*view->count);
    }
}

void FruitTreePanel::FollowItem(ItemCountView& view, const std::shared_ptr<Item>& item)
{
    if (item == nullptr) {
        return;
    }
    view.SetItem(item).Done();
    auto held = item->UserReactive();
    if (held == nullptr) {
        return;
    }
    engine::Handle<ItemCountView> shown(&view);
    // The callback uses this directly and relies on ClearBindings to end the subscription before
    // the panel goes. The view is held by handle because it may go sooner.
    _bindings.Add(held->Subscribe([this, shown](int count) {
        ItemCountView* target = shown.Get();
        if (target == nullptr) {
            return;
        }
        target->SetCount(count);
        if (!IsClosing() && target->count.Get() != nullptr) {
            Utils::ForceRebuildLayoutOnNextFrame(engine::RectTransform::Ensure(target->count->GetGameObject()));
        }
    }));
}

// Clearing first leaves the action with one handler at most, however often Init runs. The click
// sound is kept apart in _bindings, so it is ClearBindings, not this method, that prevents doubled
// sounds.
void FruitTreePanel::Wire(DragItemButton& action, void (FruitTreePanel::*handler)())
{
    action.ClearEventSubscriptions();
    if (handler != nullptr) {
        action.SuccessEvent.Add([this, handler](DragItemButton&) { (this->*handler)(); });
    }
    if (engine::Button* button = action.btn.Get()) {
        _bindings.Add(button->OnClick().Subscribe([this](const engine::Unit&) { PlaySoundClick(); }));
    }
}

// Picks the advert state: available, counting down, or none. Without an advertising controller the
// time left counts as 0, which gives AD_NONE. During a countdown EnterAdState acts only on the
// first tick, while the text below is renewed on each one.
void FruitTreePanel::OnRemoveAdTimer()
{
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts != nullptr && adverts->IsTreeAdvPossible()) {
        EnterAdState(AD_AVAILABLE);
        return;
    }
    const std::int64_t timeLeft = adverts != nullptr ? adverts->GetAdvTreeTimeLeftAvailable(false) : 0;
    if (timeLeft <= 0) {
        EnterAdState(AD_NONE);
        return;
    }
    EnterAdState(AD_TIMER);
    ItemCountView* view = removeAd.Get() != nullptr ? removeAd->itemCountView.Get() : nullptr;
    if (view != nullptr && view->count.Get() != nullptr) {
        view->count->SetText(TextFormatting::GetNumericTime(timeLeft, true, true));
        RebuildParent(*view->count);
    }
}

void FruitTreePanel::EnterAdState(int state)
{
    DragItemButton* ad = removeAd.Get();
    // Only a change of state goes further, which keeps OnAdvertSeen from being logged at every
    // check: states 2, 2, 1, 1 log it once, at the third. Without an advert action nothing is
    // stored either, and LastState stays 0.
    if (state == _lastState || ad == nullptr) {
        return;
    }
    _lastState = state;
    ItemCountView* view = ad->itemCountView.Get();
    engine::GameObject* button = ButtonObject(*ad);
    if (view != nullptr) {
        view->GetGameObject().SetActive(state == AD_TIMER);
    }
    if (state == AD_AVAILABLE) {
        Utils::SetEnabled(button);
        // A button disabled while no advert was left takes taps again.
        if (ad->btn.Get() != nullptr) {
            Utils::SetEnabled(*ad->btn, true);
        }
        SetManualOnly(*ad, false);
        ShowAction(ad, true);
        ServerLogs::OnAdvertSeen(UserAdType::AD_REWARD_TREE);
        return;
    }
    if (state == AD_TIMER && view != nullptr && view->icon.Get() != nullptr) {
        Utils::SetEnabled(&view->icon->GetGameObject());
    }
    Utils::SetDisabled(button);
    // Only AD_NONE switches the Button itself off. AD_TIMER leaves it as it was, and an action
    // that still goes through is answered in RemoveAd_SuccessEvent.
    if (state == AD_NONE && ad->btn.Get() != nullptr) {
        Utils::SetEnabled(*ad->btn, false);
    }
    SetManualOnly(*ad, true);
    ShowAction(ad, state == AD_TIMER);
}

void FruitTreePanel::SetHint(DragItemButton& dragItem, const std::string& textKey)
{
    // Each watch has its own heap allocation because the callbacks below keep a reference to it,
    // which must survive the vector growing with later hints.
    _hints.push_back(std::make_unique<HintWatch>());
    HintWatch& watch = *_hints.back();
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, TextHint>(
        "TextHint", dragItem.GetGameObject(), [textKey](TextHint& hint) {
            hint.SetAppearDelay(HINT_APPEAR_DELAY);
            hint.SetData(Game::Localize(textKey));
        });
    display.SetDelayAppear(true).SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight);
    engine::Handle<DragItemButton> action(&dragItem);
    // The current value is skipped, so OnHintShown runs on real changes and not at setup.
    watch.Hint = display.ShowHint.SubscribeSkipFirst([this, &watch, action](bool shown) {
        if (DragItemButton* pressed = action.Get()) {
            OnHintShown(watch, *pressed, shown);
        }
    });
    if (DragItem* drag = dragItem.drag.Get()) {
        watch.Distance = drag->RelativeDistanceSub([&watch](std::optional<float> distance) {
            // LeftStart makes the hint go once per drag: distances 0.02, 0.05, 0.08 hide it at
            // 0.05 only. An empty distance resets the flag for the next drag.
            if (!distance.has_value()) {
                watch.LeftStart = false;
            } else if (*distance >= HINT_VICINITY && !watch.LeftStart) {
                watch.LeftStart = true;
                if (HintBuilder* hints = HintBuilder::Current()) {
                    hints->HideHint();
                }
            }
        });
    }
}

// A press arms the switch-off; a press that outlasts it makes the button
// non-interactable, so that its release fires nothing. Hiding brings it back.
void FruitTreePanel::OnHintShown(HintWatch& watch, DragItemButton& dragItem, bool shown)
{
    watch.NeedDisable = shown;
    // Dropping the pending switch lets only the latest change count. A press let go after 0.1 s
    // cancels the switch-off due at 0.3 s, so the tap works. One held for 0.5 s turns the button
    // off at 0.3 s and back on at about 0.6 s.
    watch.TapSwitch.Kill();
    engine::Handle<engine::Button> button(dragItem.btn.Get());
    watch.TapSwitch = engine::Sequence::Create()
                          .AppendInterval(shown ? HINT_APPEAR_DELAY : HINT_ENABLE_TAP_DELAY)
                          .AppendCallback([&watch, button, shown] {
                              engine::Button* tapped = button.Get();
                              if (tapped != nullptr && (!shown || watch.NeedDisable)) {
                                  tapped->SetInteractable(!shown);
                              }
                          })
                          .SetUnscaled();
}

void FruitTreePanel::ReviveByWater_SuccessEvent()
{
    // The handle is copied before closing, because the panel and its _tree may not outlive the
    // close. Nothing after that line touches a member.
    engine::Handle<MapObjectTreeBehavior> tree = _tree;
    VariablePanelLoader::CloseThroughHost(*this);
    if (MapObjectTreeBehavior* target = tree.Get()) {
        target->ReviveForWateringCan();
    }
}

void FruitTreePanel::ReviveAsk_SuccessEvent()
{
    engine::Handle<MapObjectTreeBehavior> tree = _tree;
    VariablePanelLoader::CloseThroughHost(*this);
    if (MapObjectTreeBehavior* target = tree.Get()) {
        target->AskForRevive();
    }
}

void FruitTreePanel::RemoveItem_SuccessEvent()
{
    engine::Handle<MapObjectTreeBehavior> tree = _tree;
    MapObjectTreeBehavior* target = tree.Get();
    const EntityLevel* level = target != nullptr && target->UserMapObject != nullptr ? target->UserMapObject->Level.get() : nullptr;
    // The price is copied while the tree is at hand, since the check below runs after the close.
    // With no level or no RemoveItems it is an empty list.
    const std::vector<ItemCount> price = level != nullptr ? level->RemoveItems.value_or(std::vector<ItemCount>{}) : std::vector<ItemCount>{};
    VariablePanelLoader::CloseThroughHost(*this);
    if (Game::Checks == nullptr) {
        return;
    }
    Game::Checks->EnoughItemsWithBuy(price, true, false, true)
        .Done(
            [tree] {
                // The check may finish much later, so the callback holds only the tree's handle
                // and looks it up again. If the check is rejected, the tree stays.
                if (MapObjectTreeBehavior* removed = tree.Get()) {
                    removed->Remove();
                }
            },
            [](const std::exception_ptr&) {});
}

void FruitTreePanel::RemoveAd_SuccessEvent()
{
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    MapObjectTreeBehavior* tree = _tree.Get();
    // Asked again here because the state on the button can be as old as one timer interval. On
    // refusal the panel stays open, as the floating text is placed from its transform.
    if (tree != nullptr && adverts != nullptr && adverts->IsTreeAdvPossible()
        && adverts->GetAdvTreeTimeLeftAvailable(true) == 0) {
        tree->RemoveWithAd();
        VariablePanelLoader::CloseThroughHost(*this);
        return;
    }
    Utils::ShowFloatingFromPosText(
        GetGameObject().GetTransform(), Utils::Localize("no_reward_text"), {0.0f, FRUIT_PANEL_NO_REWARD_OFFSET, 0.0f});
}

void FruitTreePanel::RemoveEnergy_SuccessEvent()
{
    MapObjectTreeBehavior* tree = _tree.Get();
    // Returns without closing when the tree has gone or was already removed, so energy removal is
    // not requested twice for it.
    if (tree == nullptr || tree->UserMapObject == nullptr || tree->UserMapObject->IsRemoved) {
        return;
    }
    tree->RemoveForEnergy();
    VariablePanelLoader::CloseThroughHost(*this);
}

void FruitTreePanel::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundGetResource();
    }
}

void FruitTreePanel::ClearBindings()
{
    _bindings.Clear();
    _adTimer.Dispose();
    // Each pending switch and subscription refers to its watch, so all are stopped before the list
    // is cleared. SuccessEvent handlers are not held here; Wire replaces those.
    for (const auto& watch : _hints) {
        watch->TapSwitch.Kill();
        watch->Hint.Dispose();
        watch->Distance.Dispose();
    }
    _hints.clear();
}

void FruitTreePanel::OnDestroy()
{
    // The panel's own callbacks end before the base class tears down the rest.
    ClearBindings();
    UiPanelBase::OnDestroy();
}
