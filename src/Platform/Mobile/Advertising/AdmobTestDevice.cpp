/*
 * Answers two AdMob commands so that native adverts work without the real SDK. "initialize" is
 * answered directly with an empty set of adapters. "load_native" returns no answer of its own; its
 * "native_loaded" event is emitted later, once the game has loaded and the advert's texts can be
 * localized.
 */
#include "Platform/Mobile/Advertising/AdmobTestDevice.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "engine/core/Disposable.h"
#include "engine/scene/SpriteStandIn.h"

#include <functional>
#include <memory>

namespace {

// The advert's texts are the player's language, which is there once the game has loaded.
void AfterGameLoaded(std::function<void()> action)
{
    // Both are shared with the callback, which can run long after this function has returned; done
    // keeps a second report of a loaded game from running the action again.
    auto done = std::make_shared<bool>(false);
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = Game::IsLoaded.Subscribe([done, subscription, action = std::move(action)](bool loaded) {
        if (loaded && !*done) {
            *done = true;
            subscription->Dispose();
            Game::ExecuteOnUpdate(action);
        }
    });
    // If the callback already ran inside Subscribe, the subscription was not yet assigned and the
    // Dispose there had nothing to end, so it is ended here.
    if (*done) {
        subscription->Dispose();
    }
}

} // namespace

void AdmobTestDevice::Serve()
{
    FakeAdvertSdk& sdk = FakeAdvertSdk::Instance();
    sdk.Serve(AdmobAdvertising::SDK, "initialize", [](const engine::json::Value&) {
        return std::vector<FakeAdvertSdk::Answer>{{"initialized", engine::json::Value::object()}};
    });
    sdk.Serve(AdmobAdvertising::SDK, "load_native", [](const engine::json::Value&) {
        AfterGameLoaded([] { FakeAdvertSdk::Instance().Emit(AdmobAdvertising::SDK, "native_loaded", TestNativeAd()); });
        return std::vector<FakeAdvertSdk::Answer>{};
    });
}

engine::json::Value AdmobTestDevice::TestNativeAd()
{
    // The advert's own pictures stand in as labelled tiles.
    const engine::SpriteStandIn icon{engine::Color::FromBytes(70, 140, 210), Game::Localize("native_ad_test_icon")};
    const engine::SpriteStandIn adChoices{engine::Color::FromBytes(90, 170, 220), "i"};
    return engine::json::Value{{"icon", icon.Path()}, {"ad_choices", adChoices.Path()},
        {"headline", Game::Localize("native_ad_test_headline")},
        {"call_to_action", Game::Localize("native_ad_test_action")},
        {"advertiser", Game::Localize("native_ad_test_advertiser")}, {"body", Game::Localize("native_ad_test_body")}};
}
