#pragma once
// A flower-week event in the player's list (offer 40) on a window stack over a
// scripted server, with a set clock: weeks are written as the server sends
// them, the window of an edition is opened on the stack, and its banners can
// be given a skeleton whose animations the test records.

#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

class FlowerWeekWindowFixture : public OfferClaimWindowFixture {
protected:
    static constexpr int OFFER_ID = 40;
    using Json = nlohmann::ordered_json;

    FlowerWeekWindowFixture()
    {
        Game::User->Offers = std::make_shared<UserOffers>();
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
    }
    ~FlowerWeekWindowFixture() override
    {
        _recorders.Dispose();
        Windows->CloseAllScreens();
        Frames(30);
        Game::User->Offers.reset();
    }

    // A day needing `need` with `progress` made; taken with `end`.
    static Json Day(int need, int progress, bool end = false, Json reward = Json::array({{{"id", 1}, {"cnt", 10}}}))
    {
        return {{"cnt", need}, {"prg", progress}, {"end", end ? 1 : 0}, {"rwrd", std::move(reward)}, {"advert_id", 7}};
    }
    // Four days, the first `taken` taken and the next one done but not taken when `nextDone`.
    static Json Days(int taken, bool nextDone)
    {
        Json days = Json::object();
        for (int day = 1; day <= 4; ++day) {
            days[std::to_string(day)] = day <= taken ? Day(1, 1, true) : Day(2, day == taken + 1 && nextDone ? 2 : 0);
        }
        return days;
    }
    static Json Week(std::int64_t startsIn, Json days) { return {{"stm", NOW + startsIn}, {"task", std::move(days)}}; }

    std::shared_ptr<UserOfferFlowers> MakeOffer(
        const std::string& type, int step, std::int64_t endsIn, const std::vector<Json>& weeks, int id = OFFER_ID)
    {
        Json all = Json::object();
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            all[std::to_string(i + 1)] = weeks[i];
        }
        Json section = {{std::to_string(id), {{"id", id}, {"type", type}, {"tm", NOW + endsIn}, {"stp", step}, {"week", all}}}};
        Game::User->Offers->Update(&section, false);
        auto offer = std::dynamic_pointer_cast<UserOfferFlowers>(Game::User->Offers->GetById(id, false));
        EXPECT_NE(offer, nullptr);
        return offer;
    }
    // Applies a change of the offer as an answer would.
    void Change(const std::string& type, const Json& change)
    {
        Json record = change;
        record["id"] = OFFER_ID;
        record["type"] = type;
        Json section = {{std::to_string(OFFER_ID), record}};
        Game::User->Offers->Update(&section, false);
        Game::User->Updated.Invoke();
    }

    template <class W>
    W* Open()
    {
        W* window = OfferWindowFW2::OpenOn<W>(*Windows, false);
        Frames(30);
        return window;
    }
    template <class T>
    T* Top() const
    {
        return dynamic_cast<T*>(Windows->CurrentScreen.Value().Get());
    }
    static bool Active(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
    static bool Active(const engine::GameObject* part) { return part != nullptr && part->ActiveInHierarchy(); }

    // Every banner of every page gets the banner skeleton; the animations each starts are recorded.
    void AnimateBanners(OfferWindowFW2& window)
    {
        static const auto data = engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}], "animations": [
            {"name": "st_0", "duration": 1}, {"name": "st_1", "duration": 1}, {"name": "st_2", "duration": 1},
            {"name": "st_0-1", "duration": 0.3}, {"name": "st_1-2", "duration": 0.3}]})",
            "banner");
        for (const auto& tab : window.tabs) {
            for (std::size_t i = 0; i < tab.page->TaskBanners.size(); ++i) {
                engine::SkeletonGraphic* banner = tab.page->TaskBanners[i].Get();
                banner->SetSkeletonData(data);
                _recorders.Add(banner->GetAnimationState()->Start.Subscribe([this, i](engine::TrackEntry& entry) {
                    Played.push_back("day " + std::to_string(i + 1) + " " + entry.AnimationName());
                }));
            }
        }
        window.SetupWindow(false);
        Played.clear();
    }
    void TapBanner(OfferWindowFW2& window, std::size_t day)
    {
        window.currentPage->BannerClick(window.currentPage->TaskBanners[day - 1].Get());
    }
    void TakeSelected(OfferWindowFW2& window)
    {
        window.TaskButton->onClick().OnNext(engine::Unit{});
        Frames(30);
    }
    std::vector<std::string> ClaimBodies() const
    {
        std::vector<std::string> bodies;
        for (const auto& request : Server.Sent()) {
            std::string body(request.Body.begin(), request.Body.end());
            if (body.find(R"("action":"actionrwrs")") != std::string::npos) {
                bodies.push_back(std::move(body));
            }
        }
        return bodies;
    }

    std::vector<std::string> Played;

private:
    engine::CompositeDisposable _recorders;
};

} // namespace test
