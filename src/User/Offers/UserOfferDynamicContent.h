#pragma once
// An offer whose look the server can vary: its record may name a window
// variant and an animation, which the kinds read to choose their look. The
// content and character names follow from the type and that variant.

#include "User/Offers/UserOffer.h"

#include <optional>
#include <string>
#include <string_view>

class UserOfferDynamicContent : public UserOffer {
public:
    static constexpr std::string_view WINDOWS_PATH = "OffersScreens/";

    // Kinds give their default animated character, when they have one.
    explicit UserOfferDynamicContent(int id, std::optional<std::string> defaultAnimPersName = std::nullopt);

    // Kept from the last record that named them.
    std::optional<std::string> WindowType;
    std::optional<std::string> AnimName;
    std::optional<std::string> DefaultAnimPersName;
    // An own window template under WINDOWS_PATH; none unless a kind sets one.
    std::optional<std::string> WindowPrefab;

    // None while WindowPrefab is none or empty.
    std::optional<std::string> WindowPrefabPath() const;
    // "offer_", the type, "_" and the variant when there is one, then "_content".
    std::string dynamicWindowContentName() const { return DynamicName("_content"); }
    // The same with "_pers".
    std::string dynamicAnimPersName() const { return DynamicName("_pers"); }

    void Update(const nlohmann::ordered_json& data) override;

private:
    std::string DynamicName(std::string_view ending) const;
};
