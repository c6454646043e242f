/*
 * Fills one reusable crop cell from a contract and keeps it current. Set is the entry point: it
 * stores the contract and then refreshes icon, availability, orders, count, hint, drag watch and
 * badge, each of which copes with a cell that has no contract or is replaced on the next Set.
 * Changes then arrive through subscriptions to the item count, the hint's visibility and the drag
 * distance. HideBack strips the cell to its icon without dropping the contract, which is how
 * ShowBack can rebuild it.
 */
#include "UI/Floating/PlantingItemView.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "UI/General/DragItem.h"
#include "UI/HUD/WhereNeedPanel.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/IconPlacer.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

bool IsNewCultivation(const Contract& contract)
{
    // Without user data or settings no crop counts as new. SetNewCultivation relies on this: a
    // true result means that Settings can be dereferenced.
    if (Game::User == nullptr || Game::User->Settings == nullptr) {
        return false;
    }
    const std::vector<int>& listed = Game::User->Settings->NewCultivations;
    return std::find(listed.begin(), listed.end(), contract.Id) != listed.end();
}

std::shared_ptr<Item> ItemOf(const std::optional<ItemCount>& count)
{
    return count.has_value() ? count->GetItem() : nullptr;
}

} // namespace

void PlantingItemView::Awake()
{
    Init();
    imgBack = GetGameObject().GetComponent<engine::Image>();
    if (engine::Text* text = newCultivationText.Get()) {
        text->SetText(Utils::Localize("new"));
    }
}

void PlantingItemView::OnDestroy()
{
    // The three subscriptions and the tap sequence call back into this cell, so all four are
    // stopped here.
    amountSub.Dispose();
    _hintWatch.Dispose();
    _distanceWatch.Dispose();
    _tapSwitch.Kill();
}

void PlantingItemView::Init() { initialized = true; }

void PlantingItemView::Set(std::shared_ptr<::Contract> c)
{
    Init();
    contract = std::move(c);
    if (contract != nullptr) {
        LoadIcon();
        GetGameObject().SetActive(true);
        SetEnabledState(contract->IsAvailable());
    } else {
        GetGameObject().SetActive(false);
    }
    // These steps run for an empty cell too, so that the count subscription and visuals of the
    // previous crop do not linger.
    SetDelivery();
    SetAmount();
    SetupHint();
    WatchDistance();
    SetNewCultivation();
}

// Called with a contract set; it is dereferenced without a check.
void PlantingItemView::LoadIcon()
{
    engine::Image* image = imgContent.Get();
    const std::shared_ptr<Item> item = ItemOf(contract->ShowResult());
    if (image == nullptr || item == nullptr) {
        LoadImagePromise.reset();
        return;
    }
    image->SetEnabled(true);
    const std::shared_ptr<::Contract> shown = contract;
    engine::Handle<PlantingItemView> self(this);
    // The condition holds only while the cell exists and still has the contract the load began
    // for. If the cell switches from crop A to crop B, the check belonging to A turns false, so a
    // late image can be told from a current one.
    LoadImagePromise = IconPlacer::LoadItemImage(
        image, *item, [self, shown] { return self.Get() != nullptr && self->contract == shown; });
}

void PlantingItemView::SetEnabledState(bool isEnabled)
{
    if (engine::Image* image = imgContent.Get()) {
        if (isEnabled) {
            Utils::SetEnabled(&image->GetGameObject(), true, false);
        } else {
            Utils::SetDisabled(&image->GetGameObject(), false);
        }
    }
    if (DragItem* item = dragItem.Get()) {
        item->SetEnabled(isEnabled);
    }
    // The background comes back for locked crops too, which undoes an earlier HideBack.
    if (engine::Image* back = imgBack.Get()) {
        back->SetEnabled(true);
    }
}

void PlantingItemView::SetDelivery()
{
    if (WhereNeedPanel* panel = deliveryPanel.Get()) {
        const std::shared_ptr<Item> item = contract != nullptr ? ItemOf(contract->Result()) : nullptr;
        panel->UpdateVisual(item.get());
    }
}

void PlantingItemView::SetAmount()
{
    // Dropped before the early returns below; otherwise a cell that no longer shows a count would
    // still follow the old item.
    amountSub.Dispose();
    engine::GameObject* panel = amountPanel.Get();
    const std::shared_ptr<Item> item = contract != nullptr ? ItemOf(contract->ShowResult()) : nullptr;
    // A non-null item implies a non-null contract, so the second test is reached only when the
    // contract exists.
    const bool shown = item != nullptr && contract->IsAvailableByLevel();
    if (panel != nullptr) {
        panel->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    const std::shared_ptr<engine::ReactiveProperty<int>> count = item->UserReactive();
    if (count == nullptr) {
        return;
    }
    // The property is the player's; holding it in its own subscriber would keep both alive for ever.
    amountSub = count->Subscribe([this](int value) {
        engine::Text* text = amountText.Get();
        if (text == nullptr) {
            return;
        }
        text->SetText(std::to_string(value));
        // The text's width changes with the number of digits, as from 9 to 10, so the panel is
        // laid out again at once.
        if (auto* rect = amountPanel.Get() != nullptr ? amountPanel->GetComponent<engine::RectTransform>() : nullptr) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    });
}

void PlantingItemView::SetNewCultivation()
{
    const bool isNew = contract != nullptr && IsNewCultivation(*contract);
    // The answer is taken before the mark is removed, so the badge still appears for this showing.
    if (isNew) {
        Game::User->Settings->RemoveNewFieldCultivationsByContract(*contract);
    }
    if (engine::GameObject* badge = newCultivation.Get()) {
        badge->SetActive(isNew);
    }
}

void PlantingItemView::ShowBack()
{
    // Set takes its argument by value, so passing the cell's own contract hands over a copy and
    // the member survives being assigned from it.
    Set(contract);
    if (engine::GameObject* badge = newCultivation.Get()) {
        badge->SetActive(contract != nullptr && IsNewCultivation(*contract));
    }
}

void PlantingItemView::HideBack()
{
    if (engine::Image* back = imgBack.Get()) {
        back->SetEnabled(false);
    }
    for (engine::GameObject* part : {amountPanel.Get(), newCultivation.Get()}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    if (WhereNeedPanel* panel = deliveryPanel.Get()) {
        panel->GetGameObject().SetActive(false);
    }
}

void PlantingItemView::SetupHint()
{
    DragItem* item = dragItem.Get();
    if (item == nullptr) {
        return;
    }
    // The hint's setup keeps its own share of the contract and does not read the cell later.
    const std::shared_ptr<::Contract> shown = contract;
    auto& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, ContractHint>(
        "ContractHint", item->GetGameObject(), [shown](ContractHint& hint) { hint.SetData({shown, true}); });
    display.SetDelayAppear(true).SetPosition(DisplayPosition::Mouse).SetPivotPosition(FixPosition::WidthAndHeight);
    _hintWatch.Dispose();
    // The current value is skipped, so preparing a cell does not start the tap switch by itself.
    _hintWatch = display.ShowHint.SubscribeSkipFirst([this](bool hintShown) { OnHintShown(hintShown); });
}

// A press arms the switch-off; a press that outlasts it switches taps off so
// that its release plants nothing, and the hint's hiding brings them back.
void PlantingItemView::OnHintShown(bool shown)
{
    _needDisable = shown;
    // Only the latest change counts. If the hint flag rises at 0 s and falls at 0.2 s, the
    // switch-off due at 0.3 s is cancelled. If it falls at 0.5 s, taps went off at 0.3 s and
    // return at 0.6 s, after the release. The sequence is unscaled, so game speed does not alter
    // these times.
    _tapSwitch.Kill();
    _tapSwitch = engine::Sequence::Create()
                     .AppendInterval(shown ? DISABLE_TAP_DELAY : ENABLE_TAP_DELAY)
                     .AppendCallback([this, shown] {
                         engine::Button* tapped = button.Get();
                         if (tapped != nullptr && (!shown || _needDisable)) {
                             tapped->SetInteractable(!shown);
                         }
                     })
                     .SetUnscaled();
}

void PlantingItemView::WatchDistance()
{
    _distanceWatch.Dispose();
    DragItem* item = dragItem.Get();
    if (item == nullptr) {
        return;
    }
    _distanceWatch = item->RelativeDistanceSub([this](std::optional<float> distance) {
        // No distance means no drag is being measured, which resets the flag for the next one.
        if (!distance.has_value()) {
            LeftVicinity.SetValue(false);
        } else if (*distance >= VICINITY && !LeftVicinity.Value()) {
            // The flag latches: a distance of 0.05 does nothing, 0.08 sets it and hides the hint
            // once, and coming back to 0.05 leaves it set. On a screen 1000 pixels wide the limit
            // is 75 pixels.
            LeftVicinity.SetValue(true);
            if (HintBuilder* hints = HintBuilder::Current()) {
                hints->HideHint();
            }
        }
    });
}
