/*
 * Reduces the event's state to a count of taken rewards and paints the row from it: markers below
 * the count look taken, the one at the count active.
 */
#include "UI/Screens/Offers/Meta4/Meta4RewardProgress.h"

#include "Game.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int REWARD_MARKERS = 5;

void SetSprite(const std::vector<engine::Handle<engine::Image>>& images, int index, const std::optional<engine::Sprite>& sprite)
{
    // A missing image is skipped, so the row may have fewer arrows than markers.
    if (index >= 0 && index < static_cast<int>(images.size()) && images[index].Get() != nullptr) {
        images[index]->SetSprite(sprite);
    }
}

} // namespace

void Meta4RewardProgress::Init(const std::string& islandName)
{
    WindowLayout::SetText(bubbleText, Game::Localize("meta4_reward_info", {islandName}));
}

void Meta4RewardProgress::ShowState(Meta4State state)
{
    const Meta4TaskStep at = ToMeta4TaskStep(state);
    // A task's reward counts from step 4: task 3 at step 2 gives 2, at step 4 gives 3. Task 5 at
    // step 4 gives 5, which leaves no active marker.
    const int taken = at.Step == 4 ? at.Task : at.Task - 1;
    if (taken > 0) {
        TakenTo(taken - 1);
    }
    if (taken < REWARD_MARKERS) {
        Active(taken);
    }
}

void Meta4RewardProgress::Active(int index) { SetSprite(markers, index, activeRewardSprite); }

void Meta4RewardProgress::TakenTo(int max)
{
    for (int i = 0; i <= max; ++i) {
        SetSprite(markers, i, takenRewardSprite);
        SetSprite(arrows, i, activeArrowSprite);
    }
}
