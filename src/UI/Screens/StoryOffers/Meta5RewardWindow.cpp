/*
 * Shows what a task gives and lets the caller wait until the window is closed. Of opens the window
 * and runs Init, which fills the nodes bound in OnAwake, drops the task's entity if there is one
 * and loads the picture. The task is held as a raw pointer that IconPath reads again, so it must
 * outlive that use.
 */
#include "UI/Screens/StoryOffers/Meta5RewardWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferMeta5Task.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

constexpr std::string_view META5_REWARD_KIND = "meta5_reward";

} // namespace

engine::Promise<void> Meta5RewardWindow::Of(const UserStoryOfferMeta5Task* task)
{
    WindowsController* windows = Game::Windows();
    const Meta5RewardWindow* window = windows != nullptr
        ? windows->ScreenChange<Meta5RewardWindow>(false, [task](Meta5RewardWindow& made) { made.Init(task); }, false)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void Meta5RewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    icon = WindowLayout::ImageAt(root, "icon");
    rewardName = WindowLayout::TextAt(root, "rewardName");
    desc = WindowLayout::TextAt(root, "desc");
    WindowLayout::AddCloser(*this);
    if (BasicButton* confirm = WindowLayout::BasicButtonAt(root, "btnOk")) {
        // The click handler holds a handle instead of this, so a click that arrives after the
        // window is gone does nothing.
        const engine::Handle<Meta5RewardWindow> self(this);
        _confirm = confirm->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta5RewardWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
}

void Meta5RewardWindow::Init(const UserStoryOfferMeta5Task* task)
{
    // Stored before the null check, so Init with null also clears an earlier task and IconPath
    // then gives an empty string.
    Task = task;
    if (task == nullptr) {
        return;
    }
    // The id picks both texts: task 3 reads meta5_item3 and meta5_desc_reward3.
    WindowLayout::SetText(rewardName, Game::Localize("meta5_item" + std::to_string(task->Id)));
    WindowLayout::SetText(desc, Game::Localize("meta5_desc_reward" + std::to_string(task->Id)));
    if (DropController* drop = DropController::Instance(); drop != nullptr && task->Entity != nullptr) {
        drop->DropEntities(task->Entity);
    }
    if (engine::Image* image = icon.Get()) {
        IconPlacer::LoadOrStandIn(image, IconPath(),
            IconStandIn::PortraitOf(META5_REWARD_KIND, Game::Localize("meta5_item" + std::to_string(task->Id)), IconPath()))
            .Done();
    }
}

std::string Meta5RewardWindow::IconPath() const { return Task != nullptr ? Task->RewardIcon() : std::string(); }

void Meta5RewardWindow::OnDestroy()
{
    _confirm.Dispose();
    AbstractWindow::OnDestroy();
}
