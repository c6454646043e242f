#pragma once
// One cell of a teletype page: it holds the content of whichever entry it
// shows (an ad, the teletype offer or a native advert), made anew each time.

#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "UI/Screens/Teletype/TeletypeAdView.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class UserOfferTeletype;

class TeletypeItemView : public engine::Component {
public:
    static constexpr const char* adViewPref = "Windows/TeletypeAdView";
    static constexpr const char* offerViewPref = "Windows/TeletypeOfferView";
    static constexpr const char* nativeAdPref = "Windows/TeletypeNativeAdView";

    void Init(const NativeAdWrapper* ad);
    void Init(const UserTeletypeAd* ad, TeletypeAdView::ClickAction onClick);
    void Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onClick);

    engine::GameObject* currentView = nullptr;
    engine::RectTransform* rectTransform = nullptr;

protected:
    void Awake() override;

private:
    // The new content under the cell, the old one destroyed; null (the cell hidden) without an entry or template.
    engine::GameObject* MakeContent(bool hasEntry, const char* path);
};
