/*
 * Translates the base's load and show requests into kit calls and the kit's events into the base's
 * callbacks. The first UpdateData connects the listener before it requests both kinds of advert,
 * so their answers find it; later calls do nothing. Events pass through the update queue to
 * OnKitEvent, which picks the callback by name.
 */
#include "Platform/Mobile/Advertising/HuaweiAdvertising.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "engine/scene/Handle.h"

#include <map>
#include <string>

namespace {

// Kit events that are only written to the console.
const std::map<std::string, std::string> KIT_LOG_EVENTS{
    {"interstitial_clicked", "Interstitial Ad Clicked"},
    {"interstitial_impression", "Interstitial Ad Impression"},
    {"interstitial_leave", "Interstitial Ad Leave"},
    {"reward_started", "Reward Ad Started"},
    {"reward_completed", "Reward Ad Completed"},
    {"reward_left_app", "Reward Ad Left App"},
};

// A whole number such as 3 gives "3"; anything else gives its JSON form, so a string keeps its
// quotes and a null becomes "null".
std::string Code(const engine::json::Value& arguments)
{
    return arguments.is_number() ? std::to_string(arguments.get<std::int64_t>()) : arguments.dump();
}

// Name and amount with a space between: "coins" and 5 give "coins 5". An object without either key
// gives " 0", and a value that is not an object gives a single space.
std::string RewardText(const engine::json::Value& reward)
{
    if (!reward.is_object()) {
        return " ";
    }
    return reward.value("name", std::string()) + " " + std::to_string(reward.value("amount", 0));
}

} // namespace

void HuaweiAdvertising::UpdateData(const std::optional<PartnerSettings>&)
{
    if (Inited) {
        return;
    }
    Console("Init");
    Inited = true;
    // Answers to this call are queued, so the listener connected just below still receives them.
    FakeAdvertSdk::Instance().Invoke(SDK, "create_manager");
    engine::Handle<HuaweiAdvertising> self(this);
    _kit = FakeAdvertSdk::Instance().Connect(SDK, [self](const std::string& event, const engine::json::Value& arguments) {
        // The kit calls from its own thread.
        Game::ExecuteOnUpdate([self, event, arguments] {
            // Tested when the queued task runs, not when the event arrives, because the partner
            // may be destroyed in between.
            if (self) {
                self->OnKitEvent(event, arguments);
            }
        });
    });
    LoadInterstitialAd();
    LoadRewardAd();
}

void HuaweiAdvertising::OnDestroy()
{
    // Ends the flow of kit events before the base cleans up.
    _kit.Dispose();
    AbstractMobileAdvertising::OnDestroy();
}

void HuaweiAdvertising::LoadInterstitialAd()
{
    AbstractMobileAdvertising::LoadInterstitialAd();
    FakeAdvertSdk::Instance().Invoke(SDK, "load_interstitial");
}

void HuaweiAdvertising::LoadRewardAd()
{
    AbstractMobileAdvertising::LoadRewardAd();
    FakeAdvertSdk::Instance().Invoke(SDK, "load_reward");
}

void HuaweiAdvertising::StartShowInterstitial() { FakeAdvertSdk::Instance().Invoke(SDK, "show_interstitial"); }

void HuaweiAdvertising::StartShowReward() { FakeAdvertSdk::Instance().Invoke(SDK, "show_reward"); }

// A name that matches no branch and is not in the log table is ignored without a trace.
void HuaweiAdvertising::OnKitEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "interstitial_loaded") {
        OnInterstitialLoaded(std::nullopt);
    } else if (event == "interstitial_failed") {
        OnInterstitialLoadFailed("errCode: " + Code(arguments));
    } else if (event == "interstitial_opened") {
        OnInterstitialOpened(std::nullopt);
    } else if (event == "interstitial_closed") {
        OnInterstitialClosed(std::nullopt);
    } else if (event == "reward_loaded") {
        OnRewardLoaded();
    } else if (event == "reward_failed") {
        OnRewardLoadFailed("code [" + Code(arguments) + "]");
    } else if (event == "reward_opened") {
        OnRewardOpened(std::nullopt);
    } else if (event == "rewarded") {
        OnRewarded(RewardText(arguments), std::nullopt);
    } else if (event == "reward_closed") {
        OnRewardClosed(std::nullopt);
    } else if (auto found = KIT_LOG_EVENTS.find(event); found != KIT_LOG_EVENTS.end()) {
        Console(found->second);
    }
}
