#pragma once
// The AdMob SDK as this machine has it: the AdMob partner registers it as a
// test device, and a test device is served AdMob's test adverts. Once served,
// the SDK stand-in completes its start and fills every native load with one
// test advert, so a player of the desktop build meets the native adverts the
// windows show. Unit tests leave it off and script the SDK themselves.

#include "engine/json/Value.h"

class AdmobTestDevice {
public:
    // From now on the stand-in answers the AdMob start and native loads.
    static void Serve();
    // The test advert as the SDK hands it over: its texts in the player's language.
    static engine::json::Value TestNativeAd();
};
