/*
 * Keeps a farmer pass in step with its server records and with the tokens the player holds. A
 * record passes through Update, which applies the plain fields, then the stages, and from these
 * decides whether the pass is completed and whether it is the current one. The current pass and
 * the list of known passes are static state shared with the season history. When tokens land,
 * onChangeItems compares the count with the last one shown and, if a stage was passed, recomputes
 * the alarm that the HUD button displays. Redraws of the order board, station and character orders
 * happen only on the player's home map.
 */
#include "User/FramerPass/UserOfferFarmerPass.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Bank/UserBank.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/FPAlarmController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/UserData.h"
#include "User/Offers/UserOfferType.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

const Items* Catalogue() { return Game::Static != nullptr ? Game::Static->Items.get() : nullptr; }

// Compares ids, not objects, and a ticket missing from the catalogue matches nothing.
bool IsPassTicket(const std::shared_ptr<Item>& known, const Item& item) { return known != nullptr && known->Id == item.Id; }

// The shown map while it is the player's home farm.
MapHome* PassHomeMap()
{
    // The cast gives null when no map is shown or the map is of another kind.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsHome() ? home : nullptr;
}

} // namespace

// Starting from the tokens held now keeps onChangeItems quiet until the count rises above them.
// The pass cannot list itself here, because shared_from_this does not work inside a constructor;
// Update does it.
UserOfferFarmerPass::UserOfferFarmerPass(int offerId)
    : UserOffer(offerId), wasLastAnimTokens(TokenCount())
{
}

// Without a user this hides the static pointer but does not clear it; ForgetPlayersPasses does
// that.
std::shared_ptr<UserOfferFarmerPass> UserOfferFarmerPass::getOfferFarmerPass()
{
    return Game::User != nullptr ? CUR_FARMER_PASS : nullptr;
}

int UserOfferFarmerPass::TokenCount()
{
    return Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->FPTokens() : 0;
}

void UserOfferFarmerPass::onObtainOrderItem(const Item& item)
{
    const Items* items = Catalogue();
    if (CUR_FARMER_PASS == nullptr || items == nullptr) {
        return;
    }
    if (IsPassTicket(items->FPCar(), item)) {
        CUR_FARMER_PASS->onCarOrdersUpdated();
    } else if (IsPassTicket(items->FPTrainItem(), item)) {
        CUR_FARMER_PASS->onTrainOrderUpdated();
    }
}

void UserOfferFarmerPass::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    Update(engine::json::FromJson<ServerOfferFarmPass>(data));
}

// The order matters: ReachedMaxTokens needs the thresholds and maxTokens from ApplyStages, and
// BecomeCurrentOrNot looks at whether any thresholds are left.
void UserOfferFarmerPass::Update(const ServerOfferFarmPass& record)
{
    ApplyFields(record);
    ApplyStages(record);
    if (!completed && ReachedMaxTokens(TokenCount())) {
        completed = true;
    }
    BecomeCurrentOrNot();
    ApplyFreeOrders(record);
    // The first object seen for an offer id stays in the list and keeps its place, which IsLast
    // depends on.
    if (!ALL_FARMER_PASS.contains(Id)) {
        ALL_FARMER_PASS.insert_or_assign(Id, Shared());
    }
}

// A field absent from the record keeps its old value, with two exceptions: InitItem is overwritten
// by every record, so absence clears it, and Season is looked up afresh.
void UserOfferFarmerPass::ApplyFields(const ServerOfferFarmPass& record)
{
    Ttl = record.Ttl.value_or(Ttl);
    Res_need = record.Res_need.value_or(Res_need);
    // The server's count also becomes the last shown one. With Res_last 30 and 45 tokens held, the
    // next onChangeItems treats the 15 above it as new.
    if (record.Res_last) {
        Res_last = *record.Res_last;
        wasLastAnimTokens = *record.Res_last;
    }
    Init_tm = record.InitTm.value_or(Init_tm);
    if (record.ResItem) {
        const Items* items = Catalogue();
        item = items != nullptr ? items->Get(*record.ResItem) : nullptr;
    }
    premiumPosId = record.PremiumPos.value_or(premiumPosId);
    if (record.PremiumSale) {
        premiumBought = *record.PremiumSale > 0;
    }
    if (record.Step) {
        inited = *record.Step > 0;
    }
    curSeason = record.Season.value_or(curSeason);
    InitItem = record.InitItems;
    // Must follow the curSeason assignment. A record without a season still repeats the lookup, so
    // Season fills in once the catalogue is there.
    Season = Game::Static != nullptr && Game::Static->FarmerPass != nullptr
        ? Game::Static->FarmerPass->getSeasonById(curSeason)
        : nullptr;
    TopObjCount = record.TopObjCount.value_or(TopObjCount);
    GroundObjCount = record.GroundObjCount.value_or(GroundObjCount);
}

// A record without an id empties the pass, after which BecomeCurrentOrNot withdraws it. A record
// with an id but no stages leaves the thresholds alone.
void UserOfferFarmerPass::ApplyStages(const ServerOfferFarmPass& record)
{
    if (!record.Id) {
        thresholds.clear();
        return;
    }
    if (!record.Stages) {
        return;
    }
    for (const auto& [stageId, stage] : *record.Stages) {
        // Known stages are updated in place, so pointers to them held elsewhere, such as
        // LastOpenedThreshold, stay valid and see the change.
        if (auto known = thresholds.find(stageId); known != thresholds.end()) {
            known->second->update(stage);
            continue;
        }
        auto threshold = std::make_shared<UserOfferFarmerPassThreshold>(stageId, *this);
        threshold->update(stage);
        thresholds.emplace(stageId, threshold);
        // New stages needing 10, 25 and 40 tokens bring maxTokens to 40.
        maxTokens = std::max(maxTokens, threshold->NeedTokens);
    }
}

// WAS_SEASON goes too, or needChangeAnim would announce the previous player's season change to the
// next one.
void UserOfferFarmerPass::ForgetPlayersPasses()
{
    CUR_FARMER_PASS.reset();
    ALL_FARMER_PASS.clear();
    WAS_SEASON = 0;
}

// A pass without thresholds steps down only if it is the current one itself, so emptying an old
// pass does not remove its successor.
void UserOfferFarmerPass::BecomeCurrentOrNot()
{
    if (!thresholds.empty()) {
        CUR_FARMER_PASS = Shared();
    } else if (CUR_FARMER_PASS != nullptr && CUR_FARMER_PASS->Id == Id) {
        CUR_FARMER_PASS.reset();
    }
}

// The two order kinds are independent, and a missing entry or field keeps the earlier value.
void UserOfferFarmerPass::ApplyFreeOrders(const ServerOfferFarmPass& record)
{
    if (!record.FreeOrders) {
        return;
    }
    if (auto car = record.FreeOrders->find("car_order"); car != record.FreeOrders->end()) {
        freeCarOrders = car->second.Free.value_or(freeCarOrders);
        freeCarOrdersTm = car->second.Time.value_or(freeCarOrdersTm);
    }
    if (auto train = record.FreeOrders->find("train"); train != record.FreeOrders->end()) {
        freeTrainOrders = train->second.Free.value_or(freeTrainOrders);
        freeTrainOrdersTm = train->second.Time.value_or(freeTrainOrdersTm);
    }
}

// Expects needs to grow with the stage id. For needs 10, 20 and 30, a count of 20 gives 10 and 20,
// a count of 5 gives null and 10, and a count of 35 gives 30 and null.
std::array<UserOfferFarmerPass::Threshold, 2> UserOfferFarmerPass::GetThresholdsNear(int count) const
{
    std::array<Threshold, 2> near;
    for (const auto& [id, threshold] : thresholds) {
        if (threshold->NeedTokens < count) {
            near[0] = threshold;
        } else if (near[1] == nullptr) {
            near[1] = threshold;
        }
    }
    return near;
}

std::vector<UserOfferFarmerPass::Threshold> UserOfferFarmerPass::getThresholdsFromCountToCount(int from, int to) const
{
    std::vector<Threshold> found;
    for (const auto& [id, threshold] : thresholds) {
        // Stopping here is right only while needs ascend with the stage id. From 10 to 30 over
        // needs 10, 20, 30 and 40 yields 20 and 30.
        if (threshold->NeedTokens > to) {
            break;
        }
        if (threshold->NeedTokens > from) {
            found.push_back(threshold);
        }
    }
    return found;
}

// The index is a position from 0, not a stage id; out of range gives null.
UserOfferFarmerPass::Threshold UserOfferFarmerPass::GetThresholdAtIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(thresholds.size())) {
        return nullptr;
    }
    return std::next(thresholds.begin(), index)->second;
}

// Also true for a pass without thresholds, as all_of accepts an empty range.
bool UserOfferFarmerPass::isFarmerPassFinished() const
{
    return std::all_of(thresholds.begin(), thresholds.end(), [](const auto& entry) { return entry.second->End; });
}

// With stages 1 to 5 and the prizes of 1, 2 and 4 taken, the answer is 3. Without stages it is 0.
int UserOfferFarmerPass::getLastThreshold() const
{
    auto open = std::find_if(thresholds.begin(), thresholds.end(), [](const auto& entry) { return !entry.second->End; });
    if (open != thresholds.end()) {
        return open->first;
    }
    return thresholds.empty() ? 0 : thresholds.rbegin()->first;
}

bool UserOfferFarmerPass::allFreeThresholdsOpen() const
{
    return std::all_of(thresholds.begin(), thresholds.end(),
        [](const auto& entry) { return entry.second->End || entry.second->Premium; });
}

bool UserOfferFarmerPass::haveAnyFreeThresholdToOpen() const
{
    return std::any_of(thresholds.begin(), thresholds.end(), [](const auto& entry) {
        return !entry.second->End && !entry.second->Premium && entry.second->canOpenThreshold();
    });
}

// Premium stages count only after the purchase, however many tokens are held.
bool UserOfferFarmerPass::haveAnyPremiumThresholdToOpen() const
{
    return premiumBought && std::any_of(thresholds.begin(), thresholds.end(), [](const auto& entry) {
        return !entry.second->End && entry.second->Premium && entry.second->canOpenThreshold();
    });
}

// Walks from the end to find the highest premium stage that can be opened. It does not ask about
// premiumBought, so it also answers before the purchase.
UserOfferFarmerPass::Threshold UserOfferFarmerPass::getPassedPremiumThreshold() const
{
    for (auto entry = thresholds.rbegin(); entry != thresholds.rend(); ++entry) {
        if (entry->second->canOpenThreshold() && entry->second->Premium) {
            return entry->second;
        }
    }
    return nullptr;
}

bool UserOfferFarmerPass::IsLast() const
{
    return !ALL_FARMER_PASS.empty() && std::prev(ALL_FARMER_PASS.end())->second.get() == this;
}

// The bank item is looked up on first use and then kept; a failed lookup is tried again on the
// next call.
std::shared_ptr<UserBankItem> UserOfferFarmerPass::getBankItem()
{
    if (premiumPos == nullptr && Game::User != nullptr && Game::User->Bank != nullptr) {
        premiumPos = Game::User->Bank->GetById(premiumPosId);
    }
    return premiumPos;
}

std::string UserOfferFarmerPass::GetOpenDesc() const { return Season != nullptr ? Season->getOpenDesc() : ""; }

std::string UserOfferFarmerPass::Title() const
{
    return Season != nullptr ? Season->getName() : Game::Localize("soon_in_game");
}

// Recomputed from the present state, so this clears the alarm as well as setting it.
void UserOfferFarmerPass::CheckAlarmThresholds()
{
    SetNeedAlarm((completed && !IsLast()) || haveAnyFreeThresholdToOpen() || haveAnyPremiumThresholdToOpen());
}

void UserOfferFarmerPass::SetNeedAlarm(bool value)
{
    // Stored before the HUD is reached, so the flag holds even when there is no button to mark.
    needAlarm = value;
    // The HUD's button shows the mark at once: a prize taken in the pass window clears it as the window closes.
    ::HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    engine::GameObject* button = content != nullptr ? content->farmerPassButton.Get() : nullptr;
    if (FPAlarmController* pass = button != nullptr ? button->GetComponent<FPAlarmController>() : nullptr) {
        pass->SetAlarm(value);
    }
}

// Reads wasLastAnimTokens but does not advance it; that is left to setWasLastAnimTokens.
void UserOfferFarmerPass::onChangeItems()
{
    const int count = TokenCount();
    if (wasLastAnimTokens >= count) {
        return;
    }
    // Checked before the alarm, which depends on completed. The guard makes the icons reset once,
    // not with every further token.
    if (!completed && ReachedMaxTokens(count)) {
        completed = true;
        resetTokenIcons();
    }
    // Counts the stages passed before and now. With needs 10 and 20, going from 8 to 12 tokens
    // rechecks the alarm, while 12 to 15 does not.
    if (getThresholdsFromCountToCount(0, wasLastAnimTokens).size() < getThresholdsFromCountToCount(0, count).size()) {
        CheckAlarmThresholds();
    }
}

void UserOfferFarmerPass::onCarOrdersUpdated()
{
    if (MapHome* home = PassHomeMap(); home != nullptr && home->OrdersBoard) {
        home->OrdersBoard->UpdateContent();
    }
}

void UserOfferFarmerPass::onTrainOrderUpdated()
{
    if (MapHome* home = PassHomeMap(); home != nullptr && home->RailwayStation) {
        home->RailwayStation->UpdateContent();
    }
}

void UserOfferFarmerPass::updateOrderPerses()
{
    MapHome* home = PassHomeMap();
    if (home == nullptr || home->PersOrderController == nullptr) {
        return;
    }
    for (const auto& pers : home->PersOrderController->All()) {
        // An entry may no longer lead to an object, so each is resolved and tested first.
        if (MapObjectPersOrder* order = pers.Get()) {
            order->RemoveAlarm();
        }
    }
}

// Each step checks for the home map itself, so this can be called from anywhere.
void UserOfferFarmerPass::resetTokenIcons()
{
    onCarOrdersUpdated();
    onTrainArrived();
    updateOrderPerses();
}
