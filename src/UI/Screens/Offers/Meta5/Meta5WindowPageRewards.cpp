/*
 * Fills a strip with one item per task and keeps the caption, text and take button in step with
 * the item on the current panel. AfterInit builds the strip and subscribes to it, and the first
 * showing scrolls to the reward that matters now. From then on page changes lead to
 * RewardItemScrolled, which redraws the details from the selected item's task. The strip's current
 * panel is the only record of the selection.
 */
#include "UI/Screens/Offers/Meta5/Meta5WindowPageRewards.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta5/Meta5RewardItem.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Story/UserStory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <exception>

void Meta5WindowPageRewards::AfterInit()
{
    engine::GameObject& root = GetGameObject();
    takeRewardButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "takeRewardButton"));
    rewardCaption = WindowLayout::TextAt(root, "rewardCaption");
    rewardDesc = WindowLayout::TextAt(root, "rewardDesc");
    snapScroller = engine::Handle<engine::PageScroller>(WindowLayout::ClippedCarouselAt(root, "snapScroller"));
    itemsContainer = snapScroller ? WindowLayout::Node(snapScroller->GetGameObject(), "content") : nullptr;
    // Attach puts the item component on the template, which is how FillRewardItems can find it on
    // each copy.
    rewardItemTemplate = WindowTemplates::Load(Meta5RewardItem::TEMPLATE_PATH, Meta5RewardItem::Attach);
    const engine::Handle<Meta5WindowPageRewards> self(this);
    if (BasicButton* take = takeRewardButton.Get()) {
        // Hidden until RewardItemScrolled finds an active task on the selected panel.
        take->GetGameObject().SetActive(false);
        _subscriptions.Add(take->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta5WindowPageRewards* page = self.Get()) {
                page->ClickGetReward();
            }
        }));
    }
    FillRewardItems();
    // Subscribed only after the strip is filled, so page changes raised while pages are being
    // added do not reach RewardItemScrolled.
    if (engine::PageScroller* strip = snapScroller.Get()) {
        _subscriptions.Add(strip->OnPageChanged().Subscribe([self](const int&) {
            if (Meta5WindowPageRewards* page = self.Get()) {
                page->RewardItemScrolled();
            }
        }));
    }
}

void Meta5WindowPageRewards::FillRewardItems()
{
    const auto offer = StoryOfferMeta5Window::OfferMeta();
    engine::PageScroller* strip = snapScroller.Get();
    if (offer != nullptr && strip != nullptr && rewardItemTemplate) {
        for (UserStoryOfferMeta5Task* task : offer->OrderedTasks()) {
            if (auto* item = strip->AddPage(*rewardItemTemplate).GetComponent<Meta5RewardItem>()) {
                item->Init(task);
                // Kept in the order of the pages, because GetSelectedItem uses the panel number as
                // an index into this list.
                RewardItems.emplace_back(item);
            }
        }
    }
    // The template is let go once the copies exist, so a second call adds nothing.
    rewardItemTemplate.reset();
}

void Meta5WindowPageRewards::OnEnable()
{
    // The page is made hidden or shown by its window; its first showing after the set-up selects the reward.
    if (MetaWindow) {
        // MetaWindow is empty until Init, so being enabled earlier does not use up the single
        // first showing.
        FirstShow();
    }
}

void Meta5WindowPageRewards::FirstShow()
{
    if (_shown) {
        return;
    }
    // Set before the delayed work, so hiding and showing the page again within the same frame does
    // not schedule it twice.
    _shown = true;
    WindowLayout::SetText(rewardCaption, {});
    WindowLayout::SetText(rewardDesc, {});
    const engine::Handle<Meta5WindowPageRewards> self(this);
    // The selection waits for the next frame, and by then the page may be destroyed, hence the
    // handle.
    Utils::NextFrame().Done(
        [self] {
            Meta5WindowPageRewards* page = self.Get();
            if (page == nullptr) {
                return;
            }
            const auto offer = StoryOfferMeta5Window::OfferMeta();
            const UserStoryOfferMeta5Task* current = StoryOfferMeta5Window::CurrentTask();
            if (offer != nullptr && !offer->IsAllComplete()) {
                // An active task with id 3 selects panel 2. With none active, two completed tasks
                // also select panel 2, the first unfinished one.
                const int panel = current != nullptr && current->IsActive() ? current->Id - 1 : offer->CompleteCount();
                if (engine::PageScroller* strip = page->snapScroller.Get(); strip != nullptr && panel != 0) {
                    strip->GoToPage(panel);
                    // Here the strip's page change is relied on to call RewardItemScrolled. Panel
                    // 0, a missing strip and a finished offer bring no such move, so they fall
                    // through to the direct call.
                    return;
                }
            }
            page->RewardItemScrolled();
        },
        [](const std::exception_ptr&) {});
}

Meta5RewardItem* Meta5WindowPageRewards::GetSelectedItem() const
{
    const engine::PageScroller* strip = snapScroller.Get();
    const int panel = strip != nullptr ? strip->CurrentPage() : -1;
    // Without a strip the panel is -1 and fails the lower bound; a panel past the last item fails
    // the upper one. Both give null, which callers must check.
    return panel >= 0 && panel < static_cast<int>(RewardItems.size()) ? RewardItems[static_cast<std::size_t>(panel)].Get()
                                                                      : nullptr;
}

void Meta5WindowPageRewards::RewardItemScrolled()
{
    const Meta5RewardItem* item = GetSelectedItem();
    if (item == nullptr || item->Task == nullptr) {
        return;
    }
    const UserStoryOfferMeta5Task& task = *item->Task;
    WindowLayout::SetText(rewardCaption, item->ItemName());
    // Stays empty for a task that is complete and no longer active, which clears the text left by
    // the previous panel.
    std::string text;
    if (task.IsActive()) {
        text = Game::Localize("meta5_reward_desc2");
    } else if (!task.IsComplete()) {
        const ::UserStory* story = task.UserStory();
        // For a task still to be done, the text names the story it belongs to, or has an empty
        // title when there is none.
        text = Game::Localize("meta5_reward_desc1", {story != nullptr ? story->Title() : std::string()});
    }
    WindowLayout::SetText(rewardDesc, text);
    WindowLayout::SetActive(takeRewardButton ? &takeRewardButton->GetGameObject() : nullptr, task.IsActive());
}

void Meta5WindowPageRewards::ClickGetReward()
{
    const Meta5RewardItem* item = GetSelectedItem();
    const auto offer = StoryOfferMeta5Window::OfferMeta();
    // The state is checked again at the click, since the task may have changed after the button
    // was shown.
    if (item != nullptr && item->Task != nullptr && item->Task->IsActive() && offer != nullptr) {
        offer->EndCurrentTaskAndShowReward(item->Task->Id);
    }
}

void Meta5WindowPageRewards::OnDestroy() { _subscriptions.Dispose(); }
