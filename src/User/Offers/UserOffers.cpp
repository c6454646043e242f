/*
 * Turns each section of server changes into edits of the offer list. Update reads the entries by
 * id and passes them to ApplyEntry, which updates a known offer, creates a new one through its
 * type row, or marks one removed. Listeners hear once, after the last entry, so they see the
 * finished list rather than a half-applied section.
 */
#include "User/Offers/UserOffers.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOfferVip.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <algorithm>

namespace {

// VIP, beagle, farmer-pass and second bomber offers join the list even without time left.
bool KeptWhileUnavailable(const UserOffer& offer)
{
    // The casts also match derived classes, so a UserOfferVipSN passes as a UserOfferVip.
    return dynamic_cast<const UserOfferVip*>(&offer) != nullptr || dynamic_cast<const UserOfferBeagle*>(&offer) != nullptr
        || dynamic_cast<const UserOfferFarmerPass*>(&offer) != nullptr
        || dynamic_cast<const UserOfferBomber2*>(&offer) != nullptr;
}

} // namespace

void UserOffers::Update(nlohmann::ordered_json* section, bool isStoryOffers)
{
    if (section == nullptr || !section->is_object() || section->empty()) {
        return;
    }
    // Taken out first, since the reader below would report it as a key that is not an id.
    section->erase("data");
    // Keys that are not ids are reported by the reader and skipped.
    const auto entries = engine::json::FromJson<engine::json::OrderedMap<int, engine::json::Value>>(*section);
    bool changed = false;
    for (const auto& [id, data] : entries) {
        // ApplyEntry has to stand left of the ||: the other way round, entries after the first
        // change would be skipped.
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
    // The farmer pass's record always applies, whatever its "id".
    const bool enables = record.Enabled() || record.Type == UserOfferType::FARMER_PASS.TypeString;
    if (enables && existing) {
        existing->Update(data);
        return true;
    }
    if (enables) {
        OfferPtr created = CreateOffer(id, data);
        // Availability is tested only now because it rests on what the record brought, which
        // CreateOffer has just applied.
        if (!created || (!created->IsAvailable() && !KeptWhileUnavailable(*created))) {
            return false;
        }
        All.push_back(std::move(created));
        return true;
    }
    if (existing) {
        existing->SetRemoved();
        // Offers whose kind stays after removal remain in the list, and a later enabling entry
        // updates that same object. Either way this counts as a change.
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

UserOffers::OfferPtr UserOffers::GetByType(const UserOfferType& type) const
{
    const auto found
        = std::find_if(All.begin(), All.end(), [&](const OfferPtr& offer) { return offer->Type == type.TypeString; });
    return found != All.end() ? *found : nullptr;
}

UserOffers::OfferPtr UserOffers::CreateOffer(int id, const nlohmann::ordered_json& data)
{
    const auto record = engine::json::FromJson<ServerOffer>(data);
    const UserOfferType* type = record.Type ? UserOfferType::GetByType(*record.Type) : nullptr;
    if (type == nullptr) {
        return nullptr;
    }
    OfferPtr offer = type->ClassType(id);
    // Update comes before OnCreate, so OnCreate finds the record's data in place.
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
