/*
 * Shows one deal of the postman's order, with the items asked for, the items given and a sell
 * button, and carries out its sale. Init fills the views and remembers the needs; OnSellButton
 * checks those needs, has the postman sell the slot and raises OnSellAction with the rewards on
 * show. In a tutor order the needs count as met and the check is skipped. Click handlers are kept
 * in _clicks, renewed by each Init and disposed with the component.
 */
#include "UI/Floating/Estate/EstatePostmanPanelWithOrder.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/EstateTreasuryElementHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBasicButtonClick.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr int PostmanHomeArea = 1;
constexpr int PostmanCheckArea = 0;
constexpr float RewardHintOffsetX = 120.0f;
constexpr float RewardHintOffsetY = -16.0f;
constexpr int RewardHintMaxWidth = 300;

// Logs when the record holds more entries than the template has views for: those are not shown.
void ReportMismatch(const char* what, std::size_t entries, std::size_t views, int slotId)
{
    if (entries > views) {
        GameLogger::warning("[EstatePostmanPanelWithOrder] Slot " + std::to_string(slotId) + " has "
            + std::to_string(entries) + " " + what + " for " + std::to_string(views) + " views");
    }
}

BasicButton* IconButton(ItemCountView& view)
{
    // The button is reached through the image because the template puts both on the same node.
    return view.icon ? view.icon->GetGameObject().GetComponent<BasicButton>() : nullptr;
}

} // namespace

void EstatePostmanPanelWithOrder::Init(const std::vector<ItemCount>& needOrderItems,
    const std::vector<ItemCount>& rewardOrderItems, int slotId, bool isTutor, bool needTutorHand)
{
    _clicks.Clear();
    // ShowNeed appends to this list, so needs left from an earlier Init would be demanded again at
    // the next sale.
    _needItemsList.clear();
    _slotId = slotId;
    _isTutor = isTutor;
    ReportMismatch("in_items", needOrderItems.size(), _needOrderItems.size(), slotId);
    ReportMismatch("out_items", rewardOrderItems.size(), _rewardOrderItems.size(), slotId);
    for (std::size_t index = 0; index < _needOrderItems.size(); ++index) {
        if (ItemCountView* view = _needOrderItems[index].Get()) {
            view->GetGameObject().SetActive(index < needOrderItems.size());
            if (index < needOrderItems.size()) {
                ShowNeed(*view, needOrderItems[index]);
            }
        }
    }
    for (std::size_t index = 0; index < _rewardOrderItems.size(); ++index) {
        if (ItemCountView* view = _rewardOrderItems[index].Get()) {
            // The active flag is more than looks: ShownRewards reads it later to tell which views
            // belong to this deal.
            view->GetGameObject().SetActive(index < rewardOrderItems.size());
            if (index < rewardOrderItems.size()) {
                ShowReward(*view, rewardOrderItems[index]);
            }
        }
    }
    if (ButtonText* button = _orderSellButton.Get()) {
        button->SetText(Utils::Localize("send_pers_order"));
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnSellButton(); }));
        // Only asked for by the order panel for slot 0 of a tutor order; the hand is attached to
        // the button's transform.
        if (needTutorHand) {
            TutorHand::CreateHandUI(&button->GetGameObject().GetTransform(), 0.0f).Done();
        }
    }
}

void EstatePostmanPanelWithOrder::ShowNeed(ItemCountView& view, const ItemCount& need)
{
    view.CountStyle = ItemCountStyle::SLASH;
    // The first number is what the player holds and the second what the deal asks: holding 3 of 5
    // sets 3 here and 5 below.
    view.SetItemCount(ItemCount(need.ItemId, GetUserCount(need), need.ReplaceIconPath)).Done();
    view.SetCount2(need.Count);
    if (view.count) {
        view.count->SetColor(IsEnoughItems(need) ? _enoughFontMaterial : _notEnoughFontMaterial);
    }
    _needItemsList.push_back(need);
    if (BasicButton* icon = IconButton(view)) {
        // Captures the item alone, not the view or this. Without an item the search is skipped,
        // but the click still sounds.
        _clicks.Add(icon->onClick().Subscribe([item = need.GetItem()](engine::Unit) {
            if (item != nullptr) {
                ItemsProductionFastSearchController(item).OnClickItem(true);
            }
            PlaySoundClickIcons();
        }));
    }
}

void EstatePostmanPanelWithOrder::ShowReward(ItemCountView& view, const ItemCount& reward)
{
    view.SetItemCount(reward).Done();
    BasicButton* icon = IconButton(view);
    if (icon == nullptr) {
        return;
    }
    const std::shared_ptr<Item> item = reward.GetItem();
    // Name and description are read now and copied into the hint's callback, so showing it needs
    // neither the reward nor this view. A missing item gives empty texts.
    const EstateTreasuryElementHintData data(item != nullptr ? item->Name() : std::string(),
        item != nullptr ? item->GetDescription(true) : std::string(), RewardHintMaxWidth);
    HintBuilder::SetupHintShower<HintDisplayBasicButtonClick, EstateTreasuryElementHint>("EstateTreasuryElementHint",
        icon->GetGameObject(),
        [data](EstateTreasuryElementHint& hint) {
            // Paired with the Unlock in the callback below; dropping either one would leave the
            // map's lock unbalanced.
            EstatePostmanMapView::Lock();
            hint.SetData(data);
        },
        [] { EstatePostmanMapView::Unlock(); })
        .SetPosition(DisplayPosition::Transform)
        .SetStaticOffset(RewardHintOffsetX, RewardHintOffsetY);
    // Adds only the sound; the hint itself is opened by the shower set up above.
    _clicks.Add(icon->onClick().Subscribe([](engine::Unit) { PlaySoundClickIcons(); }));
}

void EstatePostmanPanelWithOrder::OnSellButton()
{
    // The sale outlives the view: the missing-resources window may close the
    // panel before the player has bought what was missing.
    auto sell = [sold = OnSellAction, slotId = _slotId, isTutor = _isTutor, rewards = ShownRewards()] {
        // Looked up at the moment of the sale rather than captured, because the postman may have
        // changed or gone while the player was buying.
        if (UserEstate2PostmanOrder* postman = EstatePostmanModel::Current()) {
            postman->SellOrder(slotId, isTutor);
        }
        sold.Invoke(rewards);
    };
    // Sells at once, since a tutor player need not own the items and must not be sent to the
    // missing-resources window.
    if (_isTutor) {
        sell();
        return;
    }
    if (Game::Checks == nullptr) {
        return;
    }
    // The sale runs only if the check succeeds. A failed one ends in the empty handler: nothing is
    // sold, no event is raised and the panel stays as it is.
    Game::Checks->EnoughItemsWithBuy(_needItemsList, true, false, true).Then(sell).Catch([](const std::exception_ptr&) {});
}

std::vector<ItemCount> EstatePostmanPanelWithOrder::ShownRewards() const
{
    std::vector<ItemCount> rewards;
    for (const engine::Handle<ItemCountView>& handle : _rewardOrderItems) {
        const ItemCountView* view = handle.Get();
        // A hidden view may still hold the item of an earlier deal, so only active views with an
        // item count.
        if (view != nullptr && view->GetGameObject().ActiveSelf() && view->GetItem() != nullptr) {
            rewards.push_back(view->GetItemCount());
        }
    }
    return rewards;
}

int EstatePostmanPanelWithOrder::GetUserCount(const ItemCount& need) const
{
    const int held = Game::User != nullptr && Game::User->Items ? Game::User->Items->GetCount(need.ItemId, false, PostmanHomeArea) : 0;
    // Adds the need to the stock so the display never falls short: holding 2 with 3 asked shows 5.
    return _isTutor ? held + need.Count : held;
}

bool EstatePostmanPanelWithOrder::IsEnoughItems(const ItemCount& need) const
{
    // The tutor case is tested first, so it passes even when Game::Checks is null.
    return _isTutor || (Game::Checks != nullptr && Game::Checks->EnoughItems(&need, 1, PostmanCheckArea, false, false));
}

void EstatePostmanPanelWithOrder::PlaySoundClickIcons()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// The sell button's handler captures this, so it must not outlive the component.
void EstatePostmanPanelWithOrder::OnDestroy() { _clicks.Dispose(); }
