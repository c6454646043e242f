#include "User/Offers/UserOffers.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/TNT/UserOfferTNT.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferNewDecor.h"
#include "User/Offers/UserOfferTeletype.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserOfferType.h"

#include <algorithm>

namespace {

// VIP, beagle, farmer-pass and second bomber offers join the list even without time left.
bool KeptWhileUnavailable(std::string_view type)
{
    return type == UserOfferType::VIPSN.TypeString || type == UserOfferType::FARMER_PASS.TypeString
        || type == UserOfferType::BOMBER_2.TypeString || type == "beagle";
}

} // namespace

void UserOffers::Update(nlohmann::ordered_json* section, bool isStoryOffers)
{
    if (section == nullptr || !section->is_object() || section->empty()) {
        return;
    }
    section->erase("data");
    // Keys that are not ids are reported by the reader and skipped.
    const auto entries = engine::json::FromJson<engine::json::OrderedMap<int, engine::json::Value>>(*section);
    bool changed = false;
    for (const auto& [id, data] : entries) {
        changed = ApplyEntry(id, data, isStoryOffers) || changed;
    }
    if (changed) {
        Updated.Invoke();
        if (EventController::Instance() != nullptr) {
            EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        }
    }
}

bool UserOffers::ApplyEntry(int id, const nlohmann::ordered_json& data, bool isStoryOffers)
{
    const OfferPtr existing = GetById(id, isStoryOffers);
    const auto record = engine::json::FromJson<ServerOffer>(data);
    const bool enables = record.Enabled() || record.Type == UserOfferType::FARMER_PASS.TypeString;
    if (enables && existing) {
        existing->Update(data);
        return true;
    }
    if (enables) {
        OfferPtr created = CreateOffer(id, data);
        if (!created || (!created->IsAvailable() && !KeptWhileUnavailable(created->Type))) {
            return false;
        }
        All.push_back(std::move(created));
        return true;
    }
    if (existing) {
        existing->SetRemoved();
        RemoveOffer(existing);
        return true;
    }
    return false;
}

UserOffers::OfferPtr UserOffers::GetById(int id, bool needStoryOffer) const
{
    const auto found = std::find_if(All.begin(), All.end(),
        [&](const OfferPtr& offer) { return offer->Id == id && offer->IsStoryOffer() == needStoryOffer; });
    return found != All.end() ? *found : nullptr;
}

UserOffers::OfferPtr UserOffers::GetByType(std::string_view typeString) const
{
    const auto found
        = std::find_if(All.begin(), All.end(), [&](const OfferPtr& offer) { return offer->Type == typeString; });
    return found != All.end() ? *found : nullptr;
}

UserOffers::OfferPtr UserOffers::CreateOffer(int id, const nlohmann::ordered_json& data)
{
    const auto type = data.is_object() && data.contains("type") && data["type"].is_string()
        ? UserOfferType::GetByType(data["type"].get_ref<const std::string&>())
        : std::nullopt;
    if (!type) {
        return nullptr;
    }
    OfferPtr offer;
    switch (type->ClassKind) {
    case UserOfferType::Kind::MoneyBox:
        offer = std::make_shared<UserOfferMoneyBox>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Prod:
        offer = std::make_shared<UserOfferProd>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::FarmerPass:
        offer = std::make_shared<UserOfferFarmerPass>(id);
        break;
    case UserOfferType::Kind::InviteFriends:
        offer = std::make_shared<UserOfferInviteFriends>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::TNT:
        offer = std::make_shared<UserOfferTNT>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::BankPackBonus:
        offer = std::make_shared<UserOfferBankPackBonus>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::MonthOffer:
        offer = std::make_shared<UserOfferMonthOffer>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::BuyAnimals:
        offer = std::make_shared<UserOfferBuyAnimals>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::BuyProductionSlots:
        offer = std::make_shared<UserOfferBuyProductionSlots>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::PiggyBank:
        offer = std::make_shared<UserOfferPiggyBank>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Flowers:
        offer = std::make_shared<UserOfferFlowers>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Beagle:
        offer = std::make_shared<UserOfferBeagle>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Bomber:
        offer = std::make_shared<UserOfferBomber>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Bomber2:
        offer = std::make_shared<UserOfferBomber2>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::NewDecor:
        offer = std::make_shared<UserOfferNewDecor>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Teletype:
        offer = std::make_shared<UserOfferTeletype>(id, type->TypeString, type->IsStory);
        break;
    case UserOfferType::Kind::Plain:
        offer = std::make_shared<UserOffer>(id, type->TypeString, type->IsStory);
        break;
    }
    offer->Update(data);
    offer->OnCreate();
    return offer;
}

void UserOffers::RemoveOffer(const OfferPtr& offer)
{
    if (offer->NeedRemoveOnEnd()) {
        std::erase(All, offer);
    }
}
