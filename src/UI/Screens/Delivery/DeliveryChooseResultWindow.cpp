/*
 * Lists the offers brought back by the car and lets the player buy one or discard them. OnAwake
 * collects the slots and Init fills them from the player's delivery, marking the first. A tap goes
 * from the view to OnSelectItem, which moves the mark and refreshes the buy button. The choice is
 * not stored in the window: both the buy handler and UpdateBuyButton find it by asking the views,
 * so marks must be set before the button is updated.
 */
#include "UI/Screens/Delivery/DeliveryChooseResultWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/Screens/Delivery/DeliveryChooseResultView.h"
#include "UI/Screens/Delivery/DeliveryPremium.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/TimerTitlePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

UserDelivery* ResultDelivery() { return Game::User != nullptr ? Game::User->Delivery.get() : nullptr; }

} // namespace

DeliveryChooseResultWindow* DeliveryChooseResultWindow::Of(WindowsController& windows, MapObjectDeliveryCar& car)
{
    // The handle lets the callback see that the car has been destroyed, in which case the window
    // is left unfilled.
    engine::Handle<MapObjectDeliveryCar> held(&car);
    return windows.ScreenChange<DeliveryChooseResultWindow>(true, [held](DeliveryChooseResultWindow& window) {
        if (MapObjectDeliveryCar* alive = held.Get()) {
            window.Init(*alive);
        }
    }, true);
}

void DeliveryChooseResultWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = TrainLayout::Text(root, "Title");
    Desc = TrainLayout::Text(root, "Desc");
    if (engine::GameObject* node = TrainLayout::Node(root, "TimerText")) {
        auto& panel = node->AddComponent<TimerTitlePanel>();
        panel.Setup(TrainLayout::Text(*node, "title"), TrainLayout::Text(*node, "timer"));
        TimerText = &panel;
    }
    buttonBuy = TrainLayout::TextButton(root, "buttonBuy");
    buttonDiscard = TrainLayout::TextButton(root, "buttonDiscard");
    if (engine::GameObject* node = TrainLayout::Node(root, "skinGraphics")) {
        skinGraphics = &TagGraphicsEnabler::AddTo(*node);
    }
    // The order of the children decides which offer a slot gets, as Init pairs slot i with offer
    // i. A view already on the slot is reused.
    for (engine::GameObject* slot : TrainLayout::Children(root, "Offers")) {
        auto* view = slot->GetComponent<DeliveryChooseResultView>();
        Offers.emplace_back(view != nullptr ? view : &slot->AddComponent<DeliveryChooseResultView>());
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void DeliveryChooseResultWindow::Init(MapObjectDeliveryCar& deliveryCar)
{
    if (engine::Text* title = Title.Get()) {
        title->SetText(Utils::Localize("delivery_title"));
    }
    if (engine::Text* desc = Desc.Get()) {
        desc->SetText(Utils::Localize("delivery_desc_result"));
    }
    const UserDelivery* delivery = ResultDelivery();
    // The server decides how many offers come: only as many as there are slots are shown, the other slots stay as they are.
    const std::vector<UserDeliveryOffer> none;
    const std::vector<UserDeliveryOffer>& offered = delivery != nullptr && delivery->Offered ? *delivery->Offered : none;
    // Five offers with three slots fill three views, and two offers with three slots fill two. No
    // delivery or no offers gives 0 and skips the loop.
    const std::size_t shown = std::min(offered.size(), Offers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (DeliveryChooseResultView* view = Offers[i].Get()) {
            view->Init(offered[i], [this](DeliveryChooseResultView& chosen) { OnSelectItem(chosen); });
            // Must follow the view's Init, which clears the mark. The first offer is thus chosen
            // without a tap.
            view->SetSelected(i == 0);
        }
    }
    // The button handlers outlive this call, so they capture a handle and test it at the tap
    // instead of keeping the reference.
    engine::Handle<MapObjectDeliveryCar> car(&deliveryCar);
    if (ButtonText* buy = buttonBuy.Get()) {
        buy->SetText(Utils::Localize("buy"));
        _subscriptions.Add(buy->onClick().Subscribe([this, car](const engine::Unit&) {
            const auto marked = std::find_if(Offers.begin(), Offers.end(), [](const auto& view) { return view && view->IsSelected(); });
            // A slot the server sent no offer for buys nothing, marked or not.
            if (marked == Offers.end() || !(*marked)->Offer) {
                return;
            }
            // Copies the offer out of the view, so the purchase does not depend on what the view
            // holds afterwards.
            const UserDeliveryOffer offer = *(*marked)->Offer;
            if (MapObjectDeliveryCar* alive = car.Get()) {
                alive->Buy(offer);
            }
            Close();
        }));
    }
    if (ButtonText* discard = buttonDiscard.Get()) {
        discard->SetText(Utils::Localize("discard"));
        _subscriptions.Add(discard->onClick().Subscribe([this, car](const engine::Unit&) {
            if (MapObjectDeliveryCar* alive = car.Get()) {
                // The empty handler drops a failed removal. Close is not chained to the result, so
                // the window closes either way.
                alive->Remove().Catch([](const std::exception_ptr&) {});
            }
            Close();
        }));
    }
    // Comes after the loop because it reads the marks set there; with no offers listed the button
    // starts disabled.
    UpdateBuyButton();
    const bool premium = DeliveryPremium::IsPremium();
    if (TimerTitlePanel* timer = TimerText.Get()) {
        timer->GetGameObject().SetActive(premium);
        if (premium) {
            // The panel gets a function for the text, one that tells when time is up and one to
            // run at the end. The first two look the delivery up on each call instead of holding a
            // pointer that could go stale. A missing delivery reads as zero time left and counts
            // as finished.
            timer->Init(Utils::Localize("premium_object_timeleft"),
                [] {
                    const UserDelivery* hire = ResultDelivery();
                    return DeliveryPremium::CharTime(hire != nullptr ? hire->TimeLeft() : 0);
                },
                [] {
                    const UserDelivery* hire = ResultDelivery();
                    return hire == nullptr || hire->TimeLeft() < 1;
                },
                [this] { Close(); }, 1);
        }
    }
    DeliveryPremium::ApplyTag(skinGraphics.Get());
}

void DeliveryChooseResultWindow::OnSelectItem(DeliveryChooseResultView& deliveryItem)
{
    PlaySoundClick();
    for (const engine::Handle<DeliveryChooseResultView>& view : Offers) {
        if (view) {
            // Compares addresses, so marking the tapped view also clears the others in the same
            // pass.
            view->SetSelected(view.Get() == &deliveryItem);
        }
    }
    UpdateBuyButton();
}

// Buy needs a marked offer: with none listed it would send nothing.
void DeliveryChooseResultWindow::UpdateBuyButton()
{
    // The Offer test matters for slots that Init did not fill: their marks keep the state they
    // had, so a visible mark alone does not prove there is something to buy.
    const bool marked
        = std::any_of(Offers.begin(), Offers.end(), [](const auto& view) { return view && view->IsSelected() && view->Offer; });
    if (ButtonText* buy = buttonBuy.Get()) {
        buy->SetButtonEnabled(marked);
    }
}

void DeliveryChooseResultWindow::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void DeliveryChooseResultWindow::OnDestroy()
{
    // Ends the button handlers, which capture this, before the base class cleans up.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
