#pragma once
// A flower event in the player's list (offer 30) on a window stack over a
// scripted server, with a set clock: weeks are written as the server sends
// them, and the window of the event is opened on the stack.

#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "UI/Screens/Offers/OfferFlowersWindow.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

class FlowersWindowFixture : public OfferClaimWindowFixture {
protected:
    static constexpr int OFFER_ID = 30;
    using Json = nlohmann::ordered_json;

    FlowersWindowFixture()
    {
        Game::User->Offers = std::make_shared<UserOffers>();
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
    }
    ~FlowersWindowFixture() override
    {
        Windows->CloseAllScreens();
        Frames(30);
        Game::User->Offers.reset();
    }

    // A day needing `need` with `progress` made; taken with `end`.
    static Json Day(int need, int progress, bool end = false, Json reward = Json::array({{{"id", 1}, {"cnt", 10}}}))
    {
        return {{"cnt", need}, {"prg", progress}, {"end", end ? 1 : 0}, {"rwrd", std::move(reward)}};
    }
    // Five days, the first `taken` taken and the next one done but not taken when `nextDone`.
    static Json Days(int taken, bool nextDone)
    {
        Json days = Json::object();
        for (int day = 1; day <= 5; ++day) {
            days[std::to_string(day)] = day <= taken ? Day(1, 1, true) : Day(2, day == taken + 1 && nextDone ? 2 : 0);
        }
        return days;
    }
    static Json Week(std::int64_t startsIn, Json days) { return {{"stm", NOW + startsIn}, {"task", std::move(days)}}; }

    std::shared_ptr<UserOfferFlowers> MakeOffer(int step, std::int64_t endsIn, const std::vector<Json>& weeks)
    {
        Json all = Json::object();
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            all[std::to_string(i + 1)] = weeks[i];
        }
        Json section = {{std::to_string(OFFER_ID),
            {{"id", OFFER_ID}, {"type", "fw"}, {"tm", NOW + endsIn}, {"stp", step}, {"week", all}}}};
        Game::User->Offers->Update(&section, false);
        auto offer = std::dynamic_pointer_cast<UserOfferFlowers>(Game::User->Offers->GetById(OFFER_ID, false));
        EXPECT_NE(offer, nullptr);
        return offer;
    }
    // Applies a change of the offer as an answer would, and tells the window.
    void Change(const Json& change)
    {
        Json record = change;
        record["id"] = OFFER_ID;
        record["type"] = "fw";
        Json section = {{std::to_string(OFFER_ID), record}};
        Game::User->Offers->Update(&section, false);
        Game::User->Updated.Invoke();
    }

    OfferFlowersWindow* Open(const std::shared_ptr<UserOfferFlowers>& offer)
    {
        OfferFlowersWindow* window = OfferFlowersWindow::Of(*Windows, offer, false);
        Frames(30);
        return window;
    }
    template <class T>
    static T* Top(WindowsController& windows)
    {
        return dynamic_cast<T*>(windows.CurrentScreen.Value().Get());
    }
    static bool Active(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
};

} // namespace test
