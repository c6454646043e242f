#pragma once
// A flower event as the player's list makes it, against a scripted server and
// a set clock: weeks are built from their start times and whether their days
// are taken, and the requests the event sent are read back.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/StaticData.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

class FlowersFixture : public QueryManagerFixture {
protected:
    static constexpr std::int64_t START = 1'800'000'000;
    static constexpr int OFFER_ID = 30;

    FlowersFixture()
    {
        GameTime::SetDeviceClock([] { return START; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::User->Init();
    }

    ~FlowersFixture() override { Game::Static.reset(); }

    // A week whose days are all taken when `taken`, else day 1 waits for its reward
    // and the others for their goods; it may start `startsIn` seconds from now.
    // Five days: the editions of four ignore the fifth.
    static nlohmann::ordered_json Week(std::int64_t startsIn, bool taken)
    {
        const int end = taken ? 1 : 0;
        nlohmann::ordered_json days = {{"1", {{"cnt", 1}, {"prg", 1}, {"end", end}}}};
        for (int day = 2; day <= 5; ++day) {
            days[std::to_string(day)] = {{"cnt", 2}, {"prg", 0}, {"end", end}};
        }
        return {{"stm", START + startsIn}, {"task", days}};
    }

    // Weeks 1, 2, … from the list, all started already but for those `step` has not reached.
    static nlohmann::ordered_json Weeks(const std::vector<nlohmann::ordered_json>& weeks)
    {
        nlohmann::ordered_json all = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < weeks.size(); ++i) {
            all[std::to_string(i + 1)] = weeks[i];
        }
        return all;
    }

    template <class T = UserOfferFlowers>
    std::shared_ptr<T> MakeOffer(const std::string& type, int step, std::int64_t endsIn, const nlohmann::ordered_json& weeks)
    {
        nlohmann::ordered_json section
            = {{std::to_string(OFFER_ID), {{"id", OFFER_ID}, {"type", type}, {"tm", START + endsIn}, {"stp", step}, {"week", weeks}}}};
        Game::User->Offers->Update(&section, false);
        auto offer = std::dynamic_pointer_cast<T>(Game::User->Offers->GetById(OFFER_ID, false));
        EXPECT_NE(offer, nullptr) << type;
        return offer;
    }

    std::vector<engine::json::Value> Sent() const
    {
        std::vector<engine::json::Value> sent;
        for (const auto& request : _server.Requests()) {
            sent.push_back(SentJson(request));
        }
        return sent;
    }
};

} // namespace test
