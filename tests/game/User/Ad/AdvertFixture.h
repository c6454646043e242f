#pragma once
// Test helper: a started game (so there is an advertising controller), a
// signed-in player at a chosen level with the advert model, and builders of
// advert points, their partners and the advert networks behind them.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/UserData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A partner whose shows wait for the test: it records each show and the
// settings it was given; the test then reports the partner's events.
class ScriptedPartner : public AbstractMobileAdvertising {
public:
    std::string Name() const override { return "scripted"; }
    void UpdateData(const std::optional<PartnerSettings>& settings) override
    {
        Inited = true;
        Settings = settings.value_or(PartnerSettings{});
    }

    std::vector<int> Shown;
    int Interstitials = 0;
    PartnerSettings Settings;

protected:
    void StartShowReward() override { Shown.push_back(LastRewardType()); }
    void StartShowInterstitial() override { ++Interstitials; }
};

class AdvertFixture : public GameStartFixture {
protected:
    // Adverts open at level 5; the player is at level 7. The game gets
    // `controller` as its advertising controller when one is given, and the
    // main scene's window stack when `withMainScene`.
    explicit AdvertFixture(std::unique_ptr<AdvertisingController> controller = nullptr, bool withMainScene = false)
    {
        if (withMainScene) {
            BuildMainScene();
        }
        if (controller) {
            auto given = std::make_shared<std::unique_ptr<AdvertisingController>>(std::move(controller));
            Services->MakeAdverts = [given] { return std::move(*given); };
        }
        StartGame();
        GameTime::SetDeviceClock([] { return std::int64_t{1'700'000'000}; });
        GameTime::SetDirty();
        Settings settings;
        settings.LEVEL_NEED_CINEMA = 5;
        UseSettings(settings);
        Game::User = std::make_shared<UserData>();
        Game::User->Ads = std::make_shared<UserAds>();
        SetLevel(7);
    }

    // The native advert and the SDK stand-in are shared by the whole run.
    ~AdvertFixture() override
    {
        AdmobAdvertising::NativeAd.reset();
        AdmobAdvertising::NativeAdValue.reset();
        FakeAdvertSdk::Instance().Reset();
    }

    static void SetLevel(int id)
    {
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->Id = id;
    }

    static UserAds& Ads() { return *Game::User->Ads; }
    static AdvertisingController& Controller() { return *Game::AdvertisingController(); }

    static UserAdPoint& AddPoint(int id, const std::string& type = "reward")
    {
        auto point = std::make_shared<UserAdPoint>();
        point->Id = id;
        point->AdvertType = type;
        Ads().All[id] = point;
        return *point;
    }

    // A partner the server allows.
    static UserPartnersPoint& AddPartner(UserAdPoint& point, const std::string& name)
    {
        auto partner = std::make_shared<UserPartnersPoint>();
        partner->PartnerName = name;
        partner->ServAvailable = true;
        partner->Owner = &point;
        point.Partners.push_back(partner);
        return *partner;
    }

    // A started network with a rewarded advert loaded.
    static ScriptedPartner& AddNetwork(const std::string& name)
    {
        auto& network = Game::Instance()->GetGameObject().AddComponent<ScriptedPartner>();
        network.Inited = true;
        network.IsRewardLoadedReactive.SetValue(true);
        Controller().Partners[name] = engine::Handle<AbstractMobileAdvertising>(&network);
        return network;
    }

    // A reward point served by one ready partner of that name.
    static UserPartnersPoint& ReadyPoint(int id, const std::string& name = "ironsource")
    {
        AddNetwork(name);
        return AddPartner(AddPoint(id), name);
    }
};

} // namespace test
