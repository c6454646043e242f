#pragma once
// The advert stand-in as a test scripts it: each advert shown waits for the
// answer the test gives (resolved: watched; rejected: closed early).

#include "Core/Ads/AdOptions.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"

#include "engine/core/Promise.h"

#include <vector>

namespace test {

class ScriptedAdverts : public AdvertisingController {
public:
    engine::Promise<AdOptions> ShowAdPromise(int advertId) override
    {
        Shown.push_back(advertId);
        Answer = engine::Promise<AdOptions>();
        return Answer;
    }

    std::vector<int> Shown;
    engine::Promise<AdOptions> Answer;
};

} // namespace test
