#include "User/Offers/UserOfferDynamicContent.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferDynamicContent.h"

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
