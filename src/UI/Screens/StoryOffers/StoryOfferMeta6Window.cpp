/*
 * Shows the event window, relays the scene's steps to its main page and leads the player from the
 * go-to button to the current task's story. Of has the windows controller make the window and run
 * Init, which sets the title and starts the tabs bound in OnAwake. GoTo is the one way on: it
 * either keeps the window for a waiting reward or closes it and opens the story map.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"

#include "Game.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Meta6/Meta6FrameTutor.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageMain.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageRewards.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

StoryOfferMeta6Window* StoryOfferMeta6Window::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferMeta6Window>(false, [](StoryOfferMeta6Window& window) { window.Init(); }, true)
        : nullptr;
}

std::shared_ptr<UserStoryOfferMeta6> StoryOfferMeta6Window::OfferMeta() { return OffersController::GetStoryOfferMeta6(); }

UserStoryOfferMeta6Task* StoryOfferMeta6Window::CurrentTask()
{
    const auto offer = OfferMeta();
    // The cast gives null for a missing task as well as for one of another type, so callers need
    // just one null test.
    return offer != nullptr ? dynamic_cast<UserStoryOfferMeta6Task*>(offer->CurTask()) : nullptr;
}

std::vector<UserStoryOfferMeta6Task*> StoryOfferMeta6Window::OrderedTasks()
{
    const auto offer = OfferMeta();
    return offer != nullptr ? offer->OrderedTasks() : std::vector<UserStoryOfferMeta6Task*>{};
}

UserOffer* StoryOfferMeta6Window::Offer() const { return OfferMeta().get(); }

void StoryOfferMeta6Window::OnAwake()
{
    pageMain = engine::Handle<Meta6WindowPageMain>(BindTabs<Meta6WindowPageMain, Meta6WindowPageRewards>());
}

void StoryOfferMeta6Window::Init()
{
    MetaStoryOfferSteps::FocusEventBuilding();
    // The event's own name heads the window, so the player knows which event it is.
    if (const auto offer = OfferMeta()) {
        WindowLayout::SetText(WindowLayout::TextAt(GetGameObject(), "title"), offer->Title());
    }
    InitTabs(*this, [] { Meta6FrameTutor::Of().Done(); });
}

void StoryOfferMeta6Window::TabClick(const Tab& clickedTab, bool hideAlarm)
{
    // The selected tab is drawn over the others.
    ShowTab(clickedTab, true);
    if (Meta6WindowPageMain* main = pageMain.Get(); main != nullptr && hideAlarm) {
        main->SetAlarm(false);
    }
}

void StoryOfferMeta6Window::GoTo(engine::GameObject& button)
{
    // This copy keeps the event alive through Close, although CurrentTask looks the event up again
    // afterwards.
    const auto offer = OfferMeta();
    if (offer != nullptr && offer->AnyTaskActive()) {
        Utils::ShowFloatingText(button.GetTransform(), Game::Localize("get_reward_title"));
        if (Meta6WindowPageMain* main = pageMain.Get()) {
            main->SetAlarm(true);
        }
        // Returning before Close keeps the window open; the alarm set above stays until TabClick
        // is called with hideAlarm.
        return;
    }
    Close();
    UserStoryOfferMeta6Task* current = CurrentTask();
    // The window is closed by this point whatever the outcome. With no event, or with all tasks
    // complete, the button therefore just closes it and no map opens.
    if (offer != nullptr && !offer->IsAllComplete() && current != nullptr) {
        StoryMapWindow::Of(current->UserStory(), true);
    }
}

engine::Promise<void> StoryOfferMeta6Window::UnlockItem(int itemId)
{
    Meta6WindowPageMain* main = pageMain.Get();
    // An already resolved promise stands in for the missing page, so whoever waits for the
    // unlocking is not held up.
    return main != nullptr ? main->UnlockItem(itemId) : engine::Promise<void>::Resolved();
}

engine::Promise<void> StoryOfferMeta6Window::MoveTo(int stage)
{
    Meta6WindowPageMain* main = pageMain.Get();
    return main != nullptr ? main->MoveTo(stage) : engine::Promise<void>::Resolved();
}

void StoryOfferMeta6Window::SetControlsVisibility(bool visible)
{
    if (Meta6WindowPageMain* main = pageMain.Get()) {
        main->SetControlsVisibility(visible);
    }
}
