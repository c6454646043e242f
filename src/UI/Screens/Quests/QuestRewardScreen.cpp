/*
 * Presents a finished quest as a window: binding happens once in OnAwake, then Init fills the
 * title, the giver's picture and the reward slots for one quest. The reward button does nothing
 * but close the window. The close callback waits in OnClose until the hide has ended, so the
 * button and other ways of closing share one path. Slots beyond the number of rewards are hidden,
 * and the row is shifted so that the rest stay centred.
 */
#include "UI/Screens/Quests/QuestRewardScreen.h"

#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Quests/QuestStandIns.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Quests/UserQuestAbstract.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

QuestRewardScreen* QuestRewardScreen::Of(
    WindowsController& windows, const UserQuestAbstract& quest, std::function<void()> onClose)
{
    // Both captures refer to this call's arguments, so the initialiser is good only while
    // ScreenChange is still running and must not be kept for later.
    return windows.ScreenChange<QuestRewardScreen>(
        true, [&quest, &onClose](QuestRewardScreen& window) { window.Init(quest, std::move(onClose)); });
}

// The reward slots are the children of "rewards" that carry an icon and a count, in order.
void QuestRewardScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = Utils::GetChildComponentByName<engine::Text>(root, "title");
    avaIcon = Utils::GetChildComponentByName<engine::Image>(root, "avaIcon");
    if (auto* slots = Utils::GetChildComponentByName<engine::RectTransform>(root, "rewards")) {
        for (engine::GameObject* child : slots->GetGameObject().Children()) {
            auto& view = child->AddComponent<ItemCountView>();
            view.icon = Utils::GetChildComponentByName<engine::Image>(*child, "icon");
            view.count = Utils::GetChildComponentByName<engine::Text>(*child, "count");
            rewards.emplace_back(&view);
        }
        // The row's laid-out x is kept once here, because CentreShownRewards moves the row and
        // needs a fixed base; otherwise a second Init would add its shift to the first.
        _rewardsRowX = slots->AnchoredPosition().x;
    }
    if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, "getRewards")) {
        auto& button = node->GetGameObject().AddComponent<ButtonText>();
        button.text = Utils::GetChildComponentByName<engine::Text>(node->GetGameObject(), "text");
        button.SetText(Game::Localize("label_get_reward"));
        button.onClick().Subscribe([this](engine::Unit) { Close(); });
        getRewards = &button;
    }
    if (auto* node = Utils::GetChildComponentByName<engine::RectTransform>(root, "animation")) {
        animation = &AnimationControllerFactory::CreateAnimationController(node->GetGameObject());
    }
}

void QuestRewardScreen::Init(const UserQuestAbstract& quest, std::function<void()> onClose)
{
    OnClose = std::move(onClose);
    // Only the address is kept, so the quest has to outlive any use of this pointer.
    Quest = &quest;
    if (animation) {
        animation->Play("match_idle", true).Done();
    }
    if (title) {
        title->SetText(quest.Title());
    }
    if (avaIcon) {
        IconPlacer::LoadOrStandIn(avaIcon.Get(), quest.GetPersIconName(), QuestStandIns::Pers(quest)).Done();
    }
    const std::vector<ItemCount> items = quest.RewardItems();
    // The loop runs over slots, not items: with 4 slots and 2 items the last two slots are hidden,
    // while with 4 slots and 6 items the last two items are not shown.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ItemCountView* view = rewards[i].Get();
        if (view == nullptr) {
            continue;
        }
        view->GetGameObject().SetActive(i < items.size());
        if (i < items.size()) {
            view->SetItemCount(items[i]).Done();
        }
    }
    CentreShownRewards(std::min(items.size(), rewards.size()));
}

// Fewer rewards than slots stand in the middle of the row, under the title, not at its left end.
void QuestRewardScreen::CentreShownRewards(std::size_t shown)
{
    // The zero test comes first for a reason: a window without slots always arrives with shown at
    // 0, and front() on an empty vector is undefined.
    if (shown == 0 || !rewards.front() || !rewards.back() || !rewards[shown - 1]) {
        return;
    }
    const auto slotX = [](ItemCountView& view) { return engine::RectTransform::Ensure(view.GetGameObject()).AnchoredPosition().x; };
    // With slots at x 0, 100, 200 and two shown, the full middle is 100 and the shown middle 50,
    // so the row moves right by 50. With all three shown the middles agree and the row returns to
    // its laid-out x.
    const float laidOutMiddle = (slotX(*rewards.front()) + slotX(*rewards.back())) / 2;
    const float shownMiddle = (slotX(*rewards.front()) + slotX(*rewards[shown - 1])) / 2;
    if (engine::GameObject* row = rewards.front()->GetGameObject().Parent()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*row);
        rect.SetAnchoredPosition({_rewardsRowX + laidOutMiddle - shownMiddle, rect.AnchoredPosition().y});
    }
}

void QuestRewardScreen::OnHideEnd()
{
    // Once: the callback completes the quest.
    if (std::function<void()> onClose = std::exchange(OnClose, nullptr)) {
        // OnClose is already empty at this point, so a hide that ends again during the callback
        // finds nothing to run.
        onClose();
    }
    AbstractWindow::OnHideEnd();
}
