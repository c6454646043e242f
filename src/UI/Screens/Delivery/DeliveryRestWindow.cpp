/*
 * Shows the rest countdown with either a ticket button or an OK button, never both once Init has
 * set them. OnAwake must have stored the nodes before Init chooses the button and starts the timer
 * panels. While the ticket is on offer, each event of the rest panel's timer runs CheckButtons,
 * which falls back to OK when the hire's time ends. Both panels close the window when their own
 * countdown is over. _checkButtons is kept apart from _subscriptions so that this one check can
 * stop early.
 */
#include "UI/Screens/Delivery/DeliveryRestWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Delivery/DeliveryPremium.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/TimerTitlePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Delivery/UserDelivery.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <memory>

namespace {

constexpr int REST_HOME_AREA = 1;

UserDelivery* RestDelivery() { return Game::User != nullptr ? Game::User->Delivery.get() : nullptr; }

// Adds a new panel to the node on each call, so it is meant to run once per node. The labels are
// looked up inside the node itself, which lets both panels use the same child names.
TimerTitlePanel* RestTimerPanel(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& panel = node->AddComponent<TimerTitlePanel>();
    panel.Setup(TrainLayout::Text(*node, "title"), TrainLayout::Text(*node, "timer"));
    return &panel;
}

} // namespace

DeliveryRestWindow* DeliveryRestWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<DeliveryRestWindow>(true, [](DeliveryRestWindow& window) { window.Init(); }, true);
}

void DeliveryRestWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    Title = TrainLayout::Text(root, "Title");
    Desc = TrainLayout::Text(root, "Desc");
    TopTitle = RestTimerPanel(root, "TopTitle");
    BreakTitle = RestTimerPanel(root, "BreakTitle");
    if (engine::GameObject* node = TrainLayout::Node(root, "skinGraphics")) {
        skinGraphics = &TagGraphicsEnabler::AddTo(*node);
    }
    buttonOk = TrainLayout::TextButton(root, "buttonOk");
    buttonTicket = TrainLayout::TextIconButton(root, "buttonTicket");
    TrainLayout::WireClose(*this, _subscriptions);
}

void DeliveryRestWindow::Init()
{
    if (engine::Text* title = Title.Get()) {
        title->SetText(Utils::Localize("delivery_title"));
    }
    if (engine::Text* desc = Desc.Get()) {
        desc->SetText(Utils::Localize("delivery_rest_desc_new"));
    }
    UserDelivery* delivery = RestDelivery();
    const std::shared_ptr<Item> ticket
        = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(TICKET_ITEM) : nullptr;
    // Without static data or the item the count is 0, which leads to the OK button.
    const int tickets = ticket != nullptr ? ticket->UserAmount(REST_HOME_AREA, false) : 0;
    // Two clocks are in play: TimeLeft decides whether a ticket may be offered, while RestTimeLeft
    // drives the countdown. With 3 tickets and TimeLeft at 0 the player still gets only OK.
    const bool ticketOffer = tickets >= 1 && delivery != nullptr && delivery->TimeLeft() > 0;
    if (ticketOffer) {
        if (ButtonTextIcon* button = buttonTicket.Get()) {
            button->GetGameObject().SetActive(true);
            button->SetText(Utils::Localize("ticket_speed_up", {std::to_string(tickets), "1"}));
            if (engine::Image* icon = button->icon.Get()) {
                IconPlacer::LoadItemImage(icon, *ticket).Done();
            }
            _subscriptions.Add(button->onClick().Subscribe([this](const engine::Unit&) {
                // The delivery is looked up again at the click instead of being captured in Init.
                // A failed speed-up is swallowed, as the window closes without waiting for it.
                if (UserDelivery* hire = RestDelivery()) {
                    hire->Speedup().Catch([](const std::exception_ptr&) {});
                }
                Close();
            }));
        }
        if (ButtonText* ok = buttonOk.Get()) {
            ok->GetGameObject().SetActive(false);
        }
    } else {
        ShowOk();
    }
    if (TimerTitlePanel* rest = BreakTitle.Get()) {
        if (ticketOffer) {
            // Needed only with a ticket on offer; otherwise ShowOk has already put up the final
            // button.
            _checkButtons = rest->OnTimerEvent.Subscribe([this] { CheckButtons(); });
        }
        rest->Init(Utils::Localize("delivery_rest_title"),
            [] {
                const UserDelivery* hire = RestDelivery();
                return TextFormatting::GetNumericTime(hire != nullptr ? hire->RestTimeLeft() : 0, true, true);
            },
            [] {
                const UserDelivery* hire = RestDelivery();
                // A missing delivery counts as a finished rest, so the window closes instead of
                // standing at zero.
                return hire == nullptr || hire->RestTimeLeft() < 1;
            },
            [this] { Close(); }, 1);
    }
    const std::shared_ptr<UserSkin> skin = DeliveryPremium::PremiumSkin();
    if (TimerTitlePanel* top = TopTitle.Get()) {
        const bool premium = skin != nullptr && skin->IsAvailable();
        top->GetGameObject().SetActive(premium);
        if (premium) {
            // The callbacks share ownership of the skin, so it stays valid for as long as the
            // panel keeps them.
            top->Init(Utils::Localize("premium_object_timeleft"),
                [skin] { return DeliveryPremium::CharTime(skin->TimeLeft()); },
                [skin] { return skin->TimeLeft() < 1; }, [this] { Close(); }, 1);
        }
    }
    DeliveryPremium::ApplyTag(skinGraphics.Get());
}

void DeliveryRestWindow::ShowOk()
{
    if (ButtonText* ok = buttonOk.Get()) {
        ok->SetText(Utils::Localize("ok"));
        // Cleared first, so that running this again leaves one Close on the click, not two.
        ok->onClick().Clear();
        ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
        ok->GetGameObject().SetActive(true);
    }
    if (ButtonTextIcon* button = buttonTicket.Get()) {
        button->GetGameObject().SetActive(false);
    }
}

void DeliveryRestWindow::CheckButtons()
{
    const UserDelivery* delivery = RestDelivery();
    // At 1 the ticket stays on offer; at 0, or without a delivery, OK takes its place.
    if (delivery != nullptr && delivery->TimeLeft() >= 1) {
        return;
    }
    ShowOk();
    // The swap is final for this opening, so the check has no more work to do.
    _checkButtons.Dispose();
}

void DeliveryRestWindow::Close()
{
    // Stopped before the base closes, so a late timer event cannot switch buttons on a closing
    // window.
    _checkButtons.Dispose();
    AbstractWindow::Close();
}

void DeliveryRestWindow::OnDestroy()
{
    // Repeated here for a window that is destroyed without going through Close.
    _checkButtons.Dispose();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
