#pragma once
// A banner advert of the AdMob SDK that the game places over the screen: made
// with its unit id, size and starting position, then loaded, moved to a point
// of the screen (its top-left corner, in units of 160 per inch), shown and
// destroyed. The SDK may report the load from its own thread; the two events
// are raised on that thread, so listeners hand their work to the main thread.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"
#include "Platform/Mobile/Advertising/AdSizeType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <utility>

class AdmobBannerView {
public:
    static constexpr const char* LOADED = "banner_loaded";
    static constexpr const char* FAILED = "banner_failed";

    AdmobBannerView(std::string unitId, AdSizeType size, AbstractMobileAdvertising::AdPosition position);
    ~AdmobBannerView();
    AdmobBannerView(const AdmobBannerView&) = delete;
    AdmobBannerView& operator=(const AdmobBannerView&) = delete;

    engine::Event<> OnBannerAdLoaded;
    // The SDK's error text.
    engine::Event<const std::string&> OnBannerAdLoadFailed;

    void LoadAd();
    void SetPosition(int x, int y);
    void Show();
    void Destroy();

    // The banner's size on screen; a medium rectangle is 300 by 250 units of 160 per inch.
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    const std::string& UnitId() const { return _unitId; }
    bool IsShown() const { return _shown; }
    bool IsDestroyed() const { return _destroyed; }
    const std::optional<std::pair<int, int>>& Position() const { return _position; }

    // An SDK event for the banner: "banner_loaded", or "banner_failed" with {"error"}.
    void Report(const std::string& event, const engine::json::Value& arguments);

private:
    std::string _unitId;
    AdSizeType _size;
    std::optional<std::pair<int, int>> _position;
    bool _shown = false;
    bool _destroyed = false;
    engine::Disposable _sdk;
};
