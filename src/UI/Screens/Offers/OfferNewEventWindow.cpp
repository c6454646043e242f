/*
 * Announces an event and sends the player to the store for an update. Of opens the window and
 * passes the offer to Init, which fills the elements that OnAwake has bound and closes at once
 * when there is no offer. The pictures load on their own, and nothing here waits for them.
 */
#include "UI/Screens/Offers/OfferNewEventWindow.h"

#include "Game.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferNewEvent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

OfferNewEventWindow* OfferNewEventWindow::Of(
    std::shared_ptr<UserOfferNewEvent> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferNewEventWindow* OfferNewEventWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferNewEvent> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The offer is captured by reference and moved from, so the callback has to run before this
    // call returns.
    return windows.ScreenChange<OfferNewEventWindow>(
        false, [&offer](OfferNewEventWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferNewEventWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    descTMP = TrainLayout::Text(root, "descTMP");
    botText = TrainLayout::Text(root, "botText");
    LeftImg = TrainLayout::Image(root, "LeftImg");
    RightImg = TrainLayout::Image(root, "RightImg");
    btn = TrainLayout::TextIconButton(root, "btn");
}

void OfferNewEventWindow::Init(std::shared_ptr<UserOfferNewEvent> offer)
{
    userOffer = std::move(offer);
    if (userOffer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(titleTMP.Get(), userOffer->Title());
    OfferViews::SetText(descTMP.Get(), userOffer->Desc());
    // Without their art the two pictures still tell apart: the event on the
    // left, what it gives on the right.
    constexpr std::string_view EVENT_STAND_IN_KIND = "new_event";
    IconPlacer::LoadOrStandIn(LeftImg.Get(), userOffer->LeftImage(),
        IconStandIn::PortraitOf(EVENT_STAND_IN_KIND, Game::Localize("stand_in_new_event"), userOffer->LeftImage()))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    IconPlacer::LoadOrStandIn(RightImg.Get(), userOffer->RightImage(),
        IconStandIn::PortraitOf(EVENT_STAND_IN_KIND, Game::Localize("stand_in_prizes"), userOffer->RightImage()))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    OfferViews::SetText(botText.Get(), Game::Localize("new_event_need_update_desc"));
    if (btn) {
        btn->SetText(Game::Localize("update_button"));
        // The handler captures nothing, so it does not depend on the window's lifetime. Without a
        // mobile platform object a click has no effect.
        btn->onClick().Subscribe([](engine::Unit) {
            if (Game::Mobile != nullptr) {
                Game::Mobile->GoToStore();
            }
        });
    }
}

UserOffer* OfferNewEventWindow::Offer() const { return userOffer.get(); }
