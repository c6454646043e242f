/*
 * Keeps a partner's banner on screen while the state of the game leaves room for it. RequestBanner
 * finds the partner, subscribes to its load state and starts a load if needed; a loaded banner
 * opens the reserved rectangle. ShowOrHideBanner then answers window, panel, curtain and screen
 * size changes, hiding at once but showing after a delay, and a show is followed by a report to
 * the server. _viewSubscriptions lasts from Awake to OnDestroy, while the window, resize and load
 * subscriptions are renewed by RequestBanner and dropped by VisualDestroyBanner.
 */
#include "Platform/Mobile/Advertising/AdBannerView.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Settings.h"
#include "UI/HUD/BackpackPanel.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"
#include "UI/MapLoaderView.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <sstream>

namespace {

constexpr int AD_BANNER = UserAdType::AD_BANNER;
constexpr int AD_BANNER_SUBMARINE = UserAdType::AD_BANNER_SUBMARINE;

} // namespace

AdBannerView* AdBannerView::Attach(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // The rectangle is known before the view wakes, so that its first request can size it.
    const bool active = node->ActiveSelf();
    node->SetActive(false);
    auto& view = node->AddComponent<AdBannerView>();
    if (engine::GameObject* rect = node->Find("bannerRect")) {
        view._bannerRect = &engine::RectTransform::Ensure(*rect);
    }
    // Puts back the state found on entry: a node that was active wakes now and requests its banner
    // through OnEnable, while an inactive one stays silent until it is activated.
    node->SetActive(active);
    return &view;
}

void AdBannerView::Console(const std::string& text) { GameLogger::debug(std::string(TAG) + text); }

// The story map and everything outside it have separate advert points, so the result can change
// with the player's location and is looked up anew on each call. Null while there is no user or
// advert data.
std::shared_ptr<UserAdPoint> AdBannerView::AdPoint()
{
    if (Game::User == nullptr || Game::User->Ads == nullptr) {
        return nullptr;
    }
    return Game::User->Ads->GetUserAdPoint(Game::IsAtStory() ? AD_BANNER : AD_BANNER_SUBMARINE);
}

bool AdBannerView::IsAdAvailable()
{
    const std::shared_ptr<UserAdPoint> point = AdPoint();
    return point != nullptr && point->IsAvailableBanner();
}

std::shared_ptr<UserPartnersPoint> AdBannerView::GetPartnerPoint()
{
    const std::shared_ptr<UserAdPoint> point = AdPoint();
    return point != nullptr ? point->GetAvailableBannerPartner() : nullptr;
}

AdSizeType AdBannerView::BannerSize()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->BannerType : AdSizeType::Standard;
}

bool AdBannerView::IsInSubmarineGameWindow()
{
    const WindowsController* windows = Game::Windows();
    const AbstractWindow* current = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    return current != nullptr && current->ClassName() == SUBMARINE_GAME_WINDOW;
}

void AdBannerView::Awake()
{
    SetRectShown(false);
    // The first value is skipped in these subscriptions, so waking does not trigger an evaluation;
    // OnEnable makes the first request.
    const auto reevaluate = [this](bool) { ShowOrHideBanner(); };
    _viewSubscriptions.Add(BackpackPanel::IsVisible.SubscribeSkipFirst(reevaluate));
    _viewSubscriptions.Add(BuildingPanel::IsVisible.SubscribeSkipFirst(reevaluate));
    // A map's load ends behind the curtain, which hides the banner; it shows
    // once the curtain opens on the island.
    _viewSubscriptions.Add(MapLoaderView::IsVisible().SubscribeSkipFirst(reevaluate));
    if (Game::MapLoader != nullptr) {
        // The old banner goes as soon as the map changes, and a new one is requested after the
        // full load, when AdPoint can answer for the new place.
        _viewSubscriptions.Add(Game::MapLoader->MapChangeEvent.Subscribe([this](const UserMap*) {
            VisualDestroyBanner(true);
        }));
        _viewSubscriptions.Add(Game::MapLoader->MapAfterFullLoadEvent.Subscribe([this](const UserMap&) {
            VisualDestroyBanner(true);
            RequestBanner();
        }));
    }
}

void AdBannerView::OnEnable() { RequestBanner(); }

// The banner is hidden but not destroyed, so enabling the view again can reuse it without a new
// load.
void AdBannerView::OnDisable() { VisualDestroyBanner(false); }

void AdBannerView::OnDestroy()
{
    VisualDestroyBanner(false);
    _partnerBannerOnLoadFailed.Dispose();
    _reloadDelay.Dispose();
    _viewSubscriptions.Dispose();
}

// True means a banner is loading or has been requested, not that it is visible. The rectangle is
// closed first, so each of the early exits leaves no empty space behind.
bool AdBannerView::RequestBanner()
{
    IsBannerLoaded = false;
    SetRectShown(false);
    if (!IsAdAvailable() || Game::Instance() == nullptr || (!Game::IsAtStory() && !IsInSubmarineGameWindow())) {
        Console("banner ad is not available");
        return false;
    }
    const std::shared_ptr<UserPartnersPoint> entry = GetPartnerPoint();
    const int pointId = entry != nullptr && entry->Owner != nullptr ? entry->Owner->Id : 0;
    Console("GetPartnerPoint = " + std::to_string(pointId));
    // Once found, the partner is kept while it exists, even if a later lookup would offer another
    // one. Hiding and destroying thus reach the same partner that loaded the banner.
    if (!_advertPartner && entry != nullptr) {
        _advertPartner = entry->Partner();
    }
    AbstractMobileAdvertising* partner = _advertPartner.Get();
    if (partner == nullptr) {
        Console("partner not found");
        return false;
    }
    Console("partner = " + partner->Name());
    if (!partner->Inited) {
        Console("partner is not inited");
        return false;
    }
    if (partner->IsBannerLoading()) {
        Console("banner already loading");
        return true;
    }
    if (partner->IsBannerLoadedReactive.Value()) {
        Console("existed banner openned");
    }
    // Subscribed before the load starts, so that a result reported during LoadBannerAd is not
    // missed.
    SubscribeToPartner(*partner);
    // True for a partner that has not loaded yet, as well as after BannerDestroy. Otherwise the
    // existing banner is reused, and the subscription above has already reported it as loaded.
    if (partner->BannerWasDestroyed) {
        // The submarine point puts the banner at the top; any other id, including the 0 used when
        // no point was found, puts it at the bottom.
        const auto position = pointId == AD_BANNER_SUBMARINE ? AbstractMobileAdvertising::AdPosition::Top
                                                             : AbstractMobileAdvertising::AdPosition::Bottom;
        Console(std::string("LoadBannerAd ") + (position == AbstractMobileAdvertising::AdPosition::Top ? "Top" : "Bottom"));
        partner->LoadBannerAd(BannerSize(), position);
    }
    // The old subscription is dropped first, so repeated requests do not make one window change
    // evaluate the banner several times.
    windowObservable.Dispose();
    if (WindowsController* windows = Game::Windows()) {
        windowObservable = windows->CurrentScreen.SubscribeSkipFirst([this](const auto&) { ShowOrHideBanner(); });
    }
    _resizeListener.Dispose();
    _resizeListener = Game::OnResize.Subscribe([this] { OnScreenResize(); });
    Console("banner requested");
    return true;
}

// Both subscriptions run at once when the partner is already in that state.
void AdBannerView::SubscribeToPartner(AbstractMobileAdvertising& partner)
{
    _partnerBannerLoadObservable.Dispose();
    _partnerBannerLoadObservable = partner.IsBannerLoadedReactive.Subscribe([this](bool loaded) {
        if (loaded) {
            // The view may be gone by the time the main thread gets to this, hence the handle in
            // place of a plain `this`.
            Game::ExecuteOnMainThread([self = engine::Handle<AdBannerView>(this)] {
                if (self) {
                    self->OnPartnerBannerLoaded();
                }
            });
        }
    });
    _partnerBannerOnLoadFailed.Dispose();
    _partnerBannerOnLoadFailed = partner.CurrentBannerState.Subscribe([this](AbstractMobileAdvertising::State state) {
        if (state == AbstractMobileAdvertising::State::FAILED) {
            OnPartnerBannerFailed();
        }
    });
}

void AdBannerView::OnPartnerBannerLoaded()
{
    // The rectangle is sized for the first load after a request; a later refresh of the same
    // banner keeps the size and just evaluates the visibility again.
    if (!IsBannerLoaded) {
        const float height = GetBannerHeight();
        SetRectShown(true);
        if (engine::RectTransform* rect = _bannerRect.Get()) {
            rect->SetSizeWithCurrentAnchors(1, height);
        }
    }
    IsBannerLoaded = true;
    ShowOrHideBanner();
}

// The failed banner is destroyed even when the view is disabled, so that the request made by the
// next OnEnable starts a new load. The retry itself is scheduled for an enabled view.
void AdBannerView::OnPartnerBannerFailed()
{
    VisualDestroyBanner(true);
    if (!IsActiveAndEnabled()) {
        return;
    }
    const ::Settings* settings = Game::Settings();
    const int delay = settings != nullptr ? settings->BannerReloadDelay : 30;
    // Dropping the earlier timer keeps a single retry pending when several failures arrive in a
    // row.
    _reloadDelay.Dispose();
    _reloadDelay = AfterRealSeconds(static_cast<float>(delay), [this] {
        // Disabling the view does not cancel this timer, so the state is checked again when it
        // fires.
        if (IsActiveAndEnabled()) {
            RequestBanner();
        }
    });
}

// Hides the banner and sends it through the usual delay again, which places it anew after the size
// has changed. Before a load there is nothing to place.
void AdBannerView::OnScreenResize()
{
    AbstractMobileAdvertising* partner = _advertPartner.Get();
    if (!IsBannerLoaded || partner == nullptr) {
        return;
    }
    CancelPendingShow();
    partner->BannerHide();
    ShowOrHideBanner();
}

// With false the partner keeps its loaded banner for the next request; with true it is also
// destroyed, and the next request loads a new one. The pending show is cancelled before the hide,
// or the timer could bring the banner back.
void AdBannerView::VisualDestroyBanner(bool destroyBanner)
{
    Console("VisualDestroyBanner");
    _resizeListener.Dispose();
    if (AbstractMobileAdvertising* partner = _advertPartner.Get()) {
        CancelPendingShow();
        partner->BannerHide();
        if (destroyBanner) {
            Console("VisualDestroyBanner real destroy");
            partner->BannerDestroy();
        }
    }
    // The state subscription stays, so that a failure reported meanwhile still schedules the retry.
    _partnerBannerLoadObservable.Dispose();
    windowObservable.Dispose();
}

// The height is in units of the reference canvas that GetBannerCanvasHeight gives for the same
// size, so the two switches have to be changed together. A size without a height gives 0, which
// GetBannerHeight passes on as 0.
float AdBannerView::BannerHeightOf(AdSizeType size)
{
    switch (size) {
    case AdSizeType::Standard:
        return 50.0f;
    case AdSizeType::AnchoredAdaptive:
        return 100.0f;
    default:
        return 0.0f;
    }
}

int AdBannerView::GetBannerCanvasHeight()
{
    switch (BannerSize()) {
    case AdSizeType::Standard:
        return 800;
    case AdSizeType::AnchoredAdaptive:
        return 1440;
    default:
        return 1980;
    }
}

float AdBannerView::MainCanvasHeight() const
{
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? canvas->RootCanvas().GetRectTransform().LocalRect().height : 0.0f;
}

float AdBannerView::GetBannerHeight() const { return GetBannerHeight(BannerHeightOf(BannerSize())); }

// Scales the banner from its reference canvas to the main one. A standard banner of 50 on a
// reference of 800 becomes 1600 / 800 * 50 = 100 on a main canvas 1600 high. A missing canvas
// counts as height 0 and gives 0.
float AdBannerView::GetBannerHeight(float bannerHeight) const
{
    const float screenHeight = MainCanvasHeight();
    if (bannerHeight <= 0.0f || screenHeight <= 0.0f) {
        return 0.0f;
    }
    const int canvasHeight = GetBannerCanvasHeight();
    const float result = screenHeight / static_cast<float>(canvasHeight) * bannerHeight;
    std::ostringstream line;
    line << "screen H: " << screenHeight << ", banner canvas H: " << canvasHeight << ", banner H: " << bannerHeight
         << " /// result: " << result;
    Console(line.str());
    return result;
}

bool AdBannerView::IsAvailableByGameState() const
{
    // Tested first because the submarine window is itself the current screen, and the story rules
    // below refuse the banner while any screen is open.
    if (IsInSubmarineGameWindow() && IsAdAvailable()) {
        return true;
    }
    if (!IsAdAvailable() || Game::Instance() == nullptr || !Game::IsAtStory()) {
        return false;
    }
    const WindowsController* windows = Game::Windows();
    if (windows != nullptr && windows->CurrentScreen.Value()) {
        return false;
    }
    // Server windows still waiting in the queue also keep the banner away, not just the one
    // already open.
    if (Game::ServerWindowsController != nullptr && !Game::ServerWindowsController->QueueReadOnly().empty()) {
        return false;
    }
    return !MapLoaderView::IsVisible().Value() && !BackpackPanel::IsVisible.Value() && !BuildingPanel::IsVisible.Value();
}

// Hiding takes effect at once and showing waits. Each call restarts the wait, so a burst of
// changes leads to one show: with the fallback of 2 seconds, changes at 0 and 1.5 show the banner
// at 3.5.
void AdBannerView::ShowOrHideBanner()
{
    AbstractMobileAdvertising* partner = _advertPartner.Get();
    Console("ShowOrHideBanner " + (partner != nullptr ? partner->Name() : std::string("null")));
    if (partner == nullptr) {
        return;
    }
    CancelPendingShow();
    if (!IsAvailableByGameState()) {
        Console("Banner is not available by game state");
        partner->BannerHide();
        return;
    }
    Console("Banner is available by game state");
    const ::Settings* settings = Game::Settings();
    const float delay = settings != nullptr ? settings->BannerShowDellay : 2.0f;
    bannerShowDelay = AfterRealSeconds(delay, [this] { ShowWhenStillAvailable(); });
}

void AdBannerView::ShowWhenStillAvailable()
{
    AbstractMobileAdvertising* partner = _advertPartner.Get();
    // The state is tested a second time because not every condition has a subscription that would
    // have cancelled the wait; the queue of server windows, for one, has none here.
    if (partner == nullptr || !IsAvailableByGameState()) {
        return;
    }
    partner->BannerShow();
    SendShowReport();
}

// Sent for each delayed show, so a banner that is hidden and shown again is reported again.
// BannerParams is read at this moment and describes the banner the partner holds now.
void AdBannerView::SendShowReport() const
{
    const std::shared_ptr<UserAdPoint> point = AdPoint();
    const AbstractMobileAdvertising* partner = _advertPartner.Get();
    if (point == nullptr || partner == nullptr || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    Game::Network->QueryManager
        ->MultiRequest(std::make_shared<ShowAdOperation>(point->Id, std::nullopt, partner->BannerParams))
        .Done();
}

void AdBannerView::SetRectShown(bool shown)
{
    if (engine::RectTransform* rect = _bannerRect.Get()) {
        rect->GetGameObject().SetActive(shown);
    }
}

void AdBannerView::CancelPendingShow() { bannerShowDelay.Dispose(); }

// Cancelling sets a flag shared with the wait, which still runs to its end and then does nothing.
// The caller keeps the returned handle and disposes it before starting another wait of the same
// kind.
engine::Disposable AdBannerView::AfterRealSeconds(float seconds, std::function<void()> action)
{
    auto cancelled = std::make_shared<bool>(false);
    engine::Disposable handle([cancelled] { *cancelled = true; });
    engine::Waits::UnscaledSeconds(seconds).Done(
        [self = engine::Handle<AdBannerView>(this), cancelled, handle, action = std::move(action)]() mutable {
            if (!*cancelled && self) {
                // Marks the timer as spent before the action runs. The flag has already been
                // tested, so this does not stop the action.
                handle.Dispose();
                action();
            }
        });
    return handle;
}
