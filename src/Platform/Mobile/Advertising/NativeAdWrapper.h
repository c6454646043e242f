#pragma once
// A native advert the native-advert partner has loaded, as a screen lists it
// among its own entries. This build loads none of its own; the point it was
// shown at is all the screens read.

struct NativeAdWrapper {
    int PointId = 0;
};
