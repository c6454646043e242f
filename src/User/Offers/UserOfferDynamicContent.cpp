/*
 * Stores the look named by the server's record and derives content, character and window names
 * from it. The names are built on request, so a new variant takes effect at the next call.
 */
#include "User/Offers/UserOfferDynamicContent.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferDynamicContent.h"

UserOfferDynamicContent::UserOfferDynamicContent(int id, std::optional<std::string> defaultAnimPersName)
    : UserOffer(id), DefaultAnimPersName(std::move(defaultAnimPersName))
{
}

void UserOfferDynamicContent::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferDynamicContent>(data);
    if (record.WindowType) {
        WindowType = record.WindowType;
    }
    if (record.AnimName) {
        AnimName = record.AnimName;
    }
}

std::optional<std::string> UserOfferDynamicContent::WindowPrefabPath() const
{
    if (!WindowPrefab || WindowPrefab->empty()) {
        return std::nullopt;
    }
    // A template "Gift" gives "OffersScreens/Gift".
    return std::string(WINDOWS_PATH) + *WindowPrefab;
}

std::string UserOfferDynamicContent::DynamicName(std::string_view ending) const
{
    // Type "dog" with variant "2" and ending "_content" gives "offer_dog_2_content"; without a
    // variant it is "offer_dog_content".
    return "offer_" + Type + (WindowType ? "_" + *WindowType : std::string()) + std::string(ending);
}
