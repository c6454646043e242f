/*
 * Ties three extra games to the party: the constructor creates them with a pointer back to this
 * offer, and each update hands them their own sections of the party's record. The base party's
 * update runs first, then the games, then the store level. A missing item is routed to the window
 * that deals with it, by its type or model. Whether a game is open is asked of the tutors, not of
 * the record.
 */
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"
#include "UI/Screens/Party/PartySPAWindow.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"

#include "engine/json/Value.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace {

// The tutorial step after which the salon opens: the second dressing.
constexpr int SALOON_TUTOR_STEP = 256;

// Null stands for both a missing key and a JSON null. The pointer leads into data, so it must not
// outlive it.
const nlohmann::ordered_json* SectionOf(const nlohmann::ordered_json& data, const char* key)
{
    const auto found = data.find(key);
    return found != data.end() && !found->is_null() ? &*found : nullptr;
}

} // namespace

UserStoryOfferPartyHawaii::UserStoryOfferPartyHawaii(int id) : UserStoryOfferParty(id)
{
    ShopBookmark = SHOP_BOOKMARK;
    Tutor = std::make_shared<PartyTutorHawaii>();
    Submarine = std::make_shared<UserPartySubmarine>(this);
    Forest = std::make_shared<UserPartyForest>(this);
    // The member hides the type of the same name here, hence the leading colons.
    BeautySaloon = std::make_shared<::BeautySaloon>(this);
}

std::vector<std::string> UserStoryOfferPartyHawaii::StaticFiles() const
{
    return {"party_beauty_saloon.json", "party_submarine.json", "party_submarine_presets.json",
        "party_submarine_settings.json", "party_submarine_maps.json", "party_forest_tools.json",
        "party_forest_settings.json"};
}

void UserStoryOfferPartyHawaii::Update(const nlohmann::ordered_json& data)
{
    UserStoryOfferParty::Update(data);
    // A record that is not an object stops here, so the games are not called at all. That differs
    // from an object without their keys, where each game is called with null.
    if (!data.is_object()) {
        return;
    }
    Submarine->Update(SectionOf(data, "submarine"));
    Forest->Update(SectionOf(data, "forest"));
    BeautySaloon->Update(SectionOf(data, "beauty_saloon"));
    // A missing, null or non-integer level leaves the storage untouched.
    if (const auto level = data.find("store_level"); level != data.end() && level->is_number_integer()) {
        Storage->Update(level->get<std::int32_t>());
    }
}

void UserStoryOfferPartyHawaii::SearchItem(const std::shared_ptr<const Item>& item) const
{
    if (item == nullptr) {
        return;
    }
    using Route = std::pair<bool, std::function<void()>>;
    // The comparisons all run while the table is built, the windows only when called. The first
    // match wins, so a party_food item whose model is party_coupon opens the kitchen. Capturing
    // item by reference holds because the lambda runs before this method returns.
    const Route routes[] = {
        {item->Type == "party_food", [&item] { PartyKitchenWindow::Of(item.get()); }},
        {item->Type == "party_drink", [&item] { PartyDrinkWindow::Of(item.get()); }},
        {item->Type == "party_care", [&item] { PartySPAWindow::Of(item.get()); }},
        {item->ModelId == "party_coupon", [] { PartyDressWindow::Of(nullptr); }},
        {item->Type == "party_submarine", [] { PartySubmarineWindow::Of(); }},
        {item->Type == "party_forest", [] { PartyForestWindow::Of(); }},
    };
    for (const auto& [matches, open] : routes) {
        if (matches) {
            open();
            return;
        }
    }
    UserStoryOfferParty::SearchItem(item);
}

bool UserStoryOfferPartyHawaii::IsForestAvailable() { return PartyForestStartTutor::WasStarted(); }

bool UserStoryOfferPartyHawaii::IsSubmarineAvailable()
{
    return PartySubmarineTutor::WasTutor(PartySubmarineTutor::LaunchTutor);
}

bool UserStoryOfferPartyHawaii::IsSaloonAvailable() { return PartyTutorHawaii::WasTutorStatic(SALOON_TUTOR_STEP); }
