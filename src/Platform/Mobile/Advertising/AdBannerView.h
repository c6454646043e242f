#pragma once
// The HUD's place for a partner's banner advert. It picks the banner's advert
// point from where the player is (a story island, or the submarine game at the
// top of the screen), asks that point's partner for a banner, shows it only
// while nothing covers the map (no window, no queued window, no backpack,
// building menu or loading curtain), reports each show to the server and asks
// again some seconds after a failed load. Its child rectangle reserves the
// banner's height in the HUD while a banner is loaded.

#include "Platform/Mobile/Advertising/AdSizeType.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class AbstractMobileAdvertising;
class UserAdPoint;
class UserPartnersPoint;

class AdBannerView : public engine::Component {
public:
    static constexpr std::string_view TAG = "[ADS]<color=cyan>[BANNER]</color> ";
    // The name of the submarine game's window, whose run shows the banner at the top.
    static constexpr std::string_view SUBMARINE_GAME_WINDOW = "SubmarineGameWindow";

    // Adds the view to the HUD's "AdBanner" node, its rectangle the child "bannerRect"; null without the node.
    static AdBannerView* Attach(engine::GameObject* node);

    engine::RectTransform* BannerRect() const { return _bannerRect.Get(); }
    // The partner's banner has loaded and the rectangle was sized for it.
    bool IsBannerLoaded = false;

    // The banner point of a story island, else the submarine game's; none without a player's adverts.
    static std::shared_ptr<UserAdPoint> AdPoint();
    static bool IsAdAvailable();
    static std::shared_ptr<UserPartnersPoint> GetPartnerPoint();
    static AdSizeType BannerSize();
    static bool IsInSubmarineGameWindow();

    // Starts or resumes the banner; true while one is loading or asked for.
    bool RequestBanner();
    // Hides and destroys the partner's banner.
    void DestroyBanner() { VisualDestroyBanner(true); }
    // The banner's height on the main canvas: the size's height scaled from its reference canvas.
    float GetBannerHeight(float bannerHeight) const;
    float GetBannerHeight() const;
    static int GetBannerCanvasHeight();
    void ShowOrHideBanner();

    // The partner held for the view's life; null before one was found.
    AbstractMobileAdvertising* Partner() const { return _advertPartner.Get(); }
    bool IsShowPending() const { return !bannerShowDelay.IsDisposed(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The size's banner height before scaling.
    static float BannerHeightOf(AdSizeType size);
    float MainCanvasHeight() const;
    bool IsAvailableByGameState() const;
    void SubscribeToPartner(AbstractMobileAdvertising& partner);
    void OnPartnerBannerLoaded();
    void OnPartnerBannerFailed();
    void OnScreenResize();
    void VisualDestroyBanner(bool destroyBanner);
    void ShowWhenStillAvailable();
    void SendShowReport() const;
    void SetRectShown(bool shown);
    void CancelPendingShow();
    // A call after `seconds` of real time that ends with the view; disposing it cancels it.
    engine::Disposable AfterRealSeconds(float seconds, std::function<void()> action);
    static void Console(const std::string& text);

    engine::Handle<engine::RectTransform> _bannerRect;
    engine::Handle<AbstractMobileAdvertising> _advertPartner;
    engine::Disposable _partnerBannerLoadObservable;
    engine::Disposable _partnerBannerOnLoadFailed;
    engine::Disposable windowObservable;
    engine::Disposable _resizeListener;
    engine::Disposable bannerShowDelay;
    engine::Disposable _reloadDelay;
    // The panels' flags and the map loader's events, held for the view's life.
    engine::CompositeDisposable _viewSubscriptions;
};
