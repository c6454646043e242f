/*
 * Shows the title, picture and description of one task's reward. OfItem finds the offer and passes
 * it with the task id to Init, which fills the parts that OnAwake bound. Both buttons only close
 * the window; nothing is granted here, so opening it again for the same task changes no player
 * data.
 */
#include "UI/Screens/StoryOffers/StoryOfferWorkshopRewardWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view REWARD_STAND_IN_KIND = "workshop_reward";

} // namespace

StoryOfferWorkshopRewardWindow* StoryOfferWorkshopRewardWindow::OfItem(int taskId)
{
    // The user and the offers are tested in turn, so a call before the player data exists ends in
    // null like a missing offer.
    std::shared_ptr<UserStoryOfferMeta1> offer = Game::User != nullptr && Game::User->Offers != nullptr
        ? Game::User->Offers->GetByType<UserStoryOfferMeta1>()
        : nullptr;
    WindowsController* windows = Game::Windows();
    if (offer == nullptr || windows == nullptr) {
        return nullptr;
    }
    // The lambda holds the shared pointer and the id by value, so the offer is still alive when
    // the callback runs, whenever that is.
    return windows->ScreenChange<StoryOfferWorkshopRewardWindow>(
        false, [offer, taskId](StoryOfferWorkshopRewardWindow& window) { window.Init(*offer, taskId); }, true);
}

void StoryOfferWorkshopRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    closeButton = WindowLayout::BasicButtonAt(root, "closeButton");
    okbButton = WindowLayout::ButtonAt(root, "okbButton");
    title = WindowLayout::TextAt(root, "title");
    description1 = WindowLayout::TextAt(root, "description1");
    description2 = WindowLayout::TextAt(root, "description2");
    image = WindowLayout::ImageAt(root, "image");
    // The click handlers capture this handle instead of the bare pointer, so a click that arrives
    // after the window is gone finds null and does nothing.
    const engine::Handle<StoryOfferWorkshopRewardWindow> self(this);
    // The cast gives both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (BasicButton* button : {closeButton, static_cast<BasicButton*>(okbButton)}) {
        if (button != nullptr) {
            _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
                if (StoryOfferWorkshopRewardWindow* window = self.Get()) {
                    window->Close();
                }
            }));
        }
    }
}

void StoryOfferWorkshopRewardWindow::OnDestroy()
{
    // The click subscriptions end before the base class tears the window down.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}

void StoryOfferWorkshopRewardWindow::Init(const UserStoryOfferMeta1& offer, int taskId)
{
    WindowLayout::SetText(title, UserStoryOfferMeta1::GetRewardTitle(taskId));
    WindowLayout::SetText(description1, Game::Localize("meta1_reward_receive"));
    WindowLayout::SetText(description2, UserStoryOfferMeta1::GetRewardDesc(taskId));
    // The path is stored even when there is no image to fill, so ImagePath tells what was asked
    // for and not what was loaded.
    ImagePath = offer.GetRewardImagePath(taskId);
    if (engine::Image* picture = image.Get()) {
        // Without the reward's art the picture names the reward, so the window never reads as empty.
        IconPlacer::LoadOrStandIn(picture, ImagePath,
            IconStandIn::SpriteOf(REWARD_STAND_IN_KIND, UserStoryOfferMeta1::GetRewardTitle(taskId), ImagePath))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    if (okbButton != nullptr) {
        okbButton->SetText(Game::Localize("ok"));
    }
}

void StoryOfferWorkshopRewardWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(SHOW_SOUND);
    }
}
