/*
 * Shows one reward item per task on a strip and keeps the texts and the two buttons in step with
 * the page in view. AfterInit binds the nodes, connects the buttons, fills the strip and only then
 * listens for page changes. Each change leads to RewardItemScrolled, which finds its item through
 * GetSelectedItem, as the take click does. The first showing with a window set picks the opening
 * page one frame later. Taking a reward is left to the offer, which gets the selected task.
 */
#include "UI/Screens/Offers/Meta6/Meta6WindowPageRewards.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta6/Meta6RewardItem.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Story/UserStory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <exception>

void Meta6WindowPageRewards::FindFields()
{
    engine::GameObject& root = GetGameObject();
    goToButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "goToButton"));
    takeRewardButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "takeRewardButton"));
    rewardCaption = WindowLayout::TextAt(root, "rewardCaption");
    rewardDesc1 = WindowLayout::TextAt(root, "rewardDesc1");
    rewardDesc2 = WindowLayout::TextAt(root, "rewardDesc2");
    snapScroller = engine::Handle<engine::PageScroller>(WindowLayout::ClippedCarouselAt(root, "snapScroller"));
    // The container is looked up beneath the strip, so it can only be found once snapScroller is
    // bound.
    itemsContainer = snapScroller ? WindowLayout::Node(snapScroller->GetGameObject(), "content") : nullptr;
    // Attach is handed over with the template because FillRewardItems expects a Meta6RewardItem on
    // each page it adds.
    rewardItemTemplate = WindowTemplates::Load(Meta6RewardItem::TEMPLATE_PATH, Meta6RewardItem::Attach);
}

void Meta6WindowPageRewards::AfterInit()
{
    FindFields();
    const engine::Handle<Meta6WindowPageRewards> self(this);
    if (BasicButton* take = takeRewardButton.Get()) {
        // Hidden until RewardItemScrolled has found an active task on the selected page.
        take->GetGameObject().SetActive(false);
        _subscriptions.Add(take->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta6WindowPageRewards* page = self.Get()) {
                page->ClickGetReward();
            }
        }));
    }
    if (BasicButton* goTo = goToButton.Get()) {
        _subscriptions.Add(goTo->onClick().Subscribe([self](const engine::Unit&) {
            Meta6WindowPageRewards* page = self.Get();
            StoryOfferMeta6Window* window = page != nullptr ? page->MetaWindow.Get() : nullptr;
            if (window != nullptr && page->goToButton) {
                window->GoTo(page->goToButton->GetGameObject());
            }
        }));
    }
    // Filled before the page-change subscription below, so changes raised while pages are being
    // added do not reach RewardItemScrolled.
    FillRewardItems();
    if (engine::PageScroller* strip = snapScroller.Get()) {
        _subscriptions.Add(strip->OnPageChanged().Subscribe([self](const int&) {
            if (Meta6WindowPageRewards* page = self.Get()) {
                page->RewardItemScrolled();
            }
        }));
    }
}

// RewardItems has to match the strip page for page, since GetSelectedItem uses the page number as
// its index.
void Meta6WindowPageRewards::FillRewardItems()
{
    engine::PageScroller* strip = snapScroller.Get();
    if (strip != nullptr && rewardItemTemplate) {
        for (UserStoryOfferMeta6Task* task : StoryOfferMeta6Window::OrderedTasks()) {
            if (auto* item = strip->AddPage(*rewardItemTemplate).GetComponent<Meta6RewardItem>()) {
                item->Init(task);
                RewardItems.emplace_back(item);
            }
        }
    }
    // The template is needed for one filling only. After the reset a second call finds it empty
    // and adds no duplicate pages.
    rewardItemTemplate.reset();
}

void Meta6WindowPageRewards::OnEnable()
{
    // The page is made hidden or shown by its window; its first showing after the set-up selects the reward.
    if (MetaWindow) {
        FirstShow();
    }
}

// Runs its body once in the page's life; later showings keep the page the player left the strip
// on.
void Meta6WindowPageRewards::FirstShow()
{
    if (_shown) {
        return;
    }
    _shown = true;
    // Blanks the texts so that the template's own wording is not seen during the frame before the
    // selection.
    WindowLayout::SetText(rewardCaption, {});
    WindowLayout::SetText(rewardDesc1, {});
    WindowLayout::SetText(rewardDesc2, {});
    const engine::Handle<Meta6WindowPageRewards> self(this);
    Utils::NextFrame().Done(
        [self] {
            Meta6WindowPageRewards* page = self.Get();
            if (page == nullptr) {
                return;
            }
            const auto offer = StoryOfferMeta6Window::OfferMeta();
            const UserStoryOfferMeta6Task* current = StoryOfferMeta6Window::CurrentTask();
            if (offer != nullptr && !offer->IsAllComplete()) {
                // A current task with a waiting reward opens its own page, so active task 3 gives
                // page 2. Otherwise the number of completed tasks is the index of the first one
                // not done: with two complete, page 2 again, the third task.
                const int panel = current != nullptr && current->IsActive() ? current->Id - 1 : offer->CompleteCount();
                engine::PageScroller* strip = page->snapScroller.Get();
                // For other pages the texts come through the page-change subscription. Page 0 is
                // filled directly below, as are a finished offer and a page without a strip.
                if (panel != 0 && strip != nullptr) {
                    strip->GoToPage(panel);
                    return;
                }
            }
            page->RewardItemScrolled();
        },
        [](const std::exception_ptr&) {});
}

// A missing strip counts as page -1 and so falls out of range like any index past the items. The
// result is also null when the item itself has been destroyed.
Meta6RewardItem* Meta6WindowPageRewards::GetSelectedItem() const
{
    const engine::PageScroller* strip = snapScroller.Get();
    const int panel = strip != nullptr ? strip->CurrentPage() : -1;
    return panel >= 0 && panel < static_cast<int>(RewardItems.size()) ? RewardItems[static_cast<std::size_t>(panel)].Get()
                                                                      : nullptr;
}

// Without an item or its task, the texts and buttons stay as they were.
void Meta6WindowPageRewards::RewardItemScrolled()
{
    const Meta6RewardItem* item = GetSelectedItem();
    if (item == nullptr || item->Task == nullptr) {
        return;
    }
    const UserStoryOfferMeta6Task& task = *item->Task;
    WindowLayout::SetText(rewardCaption, item->ItemName());
    WindowLayout::SetText(rewardDesc1, Game::Localize("meta6_reward_desc_" + std::to_string(task.Id)));
    // Stays empty for a completed task, and is still written below so that the line of the
    // previously selected reward is cleared.
    std::string second;
    if (task.IsActive()) {
        second = Game::Localize("meta6_reward_get");
    } else if (!task.IsComplete()) {
        const ::UserStory* story = task.UserStory();
        second = Game::Localize("meta6_reward_brief", {story != nullptr ? story->Title() : std::string()});
    }
    WindowLayout::SetText(rewardDesc2, second);
    // The two buttons exclude each other: an active task offers the reward, and only a current
    // task that is not active offers the way to its island.
    const bool takeShown = task.IsActive();
    WindowLayout::SetActive(takeRewardButton ? &takeRewardButton->GetGameObject() : nullptr, takeShown);
    WindowLayout::SetActive(goToButton ? &goToButton->GetGameObject() : nullptr, !takeShown && task.IsCurrent());
}

void Meta6WindowPageRewards::ClickGetReward()
{
    Meta6RewardItem* item = GetSelectedItem();
    const auto offer = StoryOfferMeta6Window::OfferMeta();
    // The state is checked again at the click, because the button shows what was true at the last
    // page change and the task may have moved on since.
    if (item != nullptr && item->Task != nullptr && item->Task->IsActive() && offer != nullptr) {
        offer->EndCurrentTaskAndShowReward(item->Task);
    }
}

void Meta6WindowPageRewards::OnDestroy() { _subscriptions.Dispose(); }
