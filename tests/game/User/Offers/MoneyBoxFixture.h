#pragma once
// A player with a catalogue that has the three money boxes' counter items, and
// boxes made by the offer list from their server records.

#include "game/UI/Screens/ResourcesAlertWindow/ResourcesAlertFixture.h"

#include "Core/GameTime.h"
#include "Static/Areas/Areas.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOffers.h"
#include "User/UserItems.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace test {

class MoneyBoxFixture : public ResourcesAlertFixture {
protected:
    static constexpr int CRYSTAL_COUNTER = 61;
    static constexpr int COIN_COUNTER = 62;
    static constexpr int ENERGY_COUNTER = 63;

    MoneyBoxFixture()
    {
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "51": {"id": 51, "#id": "Energy"}, "61": {"id": 61, "#id": "moneybox_crystals"},
            "62": {"id": 62, "#id": "moneybox_coins"}, "63": {"id": 63, "#id": "moneybox_energy"}}})"}}));
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Offers = std::make_shared<UserOffers>();
    }

    // The box of the record (its "type" and "tm" added), in the player's list.
    std::shared_ptr<UserOfferMoneyBox> GiveBox(int id, const std::string& json, std::int64_t secondsLeft = 3600)
    {
        auto record = nlohmann::ordered_json::parse(json);
        record["type"] = "pb2";
        record["tm"] = GameTime::Now() + secondsLeft;
        auto box = std::dynamic_pointer_cast<UserOfferMoneyBox>(UserOffers::CreateOffer(id, record));
        EXPECT_NE(box, nullptr);
        Game::User->Offers->All.push_back(box);
        return box;
    }
    static void Update(UserOfferMoneyBox& box, const std::string& json) { box.Update(nlohmann::ordered_json::parse(json)); }
    static int Counter(int item) { return Game::User->Items->GetCount(item, false, Areas::FARM); }
};

} // namespace test
