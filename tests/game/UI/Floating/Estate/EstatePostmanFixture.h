#pragma once
// The farm with the floating panels, the current player's postman model fed
// from record texts, a clock the test moves, and check windows that record
// the bank pages and hold the missing-resources offers for the test to answer.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class PostmanCheckWindows : public GameChecksWindows {
public:
    struct Offer {
        std::vector<ItemCount> Missing;
        std::function<void()> Buy;
        std::function<void()> Cancel;
    };

    void OpenBank(BankPage page) override { Banks.push_back(page); }
    void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy,
        std::function<void()> onCancel, bool, bool) override
    {
        Offers.push_back({missing, std::move(onBuy), std::move(onCancel)});
    }

    std::vector<BankPage> Banks;
    std::vector<Offer> Offers;
};

class EstatePostmanFixture : public FloatingPanelsFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int EXP = 3;
    static constexpr int EGG = 4;
    static constexpr int MILK = 10;
    static constexpr std::int64_t NOW = 1'720'000'000;

    EstatePostmanFixture()
    {
        Clock() = NOW;
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return Clock(); });
        GameTime::SetDirty();
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        Windows = std::make_shared<PostmanCheckWindows>();
        Game::Checks = std::make_shared<GameChecks>(Windows);
    }
    ~EstatePostmanFixture() override
    {
        Game::User->UserEstate2Data.reset();
        GameTime::Reset();
    }

    static std::int64_t& Clock()
    {
        static std::int64_t now = NOW;
        return now;
    }
    // Moves the clock and steps the game loop through those seconds.
    void Wait(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            ++Clock();
            GameTime::SetDirty();
            Frame(1.0f);
        }
    }

    static UserEstate2PostmanOrder& Postman() { return *Game::User->UserEstate2Data->UserEstate2PostmanOrder; }
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int id) { return Game::User->Items->GetCount(id, false, 1); }

    // The postman record of the text's keys.
    static void Record(const std::string& keys)
    {
        auto record = engine::json::FromText<ServerEstate2Order>("{" + keys + "}");
        ASSERT_TRUE(record.has_value()) << keys;
        Postman().Update(&*record);
    }
    // Order `number` of `needOrders` with the time limit `left` seconds away (none for a negative one).
    static void Offer(int number, int needOrders, int left, const std::string& slots, const std::string& more = "")
    {
        std::string keys = R"("tm": )" + std::to_string(NOW - 100) + R"(, "need_orders": )" + std::to_string(needOrders)
            + R"(, "number": )" + std::to_string(number) + R"(, "reward": [{"id": 1, "cnt": 500}], "slots": )" + slots;
        if (left >= 0) {
            keys += R"(, "order_etm": )" + std::to_string(NOW + left);
        }
        Record(keys + more);
    }
    // Slot 0 takes 2 eggs for 30 coins, slot 1 takes 3 milk for 40 coins and 5 experience.
    static std::string TwoSlots()
    {
        return R"([{"in_items": [{"id": 4, "cnt": 2}], "out_items": [{"id": 1, "cnt": 30}]},
            {"in_items": [{"id": 10, "cnt": 3}], "out_items": [{"id": 1, "cnt": 40}, {"id": 3, "cnt": 5}]}])";
    }

    std::shared_ptr<PostmanCheckWindows> Windows;
};

} // namespace test
