/*
 * Builds the item catalogue and answers queries on it. Sections by kind and flat records by id
 * both fill the one map All and end in Initialize, which comes last because a record can be
 * replaced until then. Lookups by code fill their slots on first use, and the list queries walk
 * All through Select. The static tests take a bare pointer: some compare it with records of the
 * global catalogue, others look at its type, and NeedToDrawItem joins them with the state of the
 * offers panel.
 */
#include "Static/Items/Items.h"

#include "Game.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/SkinItem.h"
#include "Static/StaticData.h"
#include "UI/OffersController.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

// Each value is an index into both KnownCodes and the _known slots. A new entry needs its code at
// the same position in KnownCodes, and both array sizes (27 there, KnownCount in the class) must
// grow with it; an entry out of place would make the accessors return the wrong item.
enum class Items::Known : std::size_t {
    Energy,
    Money1,
    Money2,
    Money3,
    Exp,
    EstateCurrency,
    EstateExp,
    EstateTelegram,
    EstateCup,
    EstateFirstPuzzle,
    PartyCoupon,
    FPToken,
    FPDoubleToken,
    FPCar,
    FPTrainItem,
    MuseumItem,
    IslandBomb,
    TrainTicketOrder,
    TicketFair,
    TrainChest,
    TicketCrop,
    AviaryKey,
    TicketRace,
    TicketExtension,
    Aqua,
    PandaCookie1,
    NoAds,
};

namespace {

// In the order of Items::Known.
constexpr std::array<std::string_view, 27> KnownCodes{
    Item::ADD_ENERGY,
    Item::MONEY1,
    Item::MONEY2,
    Item::MONEY3,
    Item::EXP,
    Item::CURRENCY_DEF_ITEM,
    Item::EXP_DEF_ITEM,
    Item::ESTATE_TELEGRAM,
    Item::ESTATE_CUP,
    Item::ESTATE_FIRST_PUZZLE,
    Item::PARTY_COUPON,
    Item::FP_TOKEN,
    Item::FP_DOUBLE_TOKEN,
    Item::FP_CAR,
    Item::FP_TRAIN,
    Item::MUSEUM,
    Item::ISLAND_BOMB,
    Item::TICKET_TRAIN_ORDER,
    Item::TICKET_FAIR,
    Item::TRAIN_CHEST,
    Item::TICKET_CROP,
    Item::AVIARY_KEY,
    Item::TICKET_RACE,
    Item::TICKET_EXTENSION,
    Item::AQUA,
    Item::PandaCookie1,
    Item::NO_ADS,
};

template <class Kind>
void Take(CatalogueReader::RecordMap<Item>& all, const std::shared_ptr<CatalogueReader::RecordMap<Kind>>& section)
{
    // A section without a map adds nothing.
    if (!section) {
        return;
    }
    for (const auto& [id, record] : *section) {
        // Overwriting is what lets a later section win over an earlier one with the same id.
        all.insert_or_assign(id, record);
    }
}

// Returns the record even when reading it failed. What went wrong is left in the context, so the
// caller has to look at the problems before using the result.
template <class Kind>
std::shared_ptr<Item> ReadAs(const engine::json::Value& tree, engine::json::ReadContext& context)
{
    auto record = std::make_shared<Kind>();
    engine::json::Codec<Kind>::Read(engine::json::Node(tree), *record, context);
    return record;
}

bool HasText(const engine::json::Value& tree, const char* key)
{
    auto found = tree.find(key);
    // An empty string counts as absent, so a record with "buff_type": "" goes on to the next test.
    return found != tree.end() && found->is_string() && !found->get_ref<const std::string&>().empty();
}

bool TypeIs(const engine::json::Value& tree, std::string_view type)
{
    auto found = tree.find("type");
    return found != tree.end() && found->is_string() && found->get_ref<const std::string&>() == type;
}

// The flat form names a record's kind by its own members.
std::shared_ptr<Item> ReadFlat(const engine::json::Value& tree, engine::json::ReadContext& context)
{
    if (!tree.is_object()) {
        // Without members there is nothing to tell the kind by, so the plain reader gets it.
        return ReadAs<Item>(tree, context);
    }
    // The first match decides: a record with both "buff_type" and "skin_type" becomes a buff, and
    // "type" is looked at only when neither has text.
    if (HasText(tree, "buff_type")) {
        return ReadAs<ItemBuff>(tree, context);
    }
    if (HasText(tree, "skin_type")) {
        return ReadAs<SkinItem>(tree, context);
    }
    if (TypeIs(tree, "puzzle")) {
        return ReadAs<PuzzleItem>(tree, context);
    }
    if (TypeIs(tree, "race_bonus")) {
        return ReadAs<ItemRaceBonus>(tree, context);
    }
    return ReadAs<Item>(tree, context);
}

engine::json::OrderedMap<int, engine::json::Value> FlatRecords(const engine::json::Value* tree)
{
    engine::json::OrderedMap<int, engine::json::Value> records;
    if (tree == nullptr || !tree->is_object()) {
        return records;
    }
    for (const auto& [key, record] : tree->items()) {
        if (auto id = CatalogueReader::ParseId(key)) {
            records.insert_or_assign(*id, record);
        } else {
            engine::Log::Write(engine::LogLevel::Error, "Items parse error key " + key + " is not an integer");
            // The first key that is no integer ends the loop. Records before it are still returned
            // and become the catalogue; those after it are not looked at.
            break;
        }
    }
    return records;
}

const Items* Catalogue()
{
    // Null until the static data and its items are there. The farmer-pass tests then answer false.
    return Game::Static ? Game::Static->Items.get() : nullptr;
}

bool TypeOf(const Item* item, std::string_view type)
{
    return item != nullptr && item->Type == type;
}

} // namespace

Items::Items(ItemsByTypeData data)
{
    Take(*All, data.buffs);
    Take(*All, data.skins);
    // The largest section becomes the map itself when none came before it,
    // instead of a copy entry by entry.
    if (All->empty() && data.items) {
        // This takes over the section's own map, so the puzzles and race bonuses below are
        // inserted into that same map, and anyone else holding the section sees them too. With
        // even one buff or skin present, the entries are copied instead.
        All = std::move(data.items);
    } else {
        Take(*All, data.items);
    }
    Take(*All, data.puzzles);
    Take(*All, data.race_bonus);
    // Runs after the last section, so a record that was replaced on the way is not initialized.
    Initialize();
}

// A null tree, or one that is no object, gives an empty catalogue.
Items::Items(const engine::json::Value* tree) : Items(FlatRecords(tree)) {}

Items::Items(const engine::json::OrderedMap<int, engine::json::Value>& records)
{
    for (const auto& [id, tree] : records) {
        engine::json::Problems problems;
        engine::json::ReadContext context(&problems);
        std::string key = std::to_string(id);
        // Entered before the read, so that problems are noted under the id of the record they
        // belong to.
        auto step = context.Enter(key);
        auto record = ReadFlat(tree, context);
        if (!problems.empty()) {
            engine::Log::Write(engine::LogLevel::Error, "Items parse error " + problems.front().ToString());
            // Only the first problem is logged, and the faulty record is not inserted. Initialize
            // still runs for the records read before it.
            break;
        }
        All->insert_or_assign(id, std::move(record));
    }
    Initialize();
}

void Items::Initialize()
{
    // Every entry must hold a record: neither this loop nor Select tests for null.
    for (const auto& [id, record] : *All) {
        record->StaticInitialization();
    }
}

std::shared_ptr<Item> Items::Cached(Known known) const
{
    auto index = static_cast<std::size_t>(known);
    auto& slot = _known[index];
    // A code that was not found leaves the slot empty and is looked up again on the next call. A
    // record once found stays in its slot, even if the map later holds another one under that
    // code.
    if (!slot) {
        slot = Get(KnownCodes[index]);
    }
    return slot;
}

std::shared_ptr<Item> Items::Energy() const { return Cached(Known::Energy); }
std::shared_ptr<Item> Items::Money1() const { return Cached(Known::Money1); }
std::shared_ptr<Item> Items::Money2() const { return Cached(Known::Money2); }
std::shared_ptr<Item> Items::Money3() const { return Cached(Known::Money3); }
std::shared_ptr<Item> Items::Exp() const { return Cached(Known::Exp); }
std::shared_ptr<Item> Items::EstateCurrency() const { return Cached(Known::EstateCurrency); }
std::shared_ptr<Item> Items::EstateExp() const { return Cached(Known::EstateExp); }
std::shared_ptr<Item> Items::EstateTelegram() const { return Cached(Known::EstateTelegram); }
std::shared_ptr<Item> Items::EstateCup() const { return Cached(Known::EstateCup); }
std::shared_ptr<Item> Items::PartyCoupon() const { return Cached(Known::PartyCoupon); }
std::shared_ptr<Item> Items::FPToken() const { return Cached(Known::FPToken); }
std::shared_ptr<Item> Items::FPDoubleToken() const { return Cached(Known::FPDoubleToken); }
std::shared_ptr<Item> Items::FPCar() const { return Cached(Known::FPCar); }
std::shared_ptr<Item> Items::FPTrainItem() const { return Cached(Known::FPTrainItem); }
std::shared_ptr<Item> Items::MuseumItem() const { return Cached(Known::MuseumItem); }
std::shared_ptr<Item> Items::IslandBomb() const { return Cached(Known::IslandBomb); }
std::shared_ptr<Item> Items::TrainTicketOrder() const { return Cached(Known::TrainTicketOrder); }
std::shared_ptr<Item> Items::TicketFair() const { return Cached(Known::TicketFair); }
std::shared_ptr<Item> Items::TrainChest() const { return Cached(Known::TrainChest); }
std::shared_ptr<Item> Items::TicketCrop() const { return Cached(Known::TicketCrop); }
std::shared_ptr<Item> Items::AviaryKey() const { return Cached(Known::AviaryKey); }
std::shared_ptr<Item> Items::TicketRace() const { return Cached(Known::TicketRace); }
std::shared_ptr<Item> Items::TicketExtension() const { return Cached(Known::TicketExtension); }
std::shared_ptr<Item> Items::Aqua() const { return Cached(Known::Aqua); }
std::shared_ptr<Item> Items::PandaCookie1() const { return Cached(Known::PandaCookie1); }
std::shared_ptr<Item> Items::NoAds() const { return Cached(Known::NoAds); }

std::shared_ptr<PuzzleItem> Items::EstateFirstPuzzle() const
{
    // The slot holds a plain Item pointer, so the cast is repeated on each call and gives null for
    // a missing record or one of another kind.
    return std::dynamic_pointer_cast<PuzzleItem>(Cached(Known::EstateFirstPuzzle));
}

const std::array<std::shared_ptr<Item>, 4>& Items::PandaCookies() const
{
    // A flag is needed because an empty place is a valid result here. Unlike in Cached, a code
    // missing on the first call stays empty afterwards.
    if (!_pandaCookiesBuilt) {
        _pandaCookies = {Get(Item::PandaCookie1), Get(Item::PandaCookie2), Get(Item::PandaCookie3),
            Get(Item::PandaCookie4)};
        _pandaCookiesBuilt = true;
    }
    return _pandaCookies;
}

// Collects the records that the test accepts, in the order of the map. The result shares the
// records with the catalogue, so a change to one of them shows in both.
template <class Keep>
std::vector<std::shared_ptr<Item>> Items::Select(Keep keep) const
{
    std::vector<std::shared_ptr<Item>> selected;
    for (const auto& [id, record] : *All) {
        if (keep(*record)) {
            selected.push_back(record);
        }
    }
    return selected;
}

std::vector<std::shared_ptr<Item>> Items::AllItems() const
{
    return Select([](const Item&) { return true; });
}

std::vector<std::shared_ptr<Item>> Items::GetAllByType(std::string_view type) const
{
    return Select([&](const Item& item) { return item.Type == type; });
}

std::vector<std::shared_ptr<Item>> Items::GetCanSellByType(std::string_view type) const
{
    return Select([&](const Item& item) { return item.Type == type && item.CanSellInMarket(); });
}

std::vector<std::shared_ptr<Item>> Items::GetCanDeliverByType(std::string_view type) const
{
    return Select([&](const Item& item) { return item.Type == type && item.CanDeliver(); });
}

std::vector<std::shared_ptr<Item>> Items::GetAllDropFromCinema(int userLevel) const
{
    return Select([&](const Item& item) {
        // The level limit is inclusive: an item that needs level 5 is offered at level 5.
        return item.DropFromCinema >= 1 && !item.IsMoney() && item.NeedLevel <= userLevel;
    });
}

std::shared_ptr<Item> Items::GetCollBoxForCollection(int collId) const
{
    auto boxes = Select([&](const Item& item) { return item.Type == Item::COLLBOX && item.CollectionId == collId; });
    // Null when the collection has no box; with several, the order of the map decides.
    return boxes.empty() ? nullptr : boxes.front();
}

std::vector<std::shared_ptr<Item>> Items::CanGetOnEntity(int entityId) const
{
    auto found = Select([&](const Item& item) {
        // The list of entities is optional, so its presence is tested before it is searched.
        return item.CanTakeOn && std::find(item.CanTakeOn->begin(), item.CanTakeOn->end(), entityId) != item.CanTakeOn->end();
    });
    // Priorities 5, 5 and 7 on ids 9, 2 and 4 give the order 4, 2, 9.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a->CanTakeOnPriority != b->CanTakeOnPriority) {
            return a->CanTakeOnPriority > b->CanTakeOnPriority;
        }
        return a->Id < b->Id;
    });
    return found;
}

bool Items::IsFPItem(const Item* item)
{
    const auto* items = Catalogue();
    // The null test on the item matters for more than safety of access: a code missing from the
    // catalogue yields a null pointer, which a null item would equal.
    if (item == nullptr || items == nullptr) {
        return false;
    }
    // Compares addresses, not ids, so a copy of the token record is not recognised.
    return item == items->FPToken().get() || IsFPOrderItem(item);
}

bool Items::IsFPOrderItem(const Item* item)
{
    const auto* items = Catalogue();
    if (item == nullptr || items == nullptr) {
        return false;
    }
    return item == items->FPCar().get() || item == items->FPTrainItem().get();
}

bool Items::IsSubmarineTicket(const Item* item) { return TypeOf(item, "submarineticket"); }
bool Items::IsSubmarineRewardBox(const Item* item) { return TypeOf(item, "submarinerewardbox"); }
bool Items::IsForestKey(const Item* item) { return TypeOf(item, "forestkeys"); }
bool Items::IsForestBoost(const Item* item) { return TypeOf(item, "forestitems"); }
bool Items::IsForestScore(const Item* item) { return TypeOf(item, "forest"); }
bool Items::IsFlowersItem(const Item* item) { return TypeOf(item, "fw_items"); }
bool Items::IsMetaItem(const Item* item) { return TypeOf(item, "meta_item"); }

// Covers the same three groups that NeedToDrawItem checks, so a new event has to be added to both.
// Reward boxes, boosts and scores are not included.
bool Items::isEventItem(const Item* item)
{
    return IsFPItem(item) || IsSubmarineTicket(item) || IsForestKey(item);
}

// A null item fails all three tests and so counts as drawn.
bool Items::NeedToDrawItem(const Item* item)
{
    if (IsFPItem(item)) {
        return OffersController::NeedToDrawFPTokens();
    }
    if (IsSubmarineTicket(item)) {
        return OffersController::NeedToDrawSubmarineItems();
    }
    if (IsForestKey(item)) {
        return OffersController::NeedToDrawForestItems();
    }
    return true;
}

std::vector<ItemCount> Items::FilterEventItems(const std::optional<std::vector<ItemCount>>& itemCounts)
{
    std::vector<ItemCount> drawn;
    if (!itemCounts) {
        return drawn;
    }
    for (const auto& count : *itemCounts) {
        // The pointer from GetItem lives until the end of this condition, which is long enough for
        // the call. A count whose item is null is kept.
        if (NeedToDrawItem(count.GetItem().get())) {
            drawn.push_back(count);
        }
    }
    return drawn;
}

// Instantiates the merge for this type here. It goes by the members listed for
// StaticCollection<Item>, so the slots of items already looked up are not among them.
template Items& MergeUtil::Merge(Items&, const Items&);
