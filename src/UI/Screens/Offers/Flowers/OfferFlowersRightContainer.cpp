/*
 * Fills the selected day's panel from the day's data each time SetData is called. Texts and reward
 * slots are rewritten on every call, while the task icon and its bubble are renewed only when the
 * collected item changes or there is none. _wasItem and _hint carry that memory from one call to
 * the next. Awake must have found the template's parts before the first SetData, or there are no
 * slots to fill.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersRightContainer.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintDisplayBase.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersHints.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersRightRewardItem.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void OfferFlowersRightContainer::Awake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    TaskIcon = WindowLayout::ImageAt(root, "TaskIcon");
    Search = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "Search"));
    CountEnough = WindowLayout::TextAt(root, "CountEnough");
    CountNotEnough = WindowLayout::TextAt(root, "CountNotEnough");
    Reward = WindowLayout::TextAt(root, "Reward");
    RewardItems.clear();
    // The slots are counted by name until the first gap: with RewardItem0, RewardItem1 and
    // RewardItem3 in the template, only the first two are used.
    for (int slot = 0;; ++slot) {
        engine::GameObject* node = WindowLayout::Node(root, "RewardItem" + std::to_string(slot));
        if (node == nullptr) {
            break;
        }
        auto* view = node->GetComponent<OfferFlowersRightRewardItem>();
        RewardItems.emplace_back(view != nullptr ? view : &node->AddComponent<OfferFlowersRightRewardItem>());
    }
    WindowLayout::SetText(Reward, Utils::Localize("prize"));
}

void OfferFlowersRightContainer::SetData(const UserOfferFlowersDay& day)
{
    WindowLayout::SetText(Title, day.TaskTitle());
    const std::string progress = std::to_string(day.Progress) + "/" + std::to_string(day.NeedCnt);
    WindowLayout::SetText(CountEnough, progress);
    WindowLayout::SetText(CountNotEnough, progress);
    // Both labels hold the same text, such as "3/5", and exactly one is meant to show. The day's
    // own CanGetReward picks it, not a comparison of the two numbers.
    const bool enough = day.CanGetReward();
    WindowLayout::SetActive(CountEnough ? &CountEnough->GetGameObject() : nullptr, enough);
    WindowLayout::SetActive(CountNotEnough ? &CountNotEnough->GetGameObject() : nullptr, !enough);
    // The template sets the limit: with three slots and five rewards the last two are not drawn,
    // and with one reward the other two slots are hidden.
    for (std::size_t slot = 0; slot < RewardItems.size(); ++slot) {
        OfferFlowersRightRewardItem* view = RewardItems[slot].Get();
        if (view == nullptr) {
            continue;
        }
        // A reward naming an item this game does not know would keep the slot's previous picture.
        const bool shown = slot < day.Reward.size() && day.Reward[slot].GetItem() != nullptr;
        view->GetGameObject().SetActive(shown);
        if (shown) {
            view->SetItemCount(day.Reward[slot]);
        }
    }
    // Done before the early return below, so an open bubble closes even when the next day collects
    // the same item.
    OfferFlowersHints::HideIfOpen(_hint.Get());
    const std::shared_ptr<Item> item = day.CollectItem();
    // The same item keeps its icon and bubble. A null item never stops here, since two tasks
    // without an item can still need different icons.
    if (item != nullptr && item == _wasItem) {
        return;
    }
    _wasItem = item;
    day.DrawTaskIcon(TaskIcon.Get());
    if (Search && item != nullptr) {
        _hint = OfferFlowersHints::AttachItemBubble(Search->GetGameObject(), item);
    } else if (HintDisplayBase* stale = _hint.Get()) {
        // A task without an item has nothing to describe; the bubble of the day drawn before would mislead.
        stale->HintShowAction = nullptr;
    }
}
