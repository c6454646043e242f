#pragma once
// The base of the views that show a native advert inside a screen's list.
// Without a native-advert network the view only keeps the advert it shows.

#include "Platform/Mobile/Advertising/NativeAdWrapper.h"

#include "engine/scene/Component.h"

#include <optional>

class NativeAdView : public engine::Component {
public:
    virtual void Init(const NativeAdWrapper& ad) { Ad = ad; }

    std::optional<NativeAdWrapper> Ad;
};
