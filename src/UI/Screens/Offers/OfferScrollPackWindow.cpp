/*
 * Opens the scroll pack window, builds a panel and a page indicator for each position that can be
 * bought, and carries out purchases. Init takes the offer, builds the pages and starts a timer
 * that refreshes the countdowns and closes the window when time runs out. A panel's click comes
 * back through BuyPos, which picks the store, advert or item path. The store and advert paths
 * finish later, so they hold the window by handle and keep it busy until they end.
 */
#include "UI/Screens/Offers/OfferScrollPackWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/DropController.h"
#include "UI/Screens/Offers/OfferPurchaseSteps.h"
#include "UI/Screens/Offers/OfferScrollPackWindowPanel.h"
#include "UI/Screens/Offers/OfferScrollStartPackWindowPanel.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferScrollBase.h"
#include "User/Offers/UserOfferScrollStarterPack.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <exception>
#include <utility>

namespace {

constexpr float INDICATOR_SPACING = 44;

} // namespace

// Returns null when there is no windows controller to open the window in.
OfferScrollPackWindow* OfferScrollPackWindow::Of(
    std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOfferScrollBuy), addLogParams) : nullptr;
}

OfferScrollPackWindow* OfferScrollPackWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The initialiser captures the argument by reference and moves out of it, so it has to run
    // before this function returns, and a second run would pass a null offer.
    return windows.ScreenChange<OfferScrollPackWindow>(
        false, [&userOfferScrollBuy](OfferScrollPackWindow& window) { window.Init(std::move(userOfferScrollBuy)); },
        true, addLogParams);
}

void OfferScrollPackWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _subscriptions);
    _scrollSnap = WindowLayout::CarouselAt(root, "_scrollSnap");
    if (engine::GameObject* scroll = TrainLayout::Node(root, "_scrollSnap")) {
        _panelsContainer = scroll->Find("content");
        // Only the current pack shows; its neighbours wait beside it.
        scroll->AddComponent<engine::RectMask2D>();
    }
    _indicatorPanel = TrainLayout::Node(root, "_indicatorPanel");
    // The callback uses this directly, which is why OnDestroy disposes of the subscription.
    if (engine::PageScroller* pages = _scrollSnap.Get()) {
        _subscriptions.Add(pages->OnPageChanged().Subscribe([this](const int& page) { ShowPage(page); }));
    }
}

void OfferScrollPackWindow::OnDestroy()
{
    // The timer and the subscriptions call into this window, so they are stopped before the base
    // class tears it down.
    _timer.Dispose();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}

void OfferScrollPackWindow::Init(std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy)
{
    OfferScrollPack = std::move(userOfferScrollBuy);
    // Without an offer the window gets no panels and no timer.
    if (OfferScrollPack == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferScrollBuy is null");
        return;
    }
    // Must come before SetupWindows, which makes a page for each of these positions and centres
    // the indicators by their number.
    _positions = OfferScrollPack->GetAllCanBuyPositions();
    SetupWindows();
    _timer.Dispose();
    _timer = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { OnTimer(); });
    // Fills in the countdown at once instead of leaving it blank for the first half second.
    OnTimer();
    if (engine::PageScroller* pages = _scrollSnap.Get()) {
        pages->GoToPage(0, true);
    }
    // Set directly, so the first indicator is marked even if going to page 0 raises no page
    // change.
    ShowPage(0);
}

void OfferScrollPackWindow::SetupWindows()
{
    // The offer's runtime type decides the panel kind; both kinds are then handled through the
    // base panel class.
    const bool starter = std::dynamic_pointer_cast<UserOfferScrollStarterPack>(OfferScrollPack) != nullptr;
    const std::optional<engine::Template> panelTemplate = WindowTemplates::Load(starter ? STARTER_PANEL_PATH : PANEL_PATH);
    engine::PageScroller* pages = _scrollSnap.Get();
    if (!panelTemplate || pages == nullptr) {
        return;
    }
    for (const UserOfferBuyTimePositions::PositionPtr& position : _positions) {
        engine::GameObject& page = pages->AddPage(*panelTemplate);
        OfferScrollPackWindowPanel& panel =
            starter ? OfferScrollStartPackWindowPanel::On(page) : OfferScrollPackWindowPanel::On(page);
        // Init has to come first, because Refresh does nothing while the panel has no position and
        // reads its title through the window.
        panel.Init(this, position);
        panel.Refresh();
        _panels.emplace_back(&panel);
        AddIndicator();
    }
}

// The first indicator is the template's first copy; the others line up beside it.
void OfferScrollPackWindow::AddIndicator()
{
    const std::optional<engine::Template> indicator = WindowTemplates::Load(INDICATOR_PATH);
    engine::GameObject* parent = _indicatorPanel.Get();
    if (!indicator || parent == nullptr) {
        return;
    }
    engine::GameObject& made = indicator->Instantiate(parent);
    auto& toggle = made.AddComponent<engine::Toggle>();
    if (engine::Image* mark = TrainLayout::Image(made, "checkmark")) {
        toggle.SetGraphic(mark);
    }
    if (!_indicatorPrefab) {
        _indicatorPrefab = &toggle;
    }
    _toggles.emplace_back(&toggle);
    // Centres the row on zero. Three positions give a middle of 1 and places -44, 0 and 44; four
    // give 1.5 and -66, -22, 22 and 66. The full number of positions is used, not the indicators
    // made so far, so an indicator gets its final place as soon as it is added.
    const float middle = (static_cast<float>(_positions.size()) - 1) / 2;
    for (std::size_t index = 0; index < _toggles.size(); ++index) {
        if (engine::Toggle* placed = _toggles[index].Get()) {
            engine::RectTransform::Ensure(placed->GetGameObject())
                .SetAnchoredPosition({(static_cast<float>(index) - middle) * INDICATOR_SPACING, 0});
        }
    }
}

void OfferScrollPackWindow::ShowPage(int page)
{
    for (std::size_t index = 0; index < _toggles.size(); ++index) {
        if (engine::Toggle* toggle = _toggles[index].Get()) {
            // Moves the mark without raising the toggles' own change event.
            toggle->SetIsOnWithoutNotify(static_cast<int>(index) == page);
        }
    }
}

void OfferScrollPackWindow::OnTimer()
{
    if (OfferScrollPack == nullptr) {
        return;
    }
    // Closing takes the place of the countdown refresh, so the panels are not updated on this
    // tick.
    if (OfferScrollPack->TimeLeft() < 1) {
        Close();
        return;
    }
    for (const auto& panel : _panels) {
        if (OfferScrollPackWindowPanel* shown = panel.Get()) {
            shown->OnTimer();
        }
    }
}

UserOffer* OfferScrollPackWindow::Offer() const { return OfferScrollPack.get(); }

// The store comes first, then the advert, and everything else goes to BuyWithItems, including a
// free pack with no price. A position with both a store item and an advert is therefore sold
// through the store.
void OfferScrollPackWindow::BuyPos(OfferScrollPackWindowPanel& panel, engine::Transform* buttonTransform)
{
    const std::shared_ptr<OfferBuyTimePositionData> position = panel.PositionData();
    if (_buyInProgress || OfferScrollPack == nullptr || position == nullptr) {
        return;
    }
    if (position->HasRealPos()) {
        BuyReal(*position);
    } else if (!position->HasAd()) {
        BuyWithItems(*position, buttonTransform);
    } else {
        BuyAdvert(*position, buttonTransform);
    }
}

void OfferScrollPackWindow::SetBusy(bool busy)
{
    // Both change together: the flag turns away further BuyPos calls, and CanClose holds the
    // window open for the result. The purchase paths clear them before calling Close.
    _buyInProgress = busy;
    CanClose.SetValue(!busy);
}

void OfferScrollPackWindow::BuyReal(const OfferBuyTimePositionData& position)
{
    SetBusy(true);
    // Paired with EndStorePurchase in both callbacks. Those calls stand outside the window check,
    // so the pair is completed even if the window has gone by then.
    OfferPurchaseSteps::BeginStorePurchase();
    engine::Handle<OfferScrollPackWindow> self(this);
    OfferScrollPack->BuyBankItem(position,
        [self] {
            OfferPurchaseSteps::EndStorePurchase(true);
            if (OfferScrollPackWindow* window = self.Get()) {
                window->_wasBuyClick = true;
                window->SetBusy(false);
                window->Close();
            }
        },
        [self] {
            OfferPurchaseSteps::EndStorePurchase(false);
            if (OfferScrollPackWindow* window = self.Get()) {
                window->SetBusy(false);
                // A failed purchase keeps the window open, unless the offer ran out of time
                // meanwhile, in which case this closes it.
                window->OnTimer();
            }
        });
}

void OfferScrollPackWindow::BuyWithItems(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
    // The null advert marks a purchase that no advert paid for. If it is refused, the window stays
    // open for another try.
    if (OfferScrollPack->BuyPosition(position, nullptr)) {
        OnBought(position, buttonTransform);
        Close();
    }
    OnTimer();
}

void OfferScrollPackWindow::BuyAdvert(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    AdvertisingController* ads = Game::AdvertisingController();
    // Leaves before SetBusy, since nothing would follow to clear the busy state.
    if (ads == nullptr || !position.AdPoint) {
        return;
    }
    SetBusy(true);
    // The advert outlasts this call, so the callbacks share their own copy of the position instead
    // of the caller's reference.
    auto held = std::make_shared<OfferBuyTimePositionData>(position);
    engine::Handle<OfferScrollPackWindow> self(this);
    engine::Handle<engine::Transform> button(buttonTransform);
    ads->ShowAdPromise(*position.AdPoint)
        .Then([self, held, button](const AdOptions& advert) {
            OfferScrollPackWindow* window = self.Get();
            if (window == nullptr || window->OfferScrollPack == nullptr) {
                return;
            }
            if (Game::Sound) {
                Game::Sound->PlaySoundPurchase();
            }
            // The advert's options go along with the purchase. A refusal shows a floating text at
            // the button, if the button still exists.
            if (window->OfferScrollPack->BuyPosition(*held, &advert)) {
                window->OnBought(*held, button.Get());
            } else if (engine::Transform* at = button.Get()) {
                Utils::ShowFloatingText(*at, Utils::Localize("no_reward_text"));
            }
        })
        .Finally([self] {
            // Runs whether the advert succeeded or failed, and also after the early return above,
            // so the busy state does not outlive the attempt.
            if (OfferScrollPackWindow* window = self.Get()) {
                window->SetBusy(false);
                window->Close();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

// Only the pack's single item flies to its counter; the rest is credited quietly.
void OfferScrollPackWindow::OnBought(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform)
{
    // Set before the drop is tried, so WasBuyClick reports the purchase even when there is nothing
    // to animate.
    _wasBuyClick = true;
    if (DropController* drops = DropController::Instance(); drops != nullptr && position.Item) {
        // With no button left to start from, the item starts at a default position.
        drops->DropItems(*position.Item, buttonTransform != nullptr ? buttonTransform->Position() : engine::Vector3{}, true, false);
    }
}
