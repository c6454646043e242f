/*
 * Answers whether the current player may use a feature, has room for items, can pay a price or can
 * buy from the shop, and on request opens the window that explains a refusal. Most feature checks
 * read a threshold from the settings and pass through ByLevel, which compares it with the player's
 * level and leaves the window to Refuse. Price checks all end in EnoughEntry, which compares one
 * entry with what is held and may open the bank. The checks keep no state but the window opener;
 * they read the global Game objects afresh on each call and treat missing ones as an ordinary
 * case.
 */
#include "User/GameChecks.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Items/SkinItem.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItem.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "Static/StaticData.h"
#include "Map/MapHome.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectTrain.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/TutorController.h"
#include "UI/OffersController.h"
#include "User/Ad/UserAds.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/Friends/UserFriends.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOfferVip.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Offers/UserOffers.h"
#include "User/UserCharacter.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "User/Wishes/UserWishes.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A player whose level is not known counts as level 0.
int LevelOf(const UserData& user) { return user.Level != nullptr ? user.Level->Id : 0; }

int PlayerLevel() { return Game::User != nullptr ? LevelOf(*Game::User) : 0; }

// 0 while there are no settings.
int Threshold(int Settings::*member)
{
    const ::Settings* settings = Game::Settings();
    // The fallback of 0 cuts two ways: a plain level check then lets everybody through, while
    // EstateOpeningLevel reads 0 as closed to everybody.
    return settings != nullptr ? settings->*member : 0;
}

bool IsEstate2Player() { return Game::User != nullptr && Game::User->IsEstate2Enabled; }

UserSettings* PlayerSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

int HeldCount(int itemId, bool real, int areaId)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Without an inventory nothing is held, so a positive price cannot be met.
    return items != nullptr ? items->GetCountFromAreaAndMain(itemId, real, areaId) : 0;
}

// Story energy lives in its own model, never among the counted items.
UserStoryEnergy* StoryEnergy() { return Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr; }

// An empty list satisfies any predicate, while one item unknown to the catalogue makes the answer
// false.
template <class Is>
bool AllEntries(const std::vector<ItemCount>& needItems, Is is)
{
    return std::all_of(needItems.begin(), needItems.end(), [&is](const ItemCount& entry) {
        const std::shared_ptr<Item> item = entry.GetItem();
        return item != nullptr && is(*item);
    });
}

// Takes a pointer to the Items getter, so that the null checks on the static data stand in one
// place for both currencies.
std::shared_ptr<Item> CatalogueItem(std::shared_ptr<Item> (Items::*known)() const)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? ((*Game::Static->Items).*known)() : nullptr;
}

} // namespace

// The window opener is used without a null check whenever a refusal is shown, so it must be given.
GameChecks::GameChecks(std::shared_ptr<GameChecksWindows> windows) : _windows(std::move(windows)) {}

// --- Features that a level opens

bool GameChecks::IsTeletypeAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_TELETYPE), needWindow, NeedLevel::Teletype);
}

bool GameChecks::IsDeliveryAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_DELIVERY), needWindow, NeedLevel::Delivery);
}

bool GameChecks::IsMarketAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_MARKET), needWindow, NeedLevel::Market);
}

bool GameChecks::IsRacingAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_RACING), needWindow, NeedLevel::Community);
}

bool GameChecks::IsCommunityAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_COMMUNITY), needWindow, NeedLevel::Community);
}

bool GameChecks::IsTrainAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_TRAIN), needWindow, NeedLevel::Train);
}

// The wishes are those of the player who owns the shown home map, who may be someone else, while
// the train level is checked for the current player and without a window.
bool GameChecks::IsTrainHasWishes() const
{
    // Any map other than a home map, or no map, gives null here and so the answer false.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    const MapObjectTrain* train = home != nullptr ? home->Train.Get() : nullptr;
    if (train == nullptr) {
        return false;
    }
    const UserData* owner = MapObjectFeatures::PlayerOfUid(home->OwnerUid());
    if (owner == nullptr || owner->Wishes == nullptr || owner->Wishes->GetWishesByTrain().empty()) {
        return false;
    }
    const IsoMovableLogic* movement = train->MovableLogic();
    // A moving train counts as having no wishes to show. A train without movement logic counts as
    // standing still.
    return (movement == nullptr || !movement->IsMoving) && IsTrainAvailable(false);
}

// Like the train's wishes, these belong to the owner of the shown home map. Off a home map the
// answer is false.
bool GameChecks::IsCurrentUserHasTreeWishes() const
{
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    const UserData* owner = home != nullptr ? MapObjectFeatures::PlayerOfUid(home->OwnerUid()) : nullptr;
    return owner != nullptr && owner->Wishes != nullptr && !owner->Wishes->GetAllFruitTreeWishes().empty();
}

bool GameChecks::IsMineAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_MINE), needWindow, NeedLevel::Mine);
}

bool GameChecks::IsCareerAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_CAREER), needWindow, NeedLevel::Career);
}

bool GameChecks::IsFishStorageAvailable(bool needWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_FISH_STORAGE), needWindow, NeedLevel::FishStorage);
}

bool GameChecks::IsStoryIslandsAvailable(bool showWindow) const
{
    return ByLevel(Threshold(&Settings::LEVEL_NEED_STORY_ISLANDS), showWindow, NeedLevel::StoryIslands);
}

bool GameChecks::IsFarmerPassAvailable() const { return PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_FARMER_PASS); }

// All conditions must hold together: an existing character, the feature switched on in the
// settings and the level reached. Unlike the plain level checks, missing settings give false here.
bool GameChecks::NeedChooseCustomizeWindow() const
{
    const UserData* user = Game::User.get();
    const ::Settings* settings = Game::Settings();
    return user != nullptr && user->Character != nullptr && user->Character->HaveCharacter() && settings != nullptr
        && settings->CUSTOMIZE_CHARACTER_ENABLED && PlayerLevel() >= settings->LEVEL_NEED_CUSTOMIZE_TUTOR;
}

bool GameChecks::IsBuffsAvailable() const { return PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_BUFFS); }

bool GameChecks::IsExpansionsAvailableByLevel() const
{
    return PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_EXPANSION);
}

bool GameChecks::IsTutorChangePositionAvailableByLevel() const
{
    return PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_CHANGE_POSITION_TUTOR);
}

bool GameChecks::CanGetFriendZooReward() const
{
    return PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_FRIEND_ZOO_REWARD);
}

// The level alone decides the result. The player's own IsAirshipAvailable only picks which window
// explains the refusal, so it never turns a false into a true.
bool GameChecks::IsAirshipAvailable(bool needWindow) const
{
    if (PlayerLevel() >= Threshold(&Settings::LEVEL_NEED_AIRSHIP)) {
        return true;
    }
    if (needWindow) {
        if (Game::User != nullptr && Game::User->IsAirshipAvailable()) {
            _windows->OpenAirshipNotAvailable();
        } else {
            _windows->OpenNeedLevel(NeedLevel::AirShip);
        }
    }
    return false;
}

bool GameChecks::IsCinemaAvailable(bool needWindow) const
{
    const TutorController* tutor = Game::Tutor();
    // Until the main tutorial is over the refusal is silent, even when a window was asked for;
    // ByLevel would otherwise open the level window in the middle of it.
    if (tutor == nullptr || !tutor->WasMainTutor()) {
        return false;
    }
    // The threshold comes from the ads model and not from a settings field as in the neighbouring
    // checks.
    return ByLevel(UserAds::CinemaLevel(), needWindow, NeedLevel::Cinema);
}

// Has no silent mode: a refusal opens the shortage window, so this should be asked when the player
// acts and not on each redraw. An item the catalogue does not know cannot be named in the window
// and is refused without one.
bool GameChecks::IsEnoughPlaceInSiloAndShedAndFishStorage(const ItemCount& itemCount) const
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items != nullptr && items->IsEnoughPlaceInSiloAndShedAndFishStorage(itemCount)) {
        return true;
    }
    if (const std::shared_ptr<Item> item = itemCount.GetItem()) {
        MapObjectPanels::Instance().OpenNotEnoughSpaceFor(*item, &itemCount);
    }
    return false;
}

bool GameChecks::IsEnoughPlaceInPartyStorage(const std::vector<ItemCount>& itemCounts) const
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items != nullptr && items->IsEnoughPlaceInPartyStore(itemCounts)) {
        return true;
    }
    // The whole list is passed on, because the room is checked for all the items together and not
    // one by one.
    MapObjectPanels::Instance().OpenNotEnoughSpaceInPartyStorage(itemCounts);
    return false;
}

std::shared_ptr<UserOfferMonthOffer> GameChecks::IsMonthOffer()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    const auto offers = Game::User->Offers->GetAllByType<UserOfferMonthOffer>();
    // Only the first offer of this type is looked at. If it is not bought the result is null, even
    // when a later one is.
    return !offers.empty() && offers.front()->IsBought ? offers.front() : nullptr;
}

std::shared_ptr<UserOfferVip> GameChecks::isVip()
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // The order of the VIP rows matters: the first active offer is returned and the rest are not
    // asked.
    for (const UserOfferType* row : UserOfferType::GetVipOffers()) {
        // The cast gives null both for a type the player has no offer of and for an offer of
        // another class, so one check covers both.
        auto vip = std::dynamic_pointer_cast<UserOfferVip>(Game::User->Offers->GetByType(*row));
        if (vip != nullptr && vip->isActive()) {
            return vip;
        }
    }
    return nullptr;
}

// The threshold itself is enough: with 10, level 10 passes and level 9 is refused. The window flag
// never changes the result, so callers can ask silently with false.
bool GameChecks::ByLevel(int threshold, bool needWindow, NeedLevel window) const
{
    const bool available = PlayerLevel() >= threshold;
    if (!available) {
        Refuse(needWindow, window);
    }
    return available;
}

void GameChecks::Refuse(bool showWindow, NeedLevel window) const
{
    if (showWindow) {
        _windows->OpenNeedLevel(window);
    }
}

// --- Estates

std::optional<int> GameChecks::EstateOpeningLevel(int Settings::*member, bool showWindow) const
{
    const int threshold = Threshold(member);
    // In the settings 0 or less means that the estate is not opened for anyone yet. Such a value
    // must not reach ByLevel, where any level would pass it, so callers get no value and stop.
    if (threshold <= 0) {
        Refuse(showWindow, NeedLevel::EstateSoon);
        return std::nullopt;
    }
    return threshold;
}

// The two estates exclude each other: a player of the second one is refused here silently. The
// unnamed number is ignored.
bool GameChecks::IsEstateAvailable(bool showWindow, int) const
{
    if (IsEstate2Player()) {
        return false;
    }
    const std::optional<int> threshold = EstateOpeningLevel(&Settings::LEVEL_NEED_ESTATE, showWindow);
    // With no threshold the right side is not evaluated, so the player sees the window
    // EstateOpeningLevel already opened and not a second one.
    return threshold && ByLevel(*threshold, showWindow, NeedLevel::Estate);
}

bool GameChecks::IsEstate2Available(bool showWindow) const
{
    // The mirror of IsEstateAvailable: a player not enabled for the second estate is refused
    // without a window, since no level would open it.
    if (!IsEstate2Player()) {
        return false;
    }
    const std::optional<int> threshold = EstateOpeningLevel(&Settings::LEVEL_NEED_ESTATE_2, showWindow);
    return threshold && ByLevel(*threshold, showWindow, NeedLevel::Estate2);
}

bool GameChecks::GoToEstate2Available(bool showWindow) const
{
    // The level check comes first and shows its own window, so a refusal opens at most one: the
    // later window appears only when the level is reached and the postman's tutorial is what is
    // lacking.
    if (!IsEstate2Available(showWindow)) {
        return false;
    }
    const bool postmanDone = PostmanTutor::WasTutor();
    if (!postmanDone) {
        Refuse(showWindow, NeedLevel::EstateSoon);
    }
    return postmanDone;
}

// No second-estate pass is modelled yet, so a player never has one that is over.
bool GameChecks::IsEstate2HelicopterAvailable(bool showWindow) const
{
    if (!IsEstate2Player()) {
        return false;
    }
    const std::optional<int> threshold = EstateOpeningLevel(&Settings::LEVEL_NEED_ESTATE_2, showWindow);
    if (!threshold) {
        return false;
    }
    // Kept apart from the final result so that the refusal can name the real obstacle: the level
    // window while the level is short, the "soon" window when the tutorial or the pass stands in
    // the way.
    const bool levelReached = PlayerLevel() >= *threshold;
    const bool available = levelReached && PostmanTutor::WasPostmanTutor() && !UserEstate2Battlepass::IsCurrentPassOver();
    if (!available) {
        Refuse(showWindow, levelReached ? NeedLevel::EstateSoon : NeedLevel::Estate2);
    }
    return available;
}

bool GameChecks::IsEstateRestorerAvailable() const
{
    const UserEstate2Data* estate = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    return estate != nullptr && estate->UserEstateRestorer->HaveData();
}

bool GameChecks::IsHelicopterBaseAvailable(bool showWindow) const
{
    if (IsEstate2Player()) {
        return false;
    }
    // Called for its check and its window only; the level itself is compared by IsEstateAvailable
    // below.
    if (!EstateOpeningLevel(&Settings::LEVEL_NEED_ESTATE, showWindow)) {
        return false;
    }
    // Asked silently, because a refusal here must show the helicopter base window and not the
    // estate's own.
    if (IsEstateAvailable(false)) {
        const UserSettings* settings = PlayerSettings();
        // With the level reached, the base still waits for the tutorial value to rise above 0, and
        // until then the answer is false without a window.
        return settings != nullptr && settings->EstateHelicopterTutor() > 0;
    }
    Refuse(showWindow, NeedLevel::HelicopterBase);
    return false;
}

bool GameChecks::IsEstateAvailableFriend(const UserData& userData) const
{
    if (userData.IsFakeFriend()) {
        return false;
    }
    // The friend's own flag picks the threshold and the friend's own level is compared with it, so
    // the current player's estate plays no part.
    const int threshold
        = Threshold(userData.IsEstate2Enabled ? &Settings::LEVEL_NEED_ESTATE_2 : &Settings::LEVEL_NEED_ESTATE);
    return LevelOf(userData) >= threshold;
}

// With a free slot the callback runs at once; without one it is handed to the window that deals
// with the shortage. Without a callback this is a plain question that opens nothing.
bool GameChecks::CanAddNeighbour(std::function<void()> callback) const
{
    const UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    // Worked out before the callback runs, so the result tells whether there was room at the time
    // of asking, even if the callback takes the last slot. With 5 slots, 4 neighbours leave room
    // and 5 do not.
    const bool free = friends != nullptr && static_cast<int>(friends->Neighbours.size()) < friends->NeighboursSlots;
    if (free && callback) {
        callback();
    } else if (!free && callback) {
        _windows->OpenNotEnoughNeighbourSlots(std::move(callback));
    }
    return free;
}

bool GameChecks::IsDynamiteAvailable() const
{
    const UserSettings* settings = PlayerSettings();
    return settings != nullptr && settings->WasBombTutor();
}

// An animal is available only when listed, so an empty list or missing settings leave none.
bool GameChecks::IsIslandAnimalAvailable(int id) const
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr
        && std::find(settings->AVAILABLE_ISLAND_ANIMALS.begin(), settings->AVAILABLE_ISLAND_ANIMALS.end(), id)
        != settings->AVAILABLE_ISLAND_ANIMALS.end();
}

// The manual "on" switch wins over everything, the manual "off" switch comes next, and only with
// neither set does the second-estate flag decide.
bool GameChecks::IsNeedShowAnimalSkins() const
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr
        && (settings->MANUAL_ON_ANIMAL_CLOTHES || (!settings->MANUAL_OFF_ANIMAL_CLOTHES && IsEstate2Player()));
}

bool GameChecks::IsNeedAnimalUpgraderBonusTutor() const
{
    const UserData* user = Game::User.get();
    return IsNeedShowAnimalSkins() && user != nullptr && user->Animals != nullptr
        && !user->Animals->GetNeedAnimalUpgraderBonusTutorInfo().empty();
}

// --- Items and money

bool GameChecks::EnoughItems(
    const std::vector<ItemCount>& needItems, int count, int areaId, bool needOpenBank, bool real) const
{
    // The search stops at the first entry that falls short, so at most one window opens however
    // many items are lacking. An empty list is always enough.
    return std::all_of(needItems.begin(), needItems.end(), [&](const ItemCount& entry) {
        return EnoughEntry(entry, needItems, count, areaId, needOpenBank, real);
    });
}

// No price means nothing to pay, so null answers true; CanBuy relies on this for entities without
// a shop price.
bool GameChecks::EnoughItems(const ItemCount* needItem, int count, int areaId, bool needOpenBank, bool real) const
{
    return needItem == nullptr || EnoughItems(std::vector<ItemCount>{*needItem}, count, areaId, needOpenBank, real);
}

bool GameChecks::EnoughItems(const Item& item, int count, int areaId, bool needOpenBank, bool real) const
{
    // The count goes into the entry and the multiplier stays 1. Passing it in both places would
    // multiply it twice: 5 pieces would be checked as 25.
    return EnoughItems(std::vector<ItemCount>{ItemCount(item.Id, count)}, 1, areaId, needOpenBank, real);
}

engine::Promise<void> GameChecks::EnoughItemsWithBuy(
    const std::vector<ItemCount>& needItems, bool closeAllOthers, bool real, bool needCloseWindow) const
{
    const UserItems* inventory = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Without an inventory the whole list counts as missing, so the player is asked to buy all of
    // it.
    const std::vector<ItemCount> missing = inventory != nullptr ? inventory->GetNeedItems(needItems, real) : needItems;
    if (missing.empty()) {
        return engine::Promise<void>::Resolved();
    }
    // Both callbacks hold copies of this promise and the caller gets it too, so whichever way the
    // alert ends reaches the caller. The result stays pending while the alert is unanswered.
    engine::Promise<void> bought;
    _windows->OpenResourcesAlert(
        missing,
        [bought]() mutable {
            // Only the first answer counts: if the alert reports both a purchase and a closing,
            // the later call finds the promise settled and does nothing.
            if (bought.IsPending()) {
                bought.Resolve();
            }
        },
        [bought]() mutable {
            if (bought.IsPending()) {
                bought.Reject();
            }
        },
        closeAllOthers, needCloseWindow);
    return bought;
}

bool GameChecks::EnoughMoney1(int count) const
{
    const std::shared_ptr<Item> coins = CatalogueItem(&Items::Money1);
    // A shortage of coins always opens the bank, as this check has no silent form; EnoughMoney2
    // leaves that to its caller.
    return coins != nullptr && EnoughItems(*coins, count, 0, true, false);
}

bool GameChecks::EnoughMoney2(int count, bool needOpenBank) const
{
    const std::shared_ptr<Item> crystals = CatalogueItem(&Items::Money2);
    // Crystals are counted with the "real" flag set, unlike coins, so the two checks may not be
    // swapped or merged without keeping that difference.
    return crystals != nullptr && EnoughItems(*crystals, count, 0, needOpenBank, true);
}

// True for an empty list as well, so a caller for whom "nothing to pay" is a separate case must
// test for it first.
bool GameChecks::IsOnlyMoney1(const std::vector<ItemCount>& needItems)
{
    return AllEntries(needItems, [](const Item& item) { return item.IsMoney1(); });
}

bool GameChecks::IsOnlyMoney2(const std::vector<ItemCount>& needItems)
{
    return AllEntries(needItems, [](const Item& item) { return item.IsMoney2(); });
}

// The two bonuses are added and not compounded: 10 from the car orders and 5 from an available
// skin give 15. A skin that is not available adds nothing.
int GameChecks::GetBonusForOrdersBoard(const Item& item)
{
    int percent = UserCarOrders::GetBonus(item);
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    const auto skin = skins != nullptr ? skins->GetSkinByType(std::string(SkinItem::TYPE_CAR_ORDERS)) : nullptr;
    if (skin != nullptr && skin->IsAvailable()) {
        if (const auto skinItem = skin->Item()) {
            percent += skinItem->GetSkinPercentForItemInt(&item);
        }
    }
    return percent;
}

// In a reward a negative count marks what the player gives away. The entries keep their order and
// their sign: counts of 3 and -2 yield the single entry -2.
std::vector<ItemCount> GameChecks::GetSellItems(const std::vector<ItemCount>& reward)
{
    std::vector<ItemCount> sold;
    std::copy_if(reward.begin(), reward.end(), std::back_inserter(sold),
        [](const ItemCount& entry) { return entry.Count < 0; });
    return sold;
}

// An unknown item is never held: counting it as held would let the player
// act on a price the catalogue cannot describe.
bool GameChecks::EnoughEntry(const ItemCount& entry, const std::vector<ItemCount>& needItems, int count, int areaId,
    bool needOpenBank, bool real) const
{
    const std::shared_ptr<Item> item = entry.GetItem();
    if (item == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "Item not found (id=" + std::to_string(entry.ItemId) + ")");
        return false;
    }
    // Multiplied in 64 bits, because a large count times a large price can exceed an int: 100000
    // times 50000 is 5000000000, which would overflow and could make the price look payable.
    const std::int64_t need = static_cast<std::int64_t>(count) * entry.Count;
    UserStoryEnergy* energy = item->IsStoryEnergy() ? StoryEnergy() : nullptr;
    // Without the energy model an energy item falls back to the counted items, where it is never
    // kept, so a positive need is refused.
    const std::int64_t held = energy != nullptr ? energy->Energy() : HeldCount(item->Id, real, areaId);
    if (held >= need) {
        return true;
    }
    // Energy has a window of its own and must be caught first, as the bank pages cover only coins
    // and crystals.
    if (needOpenBank && energy != nullptr) {
        energy->OpenEnergyWindow(false);
    } else if (needOpenBank) {
        // The whole price is passed and not just the short entry, since the bank page depends on
        // all the entries being of one currency.
        OpenBankFor(needItems);
    }
    return false;
}

// A price that mixes currencies or holds other items opens nothing, and the caller only gets its
// false. The list is never empty here, because it contains at least the entry that fell short.
void GameChecks::OpenBankFor(const std::vector<ItemCount>& needItems) const
{
    if (IsOnlyMoney1(needItems)) {
        _windows->OpenBank(GameChecksWindows::BankPage::Money);
    } else if (IsOnlyMoney2(needItems)) {
        _windows->OpenBank(GameChecksWindows::BankPage::Crystal);
    }
}

// --- Shop

bool GameChecks::AvailableToBuy(const Entity* e) const
{
    // A null entity is refused here, which lets CanBuy use the pointer freely after this check.
    if (e == nullptr || PlayerLevel() < e->MinPlayerLevel()) {
        return false;
    }
    const ShopLimit limit = ShopCheckLimit(e);
    // The limit is the highest number allowed: with a limit of 3, owning 2 still allows a purchase
    // and owning 3 does not.
    return !limit.Limited || limit.Count < limit.Max;
}

bool GameChecks::AvailableToBuy(const ShopItem* item) const
{
    const auto* entityItem = dynamic_cast<const ShopItemEntity*>(item);
    // Only entities have a level and a limit to check. Other shop items, and null, count as
    // available, so CanBuy must still test the item for null before reading its price.
    return entityItem == nullptr || AvailableToBuy(entityItem->Entity().get());
}

bool GameChecks::CanBuy(const Entity* e) const
{
    if (!AvailableToBuy(e)) {
        return false;
    }
    const std::optional<ItemCount> price = e->GetPriceFromShop();
    // Asks silently, so this form suits marking many goods as affordable, while the shop item form
    // below opens the bank on a shortage.
    return EnoughItems(price ? &*price : nullptr, 1, 0, false, false);
}

// A price per piece may be fractional: the pieces together cost it rounded up.
bool GameChecks::CanBuy(const ShopItem* item, int count) const
{
    if (!AvailableToBuy(item)) {
        return false;
    }
    const std::optional<ItemFCount> price = item != nullptr ? item->Price() : std::nullopt;
    if (!price) {
        return true;
    }
    // Rounding is done once on the total: 3 pieces at 0.5 cost 1.5 and so 2, where rounding each
    // piece would ask for 3. The count is already in the total, hence the multiplier 1 below.
    const ItemCount total = price->GetCeilItemCount(count);
    return EnoughItems(&total, 1, 0, true, false);
}

GameChecks::ShopLimit GameChecks::ShopCheckLimit(const Entity* e) const
{
    if (e == nullptr) {
        return {};
    }
    const int max = e->GetCountByUserLevel(PlayerLevel());
    // MAX_COUNT is the entity's mark for "no limit", so it must not be returned as a number to
    // compare with.
    if (max == Entity::MAX_COUNT) {
        return {};
    }
    // What counts against the limit is the number on the player's home map, while the limit itself
    // follows the current level.
    return {true, ShopPlayer::OnHomeMap(*e), max};
}

GameChecks::ShopIncrease GameChecks::ShopCheckIncrease(const Entity* e) const
{
    if (e == nullptr) {
        return {};
    }
    const int level = e->GetNewCountUserLevel(PlayerLevel());
    // A level of 0 or less means no increase to announce. The last value is the number allowed at
    // that level and not at the player's present one.
    return {level > 0, level, e->GetCountByUserLevel(level)};
}

bool GameChecks::IsSocialAdvAvailable()
{
    if (SocialNetwork::IsLocal()) {
        return true;
    }
    const std::optional<std::string> network = Game::Social != nullptr ? Game::Social->Network : std::nullopt;
    // An unknown network is an empty optional, which equals none of these names, so the answer is
    // false.
    return network == SocialNetwork::ODNOKLASSNIKI || network == SocialNetwork::VKONTAKTE
        || network == SocialNetwork::PLINGA;
}

namespace {

// The cast turns a missing offer, or one of another class, into null, so callers may pass on
// whatever the lookup gave them.
bool NeedFlowerEventTutor(const std::shared_ptr<UserOffer>& offer)
{
    const auto* flowers = dynamic_cast<const UserOfferFlowers*>(offer.get());
    return flowers != nullptr && flowers->IsActive() && flowers->IsNeedTutor();
}

} // namespace

bool GameChecks::NeedFlowersTutor() const { return NeedFlowerEventTutor(OffersController::GetOfferFlowers()); }
bool GameChecks::NeedFlowers2Tutor() const { return NeedFlowerEventTutor(OffersController::GetOfferFlowers2()); }
bool GameChecks::NeedFlowers3Tutor() const { return NeedFlowerEventTutor(OffersController::GetOfferFlowers3()); }

bool GameChecks::NeedFlowers4Tutor() const
{
    return NeedFlowerEventTutor(OffersController::GetOfferOfType(UserOfferType::FLOWERS4, false));
}

bool GameChecks::NeedFlowers5Tutor() const
{
    return NeedFlowerEventTutor(OffersController::GetOfferOfType(UserOfferType::FLOWERS5, false));
}

bool GameChecks::NeedFlowers6Tutor() const
{
    // This one is looked up under FLOWERS_NY and not under a numbered type like the two before it.
    return NeedFlowerEventTutor(OffersController::GetOfferOfType(UserOfferType::FLOWERS_NY, false));
}
