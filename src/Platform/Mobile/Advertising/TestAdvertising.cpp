/*
 * Imitates an advert partner with timers and information windows. Loads call the base class and
 * then report success, the banner at once and the others after LOAD_SECONDS. A show reports its
 * opening, puts up a window and reports its closing when the window's close promise resolves.
 */
#include "Platform/Mobile/Advertising/TestAdvertising.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Static/Settings.h"
#include "UI/Screens/InfoScreen.h"

#include "engine/scene/Handle.h"

namespace {

// A tester's window: its texts are shown as they are.
InfoScreen* OpenTestWindow(const std::string& title, const std::string& text)
{
    return InfoScreen::OfNoLocalize(title, text, true, false, true);
}

} // namespace

bool TestAdvertising::IsNativeBannerPosible() const { return AdmobAdvertising::NativeAd.has_value(); }

void TestAdvertising::UpdateData(const std::optional<PartnerSettings>&)
{
    Inited = true;
    LoadRewardAd();
    LoadInterstitialAd();
    const ::Settings* settings = Game::Settings();
    // Without settings the banner falls back to the standard size.
    LoadBannerAd(settings != nullptr ? settings->BannerType : AdSizeType::Standard, AdPosition::Bottom);
}

void TestAdvertising::LoadBannerAd(AdSizeType adSize, AdPosition position)
{
    AbstractMobileAdvertising::LoadBannerAd(adSize, position);
    OnBannerLoaded(Params{});
}

void TestAdvertising::LoadInterstitialAd()
{
    AbstractMobileAdvertising::LoadInterstitialAd();
    Schedule(LOAD_SECONDS, [this] { OnInterstitialLoaded(std::nullopt); });
}

void TestAdvertising::LoadRewardAd()
{
    AbstractMobileAdvertising::LoadRewardAd();
    Schedule(LOAD_SECONDS, [this] { OnRewardLoaded(); });
}

void TestAdvertising::StartShowInterstitial()
{
    OnInterstitialOpened(std::nullopt);
    InfoScreen* window = OpenTestWindow("Interstitial", "this is test interstitial");
    // With no window there is no close promise to wait for, so the closing is reported here and
    // the show still ends.
    if (window == nullptr) {
        OnInterstitialClosed(std::nullopt);
        return;
    }
    engine::Handle<TestAdvertising> self(this);
    window->ClosePromise().Done([self] {
        if (self) {
            self->OnInterstitialClosed(std::nullopt);
        }
    });
}

// The reward is due 5 seconds after opening. Closing the window at second 3 reports the closing
// alone, while closing it at second 8 comes after the reward.
void TestAdvertising::StartShowReward()
{
    OnRewardOpened(std::nullopt);
    InfoScreen* opened = OpenTestWindow("Reward", "this is test reward. You will rewarded after 5 sec.");
    if (opened == nullptr) {
        OnRewardClosed(std::nullopt);
        return;
    }
    engine::Handle<InfoScreen> window(opened);
    Schedule(REWARD_SECONDS, [this, window] {
        InfoScreen* alive = window.Get();
        if (alive == nullptr) {
            return;
        }
        alive->InitEmpty("Reward", "Rewarded! Close the window", true, std::nullopt, {}, false);
        // A closed window may still exist as an object, so a live handle alone does not earn the
        // reward.
        if (!alive->WasClose()) {
            OnRewarded("", std::nullopt);
        }
    });
    engine::Handle<TestAdvertising> self(this);
    opened->ClosePromise().Done([self] {
        if (self) {
            self->OnRewardClosed(std::nullopt);
        }
    });
}
