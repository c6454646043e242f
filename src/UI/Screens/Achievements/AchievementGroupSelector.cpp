/*
 * Builds one carousel page per achievement group and keeps the page shown and the screen's
 * selected group in step. Arrow clicks only turn the page; the selection follows from the page
 * change, which writes the new group to the screen. In the other direction SetGroup moves the
 * carousel, and lastGroup is the shared state that stops such a move from being reported back as a
 * new choice.
 */
#include "UI/Screens/Achievements/AchievementGroupSelector.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Achievements/AchievementCarouselItem.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"

#include <algorithm>

AchievementGroupSelector& AchievementGroupSelector::Attach(engine::GameObject& root)
{
    auto& selector = root.AddComponent<AchievementGroupSelector>();
    engine::GameObject* node = TrainLayout::Node(root, "carousel");
    selector.carousel = node != nullptr ? WindowLayout::CarouselAt(*node, "carousel") : nullptr;
    selector.prevButton = TrainLayout::PlainButton(root, "prevButton");
    selector.nextButton = TrainLayout::PlainButton(root, "nextButton");
    return selector;
}

// Call it once after Attach, since panels and subscriptions are added to those already there. A
// missing carousel or panel template leaves the group list empty.
void AchievementGroupSelector::Init(AchievementsScreen& screen)
{
    engine::PageScroller* pages = carousel.Get();
    const auto panel = WindowTemplates::Load("Windows/AchievementCarouselItem", AchievementCarouselItem::Attach);
    const std::vector<UserAchievementGroup*> all = screen.AllGroups();
    for (UserAchievementGroup* group : all) {
        if (pages == nullptr || !panel) {
            break;
        }
        if (auto* item = pages->AddPage(*panel).GetComponent<AchievementCarouselItem>()) {
            item->Init(group, screen.Icons());
            // The position in groups serves as the page index in SetGroup and OnPanelChanged, so
            // both must grow together and in the same order.
            groups.emplace_back(item);
        }
    }
    // The move itself waits for the next frame, by which time the page subscription below is in
    // place; its page change then updates the arrows, which for now reflect the current page.
    SetGroup(screen.LastGroup(), true);
    RefreshButtonsSnap();
    engine::Handle<AchievementsScreen> owner(&screen);
    for (BasicButton* arrow : {prevButton.Get(), nextButton.Get()}) {
        if (arrow == nullptr) {
            continue;
        }
        const bool next = arrow == nextButton.Get();
        _subscriptions.Add(arrow->onClick().Subscribe([this, next](const engine::Unit&) {
            PlaySoundNavi();
            if (carousel) {
                next ? carousel->NextPage() : carousel->PreviousPage();
            }
        }));
    }
    if (pages != nullptr) {
        _subscriptions.Add(pages->OnPageChanged().Subscribe([this, owner](const int&) {
            if (owner) {
                OnPanelChanged(*owner);
            }
        }));
    }
}

void AchievementGroupSelector::OnPanelChanged(AchievementsScreen& screen)
{
    // Without a carousel the index is -1, no item is found and the selection stays as it is.
    const int current = carousel ? carousel->CurrentPage() : -1;
    AchievementCarouselItem* item
        = current >= 0 && current < static_cast<int>(groups.size()) ? groups[static_cast<std::size_t>(current)].Get() : nullptr;
    // After a silent SetGroup to group B, lastGroup is already B, so landing on B's page skips
    // SetValue; a swipe on to C differs and selects C.
    if (item != nullptr && item->Group() != lastGroup) {
        lastGroup = item->Group();
        screen.Group.SetValue(lastGroup);
    }
    PlaySoundNavi();
    RefreshButtonsSnap();
}

void AchievementGroupSelector::SetGroup(UserAchievementGroup* group, bool silent)
{
    // A group without a live panel gives -1, and the carousel then stays where it is.
    const auto found = std::find_if(groups.begin(), groups.end(), [group](const auto& item) { return item && item->Group() == group; });
    const int index = found != groups.end() ? static_cast<int>(found - groups.begin()) : -1;
    if (silent) {
        lastGroup = group;
    }
    // This callback is not among the subscriptions that OnDestroy drops, so it checks through a
    // handle that the selector still exists a frame later.
    engine::Handle<AchievementGroupSelector> self(this);
    Utils::NextFrame().Done([self, index] {
        if (self && self->carousel && index >= 0) {
            self->carousel->GoToPage(index);
        }
    });
}

// Hides the arrow that leads nowhere: of 3 pages, page 0 shows only next and page 2 only previous.
// With no carousel or no pages both are hidden.
void AchievementGroupSelector::RefreshButtonsSnap()
{
    const int current = carousel ? carousel->CurrentPage() : 0;
    const int count = carousel ? carousel->PageCount() : 0;
    if (nextButton) {
        nextButton->GetGameObject().SetActive(current < count - 1);
    }
    if (prevButton) {
        prevButton->GetGameObject().SetActive(current > 0);
    }
}

void AchievementGroupSelector::PlaySoundNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

// The click and page callbacks capture this directly, so they must not outlive the component.
void AchievementGroupSelector::OnDestroy() { _subscriptions.Dispose(); }
