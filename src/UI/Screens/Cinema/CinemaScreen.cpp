/*
 * Runs the cinema window: possible prizes, views left or waiting time, the button that starts a
 * rewarded advert, and a banner. Init fills the bound layout and starts the periodic refreshes,
 * which ask the advertising controller for its state each time and keep only _wasAdvert between
 * them. The banner follows its own path: CheckBanner creates and loads it after the opening
 * animation, the loaded report is moved to the main thread, and OnBannerLoaded places and shows
 * it. Close and the destructor both take the banner down.
 */
#include "UI/Screens/Cinema/CinemaScreen.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdmobBannerView.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float CINEMA_PERIOD = 1;
constexpr float UNITS_PER_INCH = 160;

AdvertisingController* CinemaAdverts() { return Game::AdvertisingController(); }

// Without an advertising controller the cinema counts as not ready, and CinemaViewsLeft gives 0,
// so the window falls into its waiting state.
bool CinemaReady()
{
    const AdvertisingController* adverts = CinemaAdverts();
    return adverts != nullptr && adverts->IsCinemaAvailable();
}

int CinemaViewsLeft()
{
    const AdvertisingController* adverts = CinemaAdverts();
    return adverts != nullptr ? adverts->CinemaCountLeft() : 0;
}

void ShowNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

// A null item is a valid request for the surprise tile. DrawItems uses it on purpose for the third
// prize, and the first two fall back to it when the catalogue or the drop list has nothing to
// offer.
void ShowItem(engine::Image* image, const std::shared_ptr<Item>& item)
{
    if (image == nullptr) {
        return;
    }
    if (item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    } else {
        // The surprise prize: without its art a tile with a question mark.
        IconPlacer::LoadOrStandIn(image, CinemaScreen::questionPath, IconStandIn::SpriteOf("cinema_prize", "", ""))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

// Pixels a unit of 160 per inch covers.
float PixelsPerUnit()
{
    // A screen of 320 dots per inch gives 2 pixels per unit. When the density is reported as 0,
    // one unit counts as one pixel, which also keeps GetBannerPos from dividing by zero.
    const float dpi = engine::Screen::Dpi();
    return dpi > 0 ? dpi / UNITS_PER_INCH : 1;
}

} // namespace

CinemaScreen* CinemaScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

CinemaScreen* CinemaScreen::Of(WindowsController& windows)
{
    return windows.ScreenChange<CinemaScreen>(false, [](CinemaScreen& window) { window.Init(); });
}

// Covers a window destroyed without Close. Subscriptions end first, so no timer or resize handler
// can run while the banner is being taken down.
CinemaScreen::~CinemaScreen()
{
    _subscriptions.Dispose();
    DestroyBanner();
}

void CinemaScreen::OnAwake() { BindLayout(); }

// Looks the parts up by their node names, so renaming a node in the layout detaches it here. Must
// run before Init, which reads these handles and skips the ones it finds empty.
void CinemaScreen::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    btn = TrainLayout::TextButton(root, "btn");
    title = TrainLayout::Text(root, "title");
    desc = TrainLayout::Text(root, "desc");
    canGet = TrainLayout::Text(root, "canGet");
    or1 = TrainLayout::Text(root, "or1");
    or2 = TrainLayout::Text(root, "or2");
    ticketsNumber = TrainLayout::Text(root, "ticketsNumber");
    ticketsTime = TrainLayout::Text(root, "ticketsTime");
    ticketsTimer = TrainLayout::Text(root, "ticketsTimer");
    backImage = TrainLayout::Image(root, "backImage");
    item1 = TrainLayout::Image(root, "item1");
    item2 = TrainLayout::Image(root, "item2");
    item3 = TrainLayout::Image(root, "item3");
    banner = TrainLayout::Node(root, "banner");
    TrainLayout::WireClose(*this, _subscriptions);
}

void CinemaScreen::Init()
{
    OfferViews::SetText(title.Get(), Utils::Localize("cinema_title"));
    OfferViews::SetText(desc.Get(), Utils::Localize("cinema_desc"));
    OfferViews::SetText(canGet.Get(), Utils::Localize("you_can_get"));
    OfferViews::SetText(or1.Get(), Utils::Localize("or"));
    OfferViews::SetText(or2.Get(), Utils::Localize("or"));
    if (ButtonText* button = btn.Get()) {
        button->SetText(Utils::Localize("cinema_watch"));
        _subscriptions.Add(button->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnAdClick(); })));
    }
    if (engine::Image* back = backImage.Get()) {
        IconPlacer::LoadFromAssets(back, "img/cinema/cinema_back").Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    // Both refreshes stay in _subscriptions until the window is destroyed. They are wrapped in
    // _alive because they capture this.
    _subscriptions.Add(engine::FrameStreams::Interval(CINEMA_PERIOD, _alive.Wrap([this] { OnTimer(); })));
    _subscriptions.Add(engine::FrameStreams::Interval(CINEMA_PERIOD, _alive.Wrap([this] { OnAdvUpdate(); })));
    DrawItems();
    // Called once directly, so the button lock and the counters are right before the first period
    // has passed.
    OnAdvUpdate();
    // The banner waits for the opening animation, because its position is computed from where the
    // placeholder stands at that moment.
    OpenAnimEndPromise().Done(_alive.Wrap([this] { CheckBanner(); }), [](const std::exception_ptr&) {});
    _subscriptions.Add(Game::OnResize.Subscribe(_alive.Wrap([this] { OnResize(); })));
}

// Shows the premium item Money2, one random drop for the player's level, and the surprise tile.
// The drop is picked anew at every call, so calling this again can change the second picture. A
// missing user or level counts as level 0.
void CinemaScreen::DrawItems()
{
    const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    ShowItem(item1.Get(), catalogue != nullptr ? catalogue->Money2() : nullptr);
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    const std::vector<std::shared_ptr<Item>> drops =
        catalogue != nullptr ? catalogue->GetAllDropFromCinema(level) : std::vector<std::shared_ptr<Item>>{};
    // The empty list is tested first, as a random index needs at least one entry to choose from.
    ShowItem(item2.Get(),
        drops.empty() ? nullptr : drops[static_cast<std::size_t>(engine::Random::Index(static_cast<int>(drops.size())))]);
    ShowItem(item3.Get(), nullptr);
}

void CinemaScreen::OnAdvUpdate()
{
    if (ButtonText* button = btn.Get()) {
        // A locked button stays touchable, so a click still explains why nothing shows.
        button->SetLock(!CinemaReady(), true);
    }
    OnTimer();
}

// Switches between two sets of labels: the count of views, or the text with the time to the next
// one. It can run several times in a period, so it only sets state that may be set again;
// _wasAdvert keeps the log entry from repeating.
void CinemaScreen::OnTimer()
{
    if (CinemaViewsLeft() < 1) {
        ShowNode(ticketsNumber.Get(), false);
        ShowNode(ticketsTime.Get(), true);
        ShowNode(ticketsTimer.Get(), true);
        OfferViews::SetText(ticketsTime.Get(), Utils::Localize("cinema_tickets_time"));
        const AdvertisingController* adverts = CinemaAdverts();
        OfferViews::SetText(ticketsTimer.Get(), TextFormatting::GetNumericTime(adverts != nullptr ? adverts->CinemaTimeLeft() : 0));
        // Forgets the last advert, so the next one that is ready after the wait is logged as seen
        // again.
        _wasAdvert = false;
        return;
    }
    ShowNode(ticketsNumber.Get(), true);
    ShowNode(ticketsTime.Get(), false);
    ShowNode(ticketsTimer.Get(), false);
    OfferViews::SetText(ticketsNumber.Get(), Utils::Localize("cinema_tickets_number") + " " + std::to_string(CinemaViewsLeft()));
    const bool ready = CinemaReady();
    // Logs only the change from not ready to ready. The sequence ready, ready, not ready, ready
    // gives two entries, the first because _wasAdvert starts as false.
    if (ready != _wasAdvert) {
        _wasAdvert = ready;
        if (ready) {
            ServerLogs::OnAdvertSeen(point);
        }
    }
}

// Asks the controller again instead of relying on the button's lock, which is only refreshed
// periodically and still lets clicks through. A refused click plays a sound, floats the reason
// over the button and leaves the window open.
void CinemaScreen::OnAdClick()
{
    AdvertisingController* adverts = CinemaAdverts();
    if (adverts == nullptr || !adverts->IsCinemaAvailable()) {
        if (Game::Sound) {
            Game::Sound->PlaySound("prohibited");
        }
        if (ButtonText* button = btn.Get()) {
            Utils::ShowFloatingText(button->GetGameObject().GetTransform(), Utils::Localize(NoAdvertReason()));
        }
        return;
    }
    // The reward handler captures nothing of the window, which closes right after this call. It
    // fetches the controller anew when the advert reports back.
    adverts->ShowAdvertising(
        point,
        [](const AdOptions& options) {
            if (AdvertisingController* controller = Game::AdvertisingController()) {
                controller->GetStandardReward(options.Adp_id, nullptr, true, std::nullopt, options.AdvertParams);
            }
        },
        nullptr);
    Close();
}

// Only tells the two refusals apart, so it makes sense only after the cinema was found
// unavailable. With 0 views left the text is "no_tickets"; with 2 left and no advert ready it is
// "no_reward_text".
const char* CinemaScreen::NoAdvertReason() { return CinemaViewsLeft() < 1 ? "no_tickets" : "no_reward_text"; }

// Starts from a clean slate by dropping any earlier banner. A new one is made only when the user's
// banner point has at least one partner marked ServAvailable and the AdMob object exists;
// otherwise the window simply stays without a banner.
void CinemaScreen::CheckBanner()
{
    DestroyBanner();
    const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
    const std::shared_ptr<UserAdPoint> bannerPoint =
        ads != nullptr ? ads->GetUserAdPoint(UserAdType::AD_BANNER_CINEMA) : nullptr;
    const bool offered = bannerPoint != nullptr
        && std::any_of(bannerPoint->Partners.begin(), bannerPoint->Partners.end(),
            [](const std::shared_ptr<UserPartnersPoint>& partner) { return partner != nullptr && partner->ServAvailable; });
    const AdvertisingController* adverts = CinemaAdverts();
    const AdmobAdvertising* admob = adverts != nullptr ? adverts->GetAdMob() : nullptr;
    if (!offered || admob == nullptr) {
        return;
    }
    _bannerView = std::make_unique<AdmobBannerView>(admob->BannerUnitId, AdSizeType::Mrec, AbstractMobileAdvertising::AdPosition::Center);
    const int pointId = bannerPoint->Id;
    // The SDK reports from its own thread: both handlers go to the main thread.
    const std::weak_ptr<const void> life = LifeToken();
    // The life token is tested inside the main-thread task, since the window may be destroyed
    // while the task waits. It has to come before _bannerView in the condition, because reading
    // that member needs a living window. The null test covers a window that is closed but not yet
    // destroyed. The server hears of the banner only after it is shown.
    _bannerView->OnBannerAdLoaded.Subscribe([this, life, pointId] {
        Game::ExecuteOnMainThread([this, life, pointId] {
            GameLogger::info("admob OnBannerAdLoaded");
            if (life.expired() || _bannerView == nullptr) {
                return;
            }
            OnBannerLoaded();
            if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
                Game::Network->QueryManager->MultiRequest(std::make_shared<ShowAdOperation>(pointId, std::nullopt, std::nullopt)).Done();
            }
        });
    });
    // Touches nothing of the window, so it needs no life token.
    _bannerView->OnBannerAdLoadFailed.Subscribe([](const std::string& error) {
        Game::ExecuteOnMainThread([error] { GameLogger::info("admob OnBannerAdLoadFailed " + error); });
    });
    // Loading starts after both handlers are subscribed, so an early report is not missed.
    _bannerView->LoadAd();
}

void CinemaScreen::OnBannerLoaded()
{
    const auto [x, y] = GetBannerPos();
    _bannerView->SetPosition(static_cast<int>(x), static_cast<int>(y));
    _bannerView->Show();
}

// Turns the placeholder's place into a share of the screen, scales that to units and steps back by
// half the banner's size. On a 1280 by 720 screen at 320 dots per inch the screen is 640 by 360
// units. A placeholder at pixel 640, 360 and a banner of 600 by 500 pixels, or 300 by 250 units,
// give x = 320 - 150 = 170 and y = 180 - 125 = 55.
std::pair<float, float> CinemaScreen::GetBannerPos() const
{
    if (_bannerView == nullptr || banner == nullptr || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) {
        return {0, 0};
    }
    // The placeholder lies on the windows' canvas, which maps it to the screen once it fits the screen again.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Canvas* canvas = banner->GetComponentInParent<engine::Canvas>();
    const engine::Vector3 origin = banner->GetTransform().Position();
    const engine::Vector2 onScreen = canvas != nullptr ? canvas->WorldToScreenPoint(origin) : origin.XY();
    const engine::Vector2 viewport{onScreen.x / static_cast<float>(engine::Screen::Width()),
        onScreen.y / static_cast<float>(engine::Screen::Height())};
    const float perUnit = PixelsPerUnit();
    const float screenWidth = static_cast<float>(engine::Screen::Width()) / perUnit;
    const float screenHeight = static_cast<float>(engine::Screen::Height()) / perUnit;
    const float width = _bannerView->GetWidthInPixels() / perUnit;
    const float height = _bannerView->GetHeightInPixels() / perUnit;
    const float x = viewport.x * screenWidth - width / 2;
    // Screen points count up from the bottom while the banner counts down from the top, hence the
    // flip: a height share of 0.25 lands at 0.75 from the top.
    const float y = (1 - viewport.y) * screenHeight - height / 2;
    GameLogger::debug("!!!! banner=" + std::to_string(_bannerView->GetWidthInPixels()) + ", "
        + std::to_string(_bannerView->GetHeightInPixels()) + "; " + std::to_string(height));
    GameLogger::debug("!!!! dpi=" + std::to_string(engine::Screen::Dpi()) + ", w=" + std::to_string(screenWidth)
        + ", h=" + std::to_string(screenHeight) + ", bannerPos=" + std::to_string(x) + ", " + std::to_string(y) + "; ");
    return {x, y};
}

// A new screen size moves the placeholder, so the position is computed afresh for an existing
// banner.
void CinemaScreen::OnResize()
{
    if (_bannerView != nullptr) {
        OnBannerLoaded();
    }
}

// The banner is not part of the window's own nodes and has to be removed separately. Doing it here
// takes it off the screen without waiting for the destructor.
void CinemaScreen::Close()
{
    AbstractWindow::Close();
    DestroyBanner();
}

// May be called repeatedly: the pointer is reset after Destroy, so later calls from CheckBanner,
// Close or the destructor find nothing to do.
void CinemaScreen::DestroyBanner()
{
    if (_bannerView != nullptr) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
}
