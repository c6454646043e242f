/*
 * Shows an offer with its rewards, price and time left, and reports the player's answer through
 * three optional callbacks. Of opens the window, stores the callbacks and calls Init, which relies
 * on the nodes and the template that OnAwake has prepared. Init asks once whether a ticket is
 * held, and that answer shapes both the buy button and the sale panel. Accepting, rejecting and
 * the timer's end of the offer all go through the overridden Close, which is where Cancel is run.
 */
#include "UI/Screens/Offers/OfferBomberWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferBomber.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float BOMBER_ITEMS_SPACING = 20;

void LoadBomberPicture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

void AttachBomberItem(engine::GameObject& root) { TrainLayout::Cell(root); }

} // namespace

OfferBomberWindow* OfferBomberWindow::Of(std::shared_ptr<UserOfferBomber> offer, Actions actions)
{
    return Of(Game::Windows(), std::move(offer), std::move(actions));
}

OfferBomberWindow* OfferBomberWindow::Of(WindowsController* windows, std::shared_ptr<UserOfferBomber> offer, Actions actions)
{
    auto* window = windows != nullptr ? windows->ScreenChange<OfferBomberWindow>(false) : nullptr;
    if (window == nullptr) {
        // The caller hears back even when there is no window, so a flow waiting for an answer does
        // not hang.
        if (actions.Cancel) {
            actions.Cancel();
        }
        return nullptr;
    }
    // The callbacks are stored before Init because Init runs a timer tick that may close the
    // window at once, and Close needs Cancel to be in place by then.
    window->_actions = std::move(actions);
    window->Init(std::move(offer));
    return window;
}

UserOffer* OfferBomberWindow::Offer() const { return _offer.get(); }

void OfferBomberWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _titleText = TrainLayout::Text(root, "_titleText");
    _bubbleText = TrainLayout::Text(root, "_bubbleText");
    _timerText = TrainLayout::Text(root, "_timerText");
    _buyButton = TrainLayout::TextIconButton(root, "_buyButton");
    _rejectButton = TrainLayout::TextButton(root, "_rejectButton");
    _headImage = TrainLayout::Image(root, "_headImage");
    _backImage = TrainLayout::Image(root, "_backImage");
    _itemsPanel = TrainLayout::Node(root, "_itemsPanel");
    if (_itemsPanel != nullptr) {
        OfferViews::Line(*_itemsPanel, false, BOMBER_ITEMS_SPACING);
    }
    _itemTemplate = WindowTemplates::Load("Windows/OfferBomberWindowItem", AttachBomberItem);
    _salePanel = TrainLayout::Node(root, "_salePanel");
}

void OfferBomberWindow::Init(std::shared_ptr<UserOfferBomber> offer)
{
    _offer = std::move(offer);
    // Without an offer the window keeps its nodes as they are, with no timer and no buy or reject
    // handlers.
    if (_offer == nullptr) {
        return;
    }
    OfferViews::SetText(_titleText.Get(), _offer->Title());
    OfferViews::SetText(_bubbleText.Get(), _offer->Desc());
    if (engine::Image* head = _headImage.Get()) {
        constexpr std::string_view HEAD_STAND_IN_KIND = "character";
        IconPlacer::LoadOrStandIn(head, _offer->GetFilePath(PERS_PATH),
            IconStandIn::PortraitOf(HEAD_STAND_IN_KIND, _offer->Title(), PERS_PATH))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    LoadBomberPicture(_backImage.Get(), _offer->GetFilePath(BACK_PATH));
    // Read once, so the button and the sale panel agree with each other. OnBuyClick checks the
    // ticket again when the tap comes.
    const bool forTicket = _offer->HoldsTicket();
    SetBuyButton(forTicket);
    if (ButtonText* reject = _rejectButton.Get()) {
        reject->SetText(Utils::Localize("discard"));
        reject->onClick().Clear();
        _clicks.Add(reject->onClick().Subscribe([this](const engine::Unit&) { OnRejectClick(); }));
    }
    // Any earlier timer goes first, so a repeated Init leaves only one ticking.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    OnTimer();
    DrawItems();
    DrawSale(forTicket);
}

// Sets the button up in one of two ways: with a ticket, an ordinary click buys; with a price, the
// purchase is registered as the button's double click action. Passing true requires the offer to
// have a Ticket, since it is dereferenced for the icon.
void OfferBomberWindow::SetBuyButton(bool forTicket)
{
    ButtonTextIcon* button = _buyButton.Get();
    if (button == nullptr) {
        return;
    }
    // Both kinds of handler are cleared, whichever was used before, so the button never answers to
    // the old way of buying as well as the new one.
    button->onClick().Clear();
    button->ResetDoubleClick();
    if (forTicket) {
        if (engine::Image* icon = button->Icon()) {
            IconPlacer::LoadItemImage(icon, *_offer->Ticket).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
        button->SetText(Utils::Localize("clear_blank"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnBuyClick(true); }));
        return;
    }
    TextFormatting::CheckAsianStringPrice(*button, _offer->Price, "clear_for", true);
    button->SetOnDoubleClick([this] { OnBuyClick(false); });
}

void OfferBomberWindow::DrawItems()
{
    if (_itemsPanel == nullptr || !_itemTemplate) {
        return;
    }
    for (const ItemCount& reward : _offer->Items) {
        engine::GameObject& copy = _itemTemplate->Instantiate(_itemsPanel);
        TrainLayout::Cell(copy).SetItemCount(reward).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        OfferViews::ItemDescriptionHint(copy, reward.GetItem(), true);
    }
    // Dropping the template also makes a second call return at the check above, so the rewards are
    // not drawn twice.
    _itemTemplate.reset();
}

void OfferBomberWindow::DrawSale(bool forTicket)
{
    // The sale applies to the price, so a ticket hides it whatever its size. A Sale of 0 hides it
    // too, while 1 is the smallest that shows.
    const bool shown = !forTicket && _offer->Sale >= 1;
    if (_salePanel != nullptr) {
        _salePanel->SetActive(shown);
    }
    if (!shown) {
        ButtonTextIcon* button = _buyButton.Get();
        auto* layout = button != nullptr ? button->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
        if (layout != nullptr) {
            // Padding is read, changed on one side and written back, which keeps the other three
            // sides as the layout had them.
            engine::RectOffset padding = layout->Padding();
            padding.Right = NO_SALE_RIGHT_PADDING;
            layout->SetPadding(padding);
        }
        return;
    }
    if (auto* text = _salePanel->GetComponentInChildren<engine::Text>(true)) {
        // A Sale of 30 gives "30%" on the first line and the localized word on the second.
        text->SetText(std::to_string(_offer->Sale) + "%\n" + Utils::Localize("sale"));
    }
}

void OfferBomberWindow::OnTimer()
{
    if (_offer == nullptr) {
        return;
    }
    OfferViews::SetText(_timerText.Get(), _offer->TimeLeftString(false));
    // The text is refreshed before this check, so the last tick still writes the time before the
    // window closes.
    if (!_offer->IsAvailable()) {
        Close();
    }
}

void OfferBomberWindow::OnBuyClick(bool forTicket)
{
    // A click that arrives after the window has closed is ignored, so Accept cannot run for a
    // window already gone.
    if (_offer == nullptr || WasClose() || Game::Checks == nullptr) {
        return;
    }
    // The ticket may have been used up since the button was drawn, so it is counted again here. If
    // it is gone, the tap falls through to the price check below instead of being accepted for
    // free.
    const bool ticketHeld = forTicket && _offer->Ticket != nullptr && Game::Checks->EnoughItems(*_offer->Ticket, 1);
    if (!ticketHeld && !Game::Checks->EnoughItems(&_offer->Price, 1, _offer->AreaId)) {
        return;
    }
    // Accept runs before Close, and therefore before Cancel. It takes no argument, so it is not
    // told whether the ticket or the price was used.
    if (_actions.Accept) {
        _actions.Accept();
    }
    Close();
}

void OfferBomberWindow::OnRejectClick()
{
    // Reject also comes before Close, so the caller sees the rejection first and Cancel after it.
    if (_actions.Reject) {
        _actions.Reject();
    }
    Close();
}

// Runs Cancel only when this very call takes the window from open to closed. A second Close finds
// wasOpen false, and a close that the base class does not carry out leaves WasClose false, so
// neither runs it. This keeps Cancel to once per closing, although buttons and timer all end here.
void OfferBomberWindow::Close()
{
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (wasOpen && WasClose() && _actions.Cancel) {
        _actions.Cancel();
    }
}

void OfferBomberWindow::OnDestroy()
{
    // The timer's handler captures this and must not tick once the window is being destroyed.
    _timer.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
