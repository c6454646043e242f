/*
 * Shows one collect-items group and pays out what is finished in it. Of passes the group to Init
 * while the window opens; Init stores it and Draw builds the texts, the main gift with its hint,
 * and the rows kept in itemClips. OnStart then starts the payouts: PayNext works through the
 * completed tasks and CheckMainReward follows once that chain has resolved. Drawing has to come
 * first, because PayNext looks in itemClips for the row to animate. The later promise steps go
 * through a Handle to the window, as it may close while a payment is still running.
 */
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/QuestItemsHint.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/StoryQuestCollectItemsWindow/StoryQuestCollectItemsItem.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr const char* GIFT_PICTURE = "img/story/collect_items_gift";
constexpr std::string_view GIFT_STAND_IN_KIND = "gift";
constexpr float GIFT_WOBBLE_ANGLE = -5.0f;
// Out and back together make a wobble cycle of 2.0 + 1.5 = 3.5, the return being the quicker half.
constexpr float GIFT_WOBBLE_OUT_TIME = 2.0f;
constexpr float GIFT_WOBBLE_BACK_TIME = 1.5f;
// The rows stack down the container from its top.
constexpr float COLLECT_ROW_TOP = 180.0f;
// With MAX_ITEMS at four the rows land at 180, 60, -60 and -180, evenly about the container's
// anchor. Changing the step or the limit alone breaks that balance.
constexpr float COLLECT_ROW_STEP = 120.0f;

// Getter and setter both test the handle, since the tween may still tick after the gift is gone:
// it then reads 0 and writes nothing.
engine::Tween CollectGiftRotation(const engine::Handle<engine::RectTransform>& gift, float angle, float duration, engine::Ease ease)
{
    return engine::Tween::To([gift] { return gift ? gift->LocalRotation() : 0.0f; },
        [gift](float value) {
            if (gift) {
                gift->SetLocalRotation(value);
            }
        },
        angle, duration)
        .SetEase(ease);
}

} // namespace

void StoryQuestCollectItemsWindow::ShowGiftPicture(engine::Image& image)
{
    IconPlacer::LoadOrStandIn(&image, GIFT_PICTURE,
        IconStandIn::PortraitOf(GIFT_STAND_IN_KIND, Game::Localize("story_quest_collect_items_gift"), "gift")).Done();
}

StoryQuestCollectItemsWindow* StoryQuestCollectItemsWindow::Of(
    WindowsController& windows, std::shared_ptr<UserStoryCollectItemsQuest> group)
{
    // The callback borrows windows and group by reference, so it has to run before ScreenChange
    // returns. It sets _windows ahead of Init and moves the group out, leaving the parameter
    // empty.
    return windows.ScreenChange<StoryQuestCollectItemsWindow>(false,
        [&windows, &group](StoryQuestCollectItemsWindow& window) {
            window._windows = &windows;
            window.Init(std::move(group));
        },
        false);
}

void StoryQuestCollectItemsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TextTitle = Utils::GetChildComponentByName<engine::Text>(root, "TextTitle");
    TextGift = Utils::GetChildComponentByName<engine::Text>(root, "TextGift");
    GiftIcon = Utils::GetChildComponentByName<engine::Image>(root, "GiftIcon");
    ItemContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "ItemContainer");
    WindowLayout::AddCloser(*this);
}

void StoryQuestCollectItemsWindow::Init(std::shared_ptr<UserStoryCollectItemsQuest> group)
{
    // Draw reads the group without a test of its own, so a null one must stop here. The window
    // then stays undrawn, and both payout steps find no group and resolve at once.
    if (group == nullptr) {
        return;
    }
    userStoryCollectItemsQuest = std::move(group);
    Draw();
}

void StoryQuestCollectItemsWindow::Draw()
{
    if (TextTitle) {
        TextTitle->SetText(Game::Localize("story_quest_collect_items_title"));
    }
    if (TextGift) {
        TextGift->SetText(Game::Localize("story_quest_collect_items_desc"));
    }
    StartGiftWobble();
    if (GiftIcon) {
        ShowGiftPicture(*GiftIcon);
        const UserQuestLocation* reward = userStoryCollectItemsQuest->RewardQuest;
        // The hint keeps its own copy of the list and never goes back to the quest. Without a
        // reward quest the list is empty.
        const std::vector<ItemCount> items = reward != nullptr ? reward->RewardItems() : std::vector<ItemCount>{};
        HintBuilder::SetupOnMouseEnterOrDownHint<QuestItemsHint>(
            GiftIcon->GetGameObject(), [items](QuestItemsHint& hint) { hint.SetData(items); });
    }
    // With no container or no template there are no rows; itemClips stays empty and PayNext then
    // pays the completed tasks directly, without animation.
    const std::optional<engine::Template> row = WindowTemplates::Load(ITEM_TEMPLATE_PATH);
    if (!ItemContainer || !row) {
        return;
    }
    const auto& tasks = userStoryCollectItemsQuest->TaskQuests;
    // Of six tasks, say, only 0 to 3 get a row; 4 and 5 are left to the rowless branch of PayNext.
    for (int i = 0; i < MAX_ITEMS && i < static_cast<int>(tasks.size()); ++i) {
        engine::GameObject& copy = row->Instantiate(&ItemContainer->GetGameObject());
        engine::RectTransform::Ensure(copy).SetAnchoredPosition({0, COLLECT_ROW_TOP - COLLECT_ROW_STEP * static_cast<float>(i)});
        auto& item = copy.AddComponent<StoryQuestCollectItemsItem>();
        item.Init(i, tasks[static_cast<std::size_t>(i)]);
        itemClips.emplace_back(&item);
    }
}

// Restarted at each end, so it wobbles while the window lives.
void StoryQuestCollectItemsWindow::StartGiftWobble()
{
    if (!GiftIcon) {
        return;
    }
    const engine::Handle<engine::RectTransform> gift(&engine::RectTransform::Ensure(GiftIcon->GetGameObject()));
    // The second tween ends at 0, the upright angle, so the next loop starts without a jump.
    _giftWobble = engine::Sequence::Create()
                      .Append(CollectGiftRotation(gift, GIFT_WOBBLE_ANGLE, GIFT_WOBBLE_OUT_TIME, engine::Ease::InOutBack))
                      .Append(CollectGiftRotation(gift, 0.0f, GIFT_WOBBLE_BACK_TIME, engine::Ease::InOutQuad))
                      .SetLoops(-1);
    _giftWobble.SetLink(LifeToken());
}

void StoryQuestCollectItemsWindow::OnStart()
{
    AbstractWindow::OnStart();
    const engine::Handle<StoryQuestCollectItemsWindow> self(this);
    // The main reward waits for the task payments. If one of them fails, the Then step is skipped
    // and Catch turns the error into false, so the main prize is not tried on this opening.
    AutoCompleteTaskQuests()
        .Then([self] { return self ? self->CheckMainReward() : engine::Promise<bool>::Resolved(false); })
        .Catch([](const std::exception_ptr&) { return false; })
        .Done();
}

engine::Promise<void> StoryQuestCollectItemsWindow::AutoCompleteTaskQuests()
{
    if (userStoryCollectItemsQuest == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The list is shared rather than copied, so each continuation of PayNext goes on with what the
    // previous one left.
    return PayNext(std::make_shared<std::vector<UserQuestLocation*>>(userStoryCollectItemsQuest->CompletedTaskQuests()));
}

// Rowless and already rewarded quests are dealt with inside the loop; the first row that needs an
// animation ends the call, and its promise calls PayNext again for the rest. With A rowless and B
// and C in rows, A is paid at once, B animates, and C starts when B is done.
engine::Promise<void> StoryQuestCollectItemsWindow::PayNext(std::shared_ptr<std::vector<UserQuestLocation*>> queue)
{
    while (!queue->empty()) {
        UserQuestLocation* quest = queue->front();
        // Taken off before anything is paid, so the next call can't meet the same quest again.
        queue->erase(queue->begin());
        // An empty handle never matches, so a quest whose row has been destroyed counts as
        // rowless.
        const auto row = std::find_if(itemClips.begin(), itemClips.end(),
            [quest](const engine::Handle<StoryQuestCollectItemsItem>& clip) { return clip && clip->UserStoryQuest == quest; });
        if (row == itemClips.end()) {
            // Beyond the rows shown: paid all the same, or the main prize would end the group with it unpaid.
            if (!quest->GotReward()) {
                // Read before CompleteQuest, so the items handed over don't depend on what
                // completing does to the quest.
                const std::vector<ItemCount> items = quest->RewardItems();
                quest->Parent->CompleteQuest(*quest);
                if (Game::User != nullptr && Game::User->Items != nullptr) {
                    Game::User->Items->AddItems(items);
                }
            }
            continue;
        }
        if ((*row)->IsRewardGet) {
            continue;
        }
        const engine::Handle<StoryQuestCollectItemsWindow> self(this);
        return (*row)->StartCompleteAnimation().Then([self, queue] {
            return self ? self->PayNext(queue) : engine::Promise<void>::Resolved();
        });
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<bool> StoryQuestCollectItemsWindow::CheckMainReward()
{
    const auto group = userStoryCollectItemsQuest;
    // GotReward keeps the main prize from being paid again when the window is opened later; an
    // unfinished task also ends here with false.
    if (group == nullptr || group->RewardQuest == nullptr || group->RewardQuest->GotReward() || !group->IsAllTasksCompleted()) {
        return engine::Promise<bool>::Resolved(false);
    }
    if (OffersController* offers = OffersController::OfHud(); offers != nullptr && group->userCollectItemsQuestIcon) {
        offers->RemoveOfferIconByData(group->userCollectItemsQuestIcon.get());
    }
    const engine::Handle<StoryQuestCollectItemsWindow> self(this);
    // Copied out of the window, because the items window opens after this one has closed and may
    // be gone.
    const engine::Handle<WindowsController> windows = _windows;
    return group->GetPrize().Then([self, windows](const std::vector<ItemCount>& prize) {
        if (self) {
            self->Close();
        }
        // Outside the test of self on purpose: the prize is added and shown even if the player
        // closed the window while GetPrize was pending.
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(prize);
        }
        (windows ? YouGotItemsWindow::Of(*windows, prize, YouGotItemsWindow::TYPE_GOT)
                 : YouGotItemsWindow::Of(prize, YouGotItemsWindow::TYPE_GOT))
            .Done();
        return true;
    });
}

void StoryQuestCollectItemsWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void StoryQuestCollectItemsWindow::OnDestroy()
{
    _giftWobble.Kill();
    AbstractWindow::OnDestroy();
}
