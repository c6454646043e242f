#pragma once
// The native advert as one cell of the teletype's feed.

#include "Platform/Mobile/Advertising/NativeAdView.h"

class TeletypeNativeAdView : public NativeAdView {};
