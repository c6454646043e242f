#pragma once
// Test helper: a player with a bank and a scripted store, the clock standing
// at NOW, and an offer list that reads records the test writes.

#include "game/Static/Bank/BankFixture.h"

#include "Core/GameTime.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace test {

class BankOfferFixture : public BankFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    BankOfferFixture()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
    }
    ~BankOfferFixture() override { GameTime::Reset(); }

    // The offer of that id once the list has taken `record` with its "id" and
    // "type" added; a new offer runs ten minutes unless the record says otherwise.
    template <class T>
    std::shared_ptr<T> Read(const std::string& type, const std::string& record, int id = 7)
    {
        auto body = nlohmann::ordered_json::parse(record);
        body["id"] = id;
        body["type"] = type;
        if (!body.contains("tm") && Offers.GetById(id, false) == nullptr) {
            body["tm"] = NOW + 600;
        }
        nlohmann::ordered_json section = {{std::to_string(id), body}};
        Offers.Update(&section, false);
        return std::dynamic_pointer_cast<T>(Offers.GetById(id, false));
    }

    // An end time ten minutes ahead.
    static std::string Running() { return std::to_string(NOW + 600); }

    UserOffers Offers;
};

} // namespace test
