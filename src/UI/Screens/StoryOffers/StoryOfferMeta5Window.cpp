/*
 * Opens the event window and hands the scene's calls on to its main page. Of lets the windows
 * controller make the window and run Init, which first focuses the event building and then starts
 * the tabs that OnAwake bound. The page is reached through a handle that is tested on every call,
 * so a call made without the page does nothing instead of failing.
 */
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"

#include "Game.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Meta5/Meta5FrameTutor.h"
#include "UI/Screens/Offers/Meta5/Meta5WindowPageMain.h"
#include "UI/Screens/Offers/Meta5/Meta5WindowPageRewards.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferMeta5.h"

#include "engine/scene/GameObject.h"

StoryOfferMeta5Window* StoryOfferMeta5Window::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferMeta5Window>(false, [](StoryOfferMeta5Window& window) { window.Init(); }, true)
        : nullptr;
}

std::shared_ptr<UserStoryOfferMeta5> StoryOfferMeta5Window::OfferMeta() { return OffersController::GetStoryOfferMeta5(); }

UserStoryOfferMeta5Task* StoryOfferMeta5Window::CurrentTask()
{
    const auto offer = OfferMeta();
    return offer != nullptr ? dynamic_cast<UserStoryOfferMeta5Task*>(offer->CurTask()) : nullptr;
}

// The shared pointer is a temporary here, so the raw pointer stays good only while another owner
// keeps the event alive; use it at once rather than store it.
UserOffer* StoryOfferMeta5Window::Offer() const { return OfferMeta().get(); }

void StoryOfferMeta5Window::OnAwake()
{
    pageMain = engine::Handle<Meta5WindowPageMain>(BindTabs<Meta5WindowPageMain, Meta5WindowPageRewards>());
}

void StoryOfferMeta5Window::Init()
{
    MetaStoryOfferSteps::FocusEventBuilding();
    InitTabs(*this, [] { Meta5FrameTutor::Of().Done(); });
}

void StoryOfferMeta5Window::TabClick(const Tab& clickedTab, bool hideAlarm)
{
    ShowTab(clickedTab, false);
    if (Meta5WindowPageMain* main = pageMain.Get(); main != nullptr && hideAlarm) {
        main->SetAlarm(false);
    }
}

engine::Promise<void> StoryOfferMeta5Window::MoveTo(int stage)
{
    Meta5WindowPageMain* main = pageMain.Get();
    // Without the page the promise comes back already resolved, so a chain waiting for the move
    // still goes on.
    return main != nullptr ? main->MoveTo(stage) : engine::Promise<void>::Resolved();
}

void StoryOfferMeta5Window::ShowProducerReplica(int stage)
{
    if (Meta5WindowPageMain* main = pageMain.Get()) {
        main->ShowProducerReplica(stage);
    }
}

void StoryOfferMeta5Window::SetControlsVisibility(bool visible)
{
    if (Meta5WindowPageMain* main = pageMain.Get()) {
        main->SetControlsVisibility(visible);
    }
}
