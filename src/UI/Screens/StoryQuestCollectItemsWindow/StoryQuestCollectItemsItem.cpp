/*
 * Draws one row of the collect-items window: the quest's item, its progress bar and the gift that
 * turns into a check mark. Awake binds the children by name, and Init copies the first task's
 * numbers into the row before SetState and UpdateProgress draw them. The copies are not refreshed
 * here, so new progress needs another Init. StartCompleteAnimation completes the quest and adds
 * the reward first, then plays the change of icons, so the player's data never waits for the
 * animation.
 */
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsItem.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/CollectItemsTask.h"
#include "UI/DropController.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/QuestItemsHint.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsWindow.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float ROW_GIFT_FADE_TIME = 0.3f;
constexpr float ROW_CHECK_SCALE_TIME = 0.5f;
constexpr float ROW_CHECK_SCALE = 1.3f;
constexpr float ROW_CHECK_FADE_TIME = 0.3f;

template <typename T>
T* CollectRowChild(engine::GameObject& root, const char* name)
{
    return Utils::GetChildComponentByName<T>(root, name);
}

} // namespace

void StoryQuestCollectItemsItem::Awake()
{
    engine::GameObject& root = GetGameObject();
    TextTitle = CollectRowChild<engine::Text>(root, "TextTitle");
    ProgressText = CollectRowChild<engine::Text>(root, "ProgressText");
    ItemIcon = CollectRowChild<engine::Image>(root, "ItemIcon");
    GiftIcon = CollectRowChild<engine::Image>(root, "GiftIcon");
    CheckIcon = CollectRowChild<engine::Image>(root, "CheckIcon");
    if (auto* bar = CollectRowChild<engine::RectTransform>(root, "ProgressBar")) {
        // A slider already on the bar keeps its own setup; only one added here is given the "Fill"
        // child as its fill.
        auto* slider = bar->GetGameObject().GetComponent<engine::Slider>();
        if (slider == nullptr) {
            slider = &bar->GetGameObject().AddComponent<engine::Slider>();
            slider->SetFillRect(CollectRowChild<engine::RectTransform>(bar->GetGameObject(), "Fill"));
        }
        ProgressBar = slider;
    }
}

void StoryQuestCollectItemsItem::Init(int id, UserQuestLocation* quest)
{
    Id = id;
    UserStoryQuest = quest;
    // The Money2 item is the fallback picture, kept when the task is not a collecting one or its
    // item list is absent or empty.
    _item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (quest != nullptr) {
        // The row shows only the quest's first task; further tasks in the list are ignored.
        Task = quest->AllTasks.empty() ? nullptr : quest->AllTasks.front().get();
    }
    if (Task != nullptr) {
        IsComplete = Task->IsCompleted();
        IsRewardGet = quest->GotReward();
        Progress = Task->Progress();
        Need = Task->Need();
        const auto* collect = dynamic_cast<const CollectItemsTask*>(Task->LocationTask.get());
        const std::optional<std::vector<ItemCount>> items = collect != nullptr ? collect->Items() : std::nullopt;
        if (items && !items->empty() && items->front().GetItem() != nullptr) {
            _item = items->front().GetItem();
        }
        if (TextTitle) {
            TextTitle->SetText(Task->Description());
        }
        SetHints();
    }
    SetItemIcon(_item != nullptr ? _item->Icon() : std::string());
    // The order matters: SetState fills the bar to the end, which is the final look of a rewarded
    // row, and UpdateProgress then resets and animates the bar of any other row. Swapped, an
    // unfinished row would be set to full after its progress was drawn.
    SetState();
    UpdateProgress();
}

void StoryQuestCollectItemsItem::SetHints()
{
    if (GiftIcon) {
        StoryQuestCollectItemsWindow::ShowGiftPicture(*GiftIcon);
        // The reward list is copied into the hint's lambda, so the hint needs neither the row nor
        // the quest when it shows up later.
        const std::vector<ItemCount> reward = UserStoryQuest->RewardItems();
        HintBuilder::SetupOnMouseEnterOrDownHint<QuestItemsHint>(
            GiftIcon->GetGameObject(), [reward](QuestItemsHint& hint) { hint.SetData(reward); });
    }
    if (ItemIcon && _item != nullptr) {
        HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
            ItemIcon->GetGameObject(), [item = _item](ItemProductionHint& hint) { hint.SetData(item); });
    }
}

void StoryQuestCollectItemsItem::SetItemIcon(const std::string& iconPath)
{
    // An empty path leaves the picture as it is.
    if (!ItemIcon || iconPath.empty()) {
        return;
    }
    if (_item != nullptr) {
        IconPlacer::LoadOrStandIn(ItemIcon.Get(), iconPath, ItemsIconFactory::StandInFor(*_item)).Done();
    } else {
        IconPlacer::LoadFromAssets(ItemIcon.Get(), iconPath, true).Done();
    }
}

void StoryQuestCollectItemsItem::SetState()
{
    if (ProgressBar) {
        ProgressBar->SetMaxValue(static_cast<float>(Need));
        ProgressBar->SetValue(static_cast<float>(Need));
    }
    if (IsRewardGet) {
        // A rewarded row reads as full whatever Progress says: with Need 10 the text is "10/10".
        SetProgressText(Need, Need);
    }
    if (CheckIcon) {
        CheckIcon->GetGameObject().SetActive(IsRewardGet);
    }
    if (GiftIcon) {
        GiftIcon->GetGameObject().SetActive(!IsRewardGet);
    }
}

void StoryQuestCollectItemsItem::UpdateProgress()
{
    if (IsRewardGet) {
        return;
    }
    // Surplus is cut off at the goal: Progress 7 with Need 5 reads "5/5". With Progress 3 and Need
    // 10 the text says "3/10" at once, while the bar runs from 0 to 3 on a scale of 10.
    const int collected = std::min(Progress, Need);
    SetProgressText(collected, Need);
    if (!ProgressBar) {
        return;
    }
    ProgressBar->SetMaxValue(static_cast<float>(Need));
    ProgressBar->SetValue(0);
    if (engine::RectTransform* fill = ProgressBar->FillRect()) {
        // The fill object is switched off at zero, so an empty bar shows no remnant of it.
        fill->GetGameObject().SetActive(collected != 0);
    }
    // The tween works on this copy of the handle and tests it at each step, so a destroyed bar is
    // skipped; the link below ties the tween to the row's life.
    engine::Handle<engine::Slider> bar = ProgressBar;
    engine::Tween::To([bar] { return bar ? bar->Value() : 0.0f; },
        [bar](float value) {
            if (bar) {
                bar->SetValue(value);
            }
        },
        static_cast<float>(collected), PROGRESS_TIME)
        .SetLink(LifeToken());
}

void StoryQuestCollectItemsItem::SetProgressText(int collected, int maxCount)
{
    if (ProgressText) {
        ProgressText->SetText(std::to_string(collected) + "/" + std::to_string(maxCount));
    }
}

engine::Promise<void> StoryQuestCollectItemsItem::StartCompleteAnimation()
{
    // Needs an earlier Init with a real quest, as the pointer is not tested. Call it once per
    // quest, because every call completes the quest and adds the reward.
    UserQuestLocation& quest = *UserStoryQuest;
    // The list is taken before the quest is completed, and the same copy serves both the player's
    // items and the drop shown at the end.
    const std::vector<ItemCount> items = quest.RewardItems();
    quest.Parent->CompleteQuest(quest);
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(items);
    }
    IsRewardGet = true;
    engine::Promise<void> done;
    if (!GiftIcon || !CheckIcon) {
        // Without both icons there is nothing to animate. The reward is already added, so the
        // promise resolves at once, and no drop is shown.
        done.Resolve();
        return done;
    }
    engine::RectTransform& gift = engine::RectTransform::Ensure(GiftIcon->GetGameObject());
    engine::RectTransform& check = engine::RectTransform::Ensure(CheckIcon->GetGameObject());
    const engine::Handle<engine::RectTransform> giftHandle(&gift);
    const engine::Handle<engine::RectTransform> checkHandle(&check);
    // The gift fades for 0.3 s, then the icons swap with the check mark fully transparent. The
    // check mark grows to 1.3 over 0.5 s and fades in during the first 0.3 s of that, so the drop
    // starts after about 0.8 s.
    _completeAnimation = engine::Sequence::Create()
        .Append(Utils::DOFade(gift, 0, ROW_GIFT_FADE_TIME))
        .AppendCallback([giftHandle, checkHandle] {
            if (giftHandle) {
                giftHandle->GetGameObject().SetActive(false);
            }
            if (checkHandle) {
                checkHandle->GetGameObject().SetActive(true);
                Utils::SetAlpha(*checkHandle, 0);
            }
        })
        .Append(engine::Tween::To([checkHandle] { return checkHandle ? checkHandle->LocalScale() : engine::Vector3{}; },
            [checkHandle](engine::Vector3 scale) {
                if (checkHandle) {
                    checkHandle->SetLocalScale(scale);
                }
            },
            engine::Vector3{ROW_CHECK_SCALE, ROW_CHECK_SCALE, 1.0f}, ROW_CHECK_SCALE_TIME)
                    .SetEase(engine::Ease::OutBack))
        .Join(Utils::DOFade(check, 1, ROW_CHECK_FADE_TIME))
        .AppendCallback([giftHandle, items, done]() mutable {
            // The drop starts from the gift's place, which can still be read although the gift is
            // switched off; it is only the picture of a reward added earlier.
            if (DropController* drop = DropController::Instance()) {
                drop->DropItems(items, giftHandle ? giftHandle->Position() : engine::Vector3{}, true);
            }
            // The promise resolves here even without a drop controller, and not before the
            // sequence has reached its end.
            done.Resolve();
        });
    _completeAnimation.SetLink(LifeToken());
    return done;
}

void StoryQuestCollectItemsItem::OnDestroy() { _completeAnimation.Kill(); }
