#pragma once
// The native-advert partner ("admob"). This build has no AdMob SDK, so it never
// holds a native advert: its calls are logged and change nothing. Tests script
// it by overriding.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

class AdmobAdvertising : public AbstractMobileAdvertising {
public:
    // Asks for the next native advert.
    virtual void LoadNativeBanner();
    // Reports the native advert shown at the advert point.
    virtual void OnNativeAdShow(int pointId);
};
