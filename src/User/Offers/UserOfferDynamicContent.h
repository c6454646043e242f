#pragma once
// An offer whose look the server can vary: its record may name a window
// variant and an animation, which the kinds read to choose their look.

#include "User/Offers/UserOffer.h"

#include <optional>
#include <string>

class UserOfferDynamicContent : public UserOffer {
public:
    using UserOffer::UserOffer;

    // Kept from the last record that named them.
    std::optional<std::string> WindowType;
    std::optional<std::string> AnimName;

    void Update(const nlohmann::ordered_json& data) override;
};
