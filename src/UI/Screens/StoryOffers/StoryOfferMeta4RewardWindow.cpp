/*
 * Shows what one task brought and passes the task id on when it closes. OfItem opens the window
 * and fills it through Init, which writes to the parts OnAwake found in the layout. Both buttons
 * lead to Close, which hands over the id before the base class closes the window. The click
 * subscriptions live in _clicks until OnDestroy.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta4RewardWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferTortoise.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view CAMP_REWARD_KIND = "camp_reward";

} // namespace

StoryOfferMeta4RewardWindow* StoryOfferMeta4RewardWindow::OfItem(
    int taskId, const std::string& buttonTextKey, std::function<void(int)> closeCallback)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<StoryOfferMeta4RewardWindow>(
               false,
               [taskId, buttonTextKey, closeCallback](StoryOfferMeta4RewardWindow& window) {
                   // The key and callback are captured by value, so they do not depend on the
                   // caller's arguments still being alive when Init runs.
                   window.Init(taskId, buttonTextKey, closeCallback);
               },
               true)
                              : nullptr;
}

void StoryOfferMeta4RewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    closeButton = WindowLayout::BasicButtonAt(root, "closeButton");
    okbButton = WindowLayout::ButtonAt(root, "okbButton");
    title = WindowLayout::TextAt(root, "title");
    description = WindowLayout::TextAt(root, "description");
    image = WindowLayout::ImageAt(root, "image");
    // The second button is cast to its base so that both pointers fit one list; a button absent
    // from the layout is skipped.
    for (BasicButton* button : {closeButton, static_cast<BasicButton*>(okbButton)}) {
        if (button != nullptr) {
            _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
        }
    }
}

void StoryOfferMeta4RewardWindow::OnDestroy()
{
    // The click handlers capture this, so they are dropped before the base class tears the window
    // down.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}

void StoryOfferMeta4RewardWindow::Init(int taskId, const std::string& buttonTextKey, std::function<void(int)> callback)
{
    _taskId = taskId;
    _closeCallback = std::move(callback);
    WindowLayout::SetText(title, UserStoryOfferTortoise::GetRewardTitle(taskId));
    WindowLayout::SetText(description, UserStoryOfferTortoise::GetRewardDesc(taskId));
    ImagePath = UserStoryOfferTortoise::GetRewardImagePath(taskId);
    if (engine::Image* picture = image.Get()) {
        // Nothing waits for the picture: both handlers are empty, so a failed load is passed over
        // silently.
        IconPlacer::LoadOrStandIn(picture, ImagePath,
            IconStandIn::PortraitOf(CAMP_REWARD_KIND, UserStoryOfferTortoise::GetRewardTitle(taskId), ImagePath))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    if (okbButton != nullptr) {
        okbButton->SetText(Game::Localize(buttonTextKey));
    }
}

void StoryOfferMeta4RewardWindow::Close()
{
    // The callback runs once, whichever button closes the window.
    if (std::function<void(int)> callback = std::exchange(_closeCallback, nullptr)) {
        // The member is already empty here, so a Close made from inside the callback skips this
        // branch. For task 3 the callback gets 3.
        callback(_taskId);
    }
    AbstractWindow::Close();
}

void StoryOfferMeta4RewardWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNyWeekComplete();
    }
}
