#pragma once
// The teletype: a paged feed of other players' market ads (with, now and
// then, the teletype offer and a native advert among them). A tap on an ad
// opens that player's market; the feed renews itself when its timer runs
// out, or earlier for the catalogue's price or a watched advert. While a paid
// or advert refresh runs the window may not close.

#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Market/UserTeletypeAd.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class AdOptions;
class BasicButton;
class ButtonTextIcon;
class TeletypePage;
class UserOfferTeletype;
class UserSkin;
class UserTeletype;
class WindowsController;

class TeletypeWindow : public AbstractWindow {
public:
    static constexpr int AD_REWARD_TELETYPE = 13;
    static constexpr int AD_NATIVE_BANNER_TELETYPE = 96;
    // Where the refresh button stands with and without the advert button above it.
    static constexpr float REFRESH_Y_WITH_ADVERT = 122;
    static constexpr float REFRESH_Y_ALONE = 67;

    using Entry = std::variant<UserTeletypeAd, std::shared_ptr<UserOfferTeletype>, NativeAdWrapper>;
    using EntryList = std::shared_ptr<std::vector<Entry>>;

    struct TeletypePageInitData {
        EntryList items;
        int start = 0;
        std::function<void(const UserTeletypeAd&)> onAdClick;
        std::function<void(const EntryList&)> onOfferClick;
    };

    // Closes every other window; null when refused.
    static TeletypeWindow* Of(WindowsController& windows, bool afterReload);

    std::string ClassName() const override { return "TeletypeWindow"; }

    void Init(bool afterReload);
    void Refresh();
    void RedrawWithData(const EntryList& list);
    void OnAdClick(const UserTeletypeAd& ad);
    void OnAdComplete(const AdOptions& options);
    void OnAdClosed();
    void OnTimer();
    void DrawBySkin();
    void DrawSkinTime(std::int64_t seconds);
    void ResetPagesCount(int count);
    void Close() override;

    bool IsReloading() const { return _isReloading; }
    bool IsReloadingBlocked() const { return _blockReloading; }
    int PageSize() const;
    // The page kept between openings of the window.
    static int LastPage() { return _lastPage; }
    static void ResetLastPage() { _lastPage = 0; }

    engine::Handle<TeletypePage> pageTemplate;
    engine::Handle<BasicButton> btn_left;
    engine::Handle<BasicButton> btn_right;
    engine::Handle<ButtonTextIcon> btn_refresh;
    engine::Handle<engine::Text> btn_refresh_price;
    engine::GameObject* btn_refresh_price_container = nullptr;
    engine::Handle<ButtonTextIcon> btn_adv;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::PageScroller> pager;
    engine::GameObject* skinContainer = nullptr;
    engine::Handle<engine::Text> skinTimer;
    engine::Color regularFontMaterial = engine::Color::White();
    // A skin's timer is told apart from the plain one by a deep amber that still reads on the cream panel.
    engine::Color skinFontMaterial{0.6f, 0.3f, 0.0f, 1.0f};
    engine::Handle<engine::Text> bonusForTime;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void ShowRefreshPrice();
    void WireButtons();
    void TurnPage(int step);
    void PaidRefresh();
    void AdvertRefresh();
    void TimedRefresh(UserTeletype& teletype);
    void AwaitRefresh(const engine::Promise<void>& refresh);
    void EndReloading();
    void InitPages(const EntryList& list);
    void ShowAdvertButton(bool available);

    std::shared_ptr<UserSkin> _userSkin;
    bool _isReloading = false;
    std::optional<bool> _lastFrameWasRefreshButton;
    bool _blockReloading = false;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;

    static inline int _lastPage = 0;
};
