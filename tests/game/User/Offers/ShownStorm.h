#pragma once
// An energy storm that shows with the multiplier the test gives, put into the
// current player's offers in place of any other storm.

#include "Game.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace test {

class ShownStorm : public UserOfferEnergyStorm {
public:
    explicit ShownStorm(float multiplier) : UserOfferEnergyStorm(77) { Multiplier = multiplier; }

    bool NeedShowIcon() const override { return true; }

    // No storm for none.
    static void Put(std::optional<float> multiplier)
    {
        auto& all = Game::User->Offers->All;
        all.erase(std::remove_if(all.begin(), all.end(),
                      [](const auto& offer) { return dynamic_cast<UserOfferEnergyStorm*>(offer.get()) != nullptr; }),
            all.end());
        if (multiplier) {
            all.push_back(std::make_shared<ShownStorm>(*multiplier));
        }
    }
};

} // namespace test
