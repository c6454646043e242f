/*
 * Holds the settings as JSON values in one map and keeps three lists derived from it: racing
 * communities with their positions, new cultivations and new-entity marks. Set changes the map and
 * can pass the value to Save, which queues a command for the server; Update merges a server
 * section into the map and then rebuilds the derived lists from it. Typed reads go through Find
 * and the To... conversions at the end of the store. The lists travel as texts joined by ':' or
 * '|', so Split and Join have to agree on the separators. A method that changes a list has to
 * store it too, or leave that to a later call, as AddNewCultivation does.
 */
#include "User/UserSettings.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string>
#include <type_traits>

namespace {

using engine::json::Value;

constexpr std::string_view RACING_COMMUNITIES_LIST = "racing_communities_list";
// A prefix, completed by PositionsKey: community "42" has its positions under
// "internal_positions:42".
constexpr std::string_view INTERNAL_POSITIONS = "internal_positions:";
constexpr std::string_view NEW_CULTIVATION = "newCultivation";
constexpr std::string_view LAST_RACING_POSITIONS = "last_racing_positions";
// SetLangPref in the header spells this key out as a literal; the two must stay equal or LangPref
// would not find the stored choice.
constexpr std::string_view PREFERRED_LANGUAGE = "preferred_language";

// The same keys back the WasSubmarine... flags in the header, so a key renamed here must be
// renamed there as well.
constexpr std::array<std::string_view, 6> SUBMARINE_TUTORS{
    "sub_1_tut", "sub_2_tut", "sub_upg_tut", "sub_bst_tut", "sub_bat_tut", "sub_fuel_tut"};
constexpr std::array<std::string_view, 3> FOREST_TUTORS{"forest_1_tut", "forest_keys_tut", "forest_fst_rwrd_tut"};

// "" gives one empty part, as every separator-joined list of the store does.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // Separators side by side or at the end give empty parts: "a::b:" split at ':' gives "a", "",
    // "b" and "".
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12" passes, while "", "12a", " 12", "+12" and a value
    // outside the type's range give none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The store is written by other clients and the server too: a part that is no whole number is passed over.
std::vector<int> ParseWholes(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ':')) {
        // "3:x::7" gives 3 and 7, as the empty part fails to parse like the "x" does.
        if (const std::optional<int> number = ParseNumber<int>(part)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

template <class T>
std::string Join(const std::vector<T>& parts, char separator)
{
    // An empty list gives "", the same text as a list holding one empty string, so a reader has to
    // decide which of the two it means.
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            text += parts[i];
        } else {
            text += std::to_string(parts[i]);
        }
    }
    return text;
}

// Positions cleared by the save are stored as the empty text and held as no positions.
std::vector<std::string> SplitPositions(const std::string& text)
{
    return text.empty() ? std::vector<std::string>() : Split(text, '|');
}

bool Listed(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

std::string PositionsKey(std::string_view cid) { return std::string(INTERNAL_POSITIONS) + std::string(cid); }

std::shared_ptr<Entity> EntityById(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

std::shared_ptr<FarmContract> FarmContractById(int id)
{
    return Game::Static != nullptr && Game::Static->Contracts != nullptr ? Game::Static->Contracts->Get(id) : nullptr;
}

std::shared_ptr<Item> ResultItem(const Contract& contract)
{
    const std::optional<ItemCount> result = contract.Result();
    return result ? result->GetItem() : nullptr;
}

// Sets the keys here without saving them one by one, then sends them in one command.
template <std::size_t N>
void SetTogether(
    UserSettings& settings, const std::array<std::string_view, N>& keys, int value, std::string_view logLine)
{
    // Gathers all keys into one map, so six tutorials cost one command of six entries.
    UserSettings::Data data;
    for (std::string_view key : keys) {
        settings.Set(key, value, false);
        data.insert_or_assign(std::string(key), value);
    }
    settings.Save(data);
    engine::Log::Write(engine::LogLevel::Info, logLine);
}

} // namespace

UserSettings::UserSettings()
{
    // An absent key reads as 0, which would mean off. These values are only held here, and a later
    // Set or Update replaces them.
    _lastSetData.insert_or_assign(std::string(SOUND), 1);
    _lastSetData.insert_or_assign(std::string(MUSIC), 1);
}

// --- The store

void UserSettings::Set(std::string_view key, Value value, bool needSave)
{
    // Saving comes first because the value is moved into the map below and must not be read after
    // that.
    if (needSave) {
        Save(key, value);
    }
    _lastSetData.insert_or_assign(std::string(key), std::move(value));
}

void UserSettings::Save(std::string_view key, const Value& value)
{
    Data data;
    data.insert_or_assign(std::string(key), value);
    Save(data);
}

void UserSettings::Save(const Data& data)
{
    // Without a network the change is not sent; a value given to Set is then held in the map
    // alone.
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // The request manager handles a failed batch; a dropped batch rejects, which needs no handling here.
    Game::Network->QueryManager->MultiRequest(std::make_shared<SettingsSetOperation>(data))
        .Catch([](const std::exception_ptr&) {});
}

// True for a key held with a null value too, although Get returns the default for it.
bool UserSettings::Contains(std::string_view key) const { return Find(key) != nullptr; }

void UserSettings::Update(const Data* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [key, value] : *data) {
        // Not saved, or the server's own values would be sent straight back to it.
        Set(key, value, false);
    }
    // The loaders read the merged map, not the section, so they have to run after the loop. A
    // section naming other keys still makes them reread the texts held from before.
    LoadRacingCommunities();
    LoadNewCultivations();
    LoadNewEntities();
    // The current player's tutorials follow the section.
    TutorController* tutor = Game::Tutor();
    // Settings that are not the current player's must leave the tutorials alone.
    if (tutor != nullptr && Game::User != nullptr && Game::User->Settings.get() == this) {
        tutor->FarmerPass->Update(*data, *this);
    }
}

const Value* UserSettings::Find(std::string_view key) const
{
    // The pointer is meant for reading at once, since a later Set of the key replaces the value
    // behind it.
    const auto found = _lastSetData.find(std::string(key));
    return found == _lastSetData.end() ? nullptr : &found->second;
}

std::optional<std::string> UserSettings::GetText(std::string_view key) const
{
    const Value* value = Find(key);
    // Keeps "nothing stored" apart from "stored as empty", which Get<std::string> both reads as
    // "".
    return value == nullptr ? std::nullopt : ToText(*value);
}

// The server sends the whole list each time: a community already listed is not added again.
void UserSettings::LoadRacingCommunities()
{
    const std::optional<std::string> list = GetText(RACING_COMMUNITIES_LIST);
    if (!list) {
        return;
    }
    for (const std::string& cid : Split(*list, ':')) {
        if (!Listed(racingCommunitiesList, cid)) {
            racingCommunitiesList.push_back(cid);
        }
        const std::string key = PositionsKey(cid);
        // Communities listed earlier get their positions reread as well; without a stored key the
        // positions held stay as they are.
        if (Contains(key)) {
            lastRacingInternalPositions.insert_or_assign(cid, SplitPositions(Get<std::string>(key)));
        }
    }
}

void UserSettings::LoadNewCultivations()
{
    const std::string list = Get<std::string>(NEW_CULTIVATION);
    if (!list.empty()) {
        // The stored ids replace the list as a whole; an absent or empty text leaves it untouched.
        NewCultivations = ParseWholes(list);
    }
}

// Marks the list lacks stay; an id the catalogue does not know is passed over.
void UserSettings::LoadNewEntities()
{
    const std::optional<std::string> ids = GetText(ENTITIES_NEW_KEY);
    if (!ids) {
        return;
    }
    for (int id : ParseWholes(*ids)) {
        if (std::shared_ptr<Entity> entity = EntityById(id)) {
            Mark(entity);
        }
    }
    // Listeners get all marks held, the older ones included, even when the text brought no new
    // one.
    EntityList marked;
    for (const auto& entry : _entitiesDictionary) {
        marked.push_back(entry.second);
    }
    entitiesNewChanged.Invoke(marked);
}

// --- Conversions of stored values

std::optional<std::int64_t> UserSettings::ToWhole(const Value& value)
{
    // Asked before the signed case, so a number above the signed range gives none instead of being
    // read as a wrong signed value.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<std::int64_t>(number) ? std::optional(static_cast<std::int64_t>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        // Ties to even, as the standard conversion of a number rounds.
        const double rounded = std::nearbyint(value.get<double>());
        // This is 2^63, which a double holds exactly, while the largest 64-bit integer would be
        // rounded up to it. Hence the strict comparison at the top and the inclusive one at the
        // bottom; NaN fails both and gives none.
        constexpr double limit = 9'223'372'036'854'775'808.0;
        return rounded >= -limit && rounded < limit ? std::optional(static_cast<std::int64_t>(rounded)) : std::nullopt;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_string()) {
        // A text must be a plain integer: "12" gives 12 but "12.0" gives none, although the number
        // 12.0 gives 12.
        return ParseNumber<std::int64_t>(value.get_ref<const std::string&>());
    }
    return std::nullopt;
}

std::optional<double> UserSettings::ToReal(const Value& value)
{
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    if (value.is_string()) {
        const std::optional<double> number = ParseNumber<double>(value.get_ref<const std::string&>());
        // The parser accepts "inf" and "nan" as numbers, so they are turned away here.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> UserSettings::ToText(const Value& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // 5 reads as "5" and true as "true"; null, arrays and objects count as no text.
    if (value.is_number() || value.is_boolean()) {
        return value.dump();
    }
    return std::nullopt;
}

bool UserSettings::ToBool(const Value& value)
{
    // Not the rule of the named flags, which ask for a whole number above 0: here -1 is true, and
    // the text "1" is false.
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0.0;
    }
    return value.is_string() && engine::json::detail::EqualsIgnoringCase(value.get_ref<const std::string&>(), "true");
}

// --- Tutorials

void UserSettings::SaveTutorKey(const std::string& tutorKey)
{
    // The mark in TutorKeys outlasts the stored value: WasTutor stays true even if a later section
    // brings another value for the key.
    TutorKeys.insert(tutorKey);
    Set(tutorKey, 1, true);
}

bool UserSettings::WasTutor(const std::string& tutorKey) const
{
    return TutorKeys.contains(tutorKey) || Get<int>(tutorKey) == 1;
}

void UserSettings::ResetSubmarineTutors() { SetTogether(*this, SUBMARINE_TUTORS, 0, "reset submarine tutors"); }

void UserSettings::CompleteSubmarineTutors() { SetTogether(*this, SUBMARINE_TUTORS, 1, "complete submarine tutors"); }

void UserSettings::ResetForestTutors() { SetTogether(*this, FOREST_TUTORS, 0, "reset forest tutors"); }

void UserSettings::CompleteForestTutors() { SetTogether(*this, FOREST_TUTORS, 1, "complete forest tutors"); }

// --- Sound and music

void UserSettings::SetIsMusic(bool value)
{
    // An unchanged value neither sends a command nor calls the sound manager.
    if (IsMusic() == value) {
        return;
    }
    SetFlag(MUSIC, value);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->ChangeMusic(value);
    }
}

void UserSettings::SetIsSound(bool value)
{
    if (IsSound() == value) {
        return;
    }
    SetFlag(SOUND, value);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->ChangeSound(value);
    }
}

// --- Other named values

std::string UserSettings::LangPref() const
{
    std::string stored = Get<std::string>(PREFERRED_LANGUAGE);
    // A stored null reads as "" and so gives the current locale too.
    return stored.empty() ? GameLocalization::Locale : stored;
}

// A text with no whole number in it reads like no text, so readers always find a first position.
std::vector<int> UserSettings::LastRacingPositions() const
{
    std::vector<int> positions = ParseWholes(Get<std::string>(LAST_RACING_POSITIONS));
    // "x:4" gives {4}, while "x:y" gives {0}.
    return positions.empty() ? std::vector<int>{0} : positions;
}

void UserSettings::SetLastRacingPositions(const std::optional<std::vector<int>>& positions)
{
    // A null and an empty list, stored as "", are both read back as {0}.
    Set(LAST_RACING_POSITIONS, positions ? Value(Join(*positions, ':')) : Value(nullptr), true);
}

// --- Racing positions

void UserSettings::SaveLastRacingInternalPositions(
    const std::string& cid, const std::optional<std::vector<std::string>>& pairs)
{
    // All changes are gathered here and leave in one command. With "7" and "9" listed, saving
    // pairs "1" and "2" for "12" sends "1|2" under "internal_positions:12" and the list "7:9:12".
    Data data;
    if (pairs) {
        data.insert_or_assign(PositionsKey(cid), Join(*pairs, '|'));
        lastRacingInternalPositions.insert_or_assign(cid, *pairs);
    } else {
        // Walks the list of communities, so it has to run before the list is emptied below. The
        // given id plays no part here: the positions of all listed communities are cleared.
        for (const std::string& id : racingCommunitiesList) {
            data.insert_or_assign(PositionsKey(id), "");
            lastRacingInternalPositions.insert_or_assign(id, std::vector<std::string>());
        }
    }
    if (cid.empty()) {
        racingCommunitiesList.clear();
        data.insert_or_assign(std::string(RACING_COMMUNITIES_LIST), "");
    } else if (!Listed(racingCommunitiesList, cid)) {
        racingCommunitiesList.push_back(cid);
        data.insert_or_assign(std::string(RACING_COMMUNITIES_LIST), Join(racingCommunitiesList, ':'));
    }
    engine::Log::Write(engine::LogLevel::Debug, "save internal_positions for " + cid);
    Save(data);
}

// --- New cultivations

void UserSettings::AddNewCultivation(int id)
{
    // Keeps each id once; the change stays in memory until UpdateNewCultivations is called.
    if (std::find(NewCultivations.begin(), NewCultivations.end(), id) == NewCultivations.end()) {
        NewCultivations.push_back(id);
    }
}

void UserSettings::UpdateNewCultivations() { Set(NEW_CULTIVATION, Join(NewCultivations, ':'), true); }

// The other fields that grow the same crop were unlocked with it and are looked at with it.
void UserSettings::RemoveNewFieldCultivationsByContract(const Contract& contract)
{
    // The contract itself goes whatever produces it; the checks below are for the others.
    std::erase(NewCultivations, contract.Id);
    const std::shared_ptr<Item> item = ResultItem(contract);
    // Runs backwards so that an erase shifts only entries already checked. With an empty list the
    // test 0 > 0 fails at once, before the unsigned index is used.
    for (std::size_t i = NewCultivations.size(); i-- > 0;) {
        const std::shared_ptr<FarmContract> other = FarmContractById(NewCultivations[i]);
        // Items are compared as pointers, so this relies on both contracts yielding the same Item
        // object. Ids without a known contract stay, as do contracts produced by something other
        // than a field.
        if (other != nullptr && ResultItem(*other) == item
            && dynamic_cast<const EntityField*>(other->ProductionEntity().get()) != nullptr) {
            NewCultivations.erase(NewCultivations.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// --- New entities of the shop

namespace {

// Sold under a bookmark that shows no counters, the entity is never marked new.
bool SoldWithoutCounters(const Entity& entity)
{
    // If any link from the shop to the bookmark is missing, the answer is false and the entity may
    // be marked.
    const UserShop* shop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
    const std::shared_ptr<ShopItemEntity> entry = shop != nullptr ? shop->ShopItem(entity) : nullptr;
    const std::shared_ptr<ShopBookmark> bookmark = entry != nullptr ? entry->Bookmark() : nullptr;
    return bookmark != nullptr && bookmark->NeedHideInformer();
}

} // namespace

void UserSettings::AddNewEntities(const EntityList& entities)
{
    if (entities.empty()) {
        return;
    }
    EntityList added;
    for (const std::shared_ptr<Entity>& entity : entities) {
        // Marking happens inside the loop, so a second entity of the same model in the list is
        // already marked and is passed over.
        if (entity == nullptr || HasEntityNotif(*entity) || SoldWithoutCounters(*entity)) {
            continue;
        }
        Mark(entity);
        added.push_back(entity);
    }
    // Reached even when all entities were passed over: the event then carries an empty list and
    // the marks are stored again.
    entitiesNewChanged.Invoke(added);
    SaveNewEntities();
}

void UserSettings::RemoveNewEntity(const std::shared_ptr<Entity>& entity)
{
    if (entity == nullptr || !HasEntityNotif(*entity)) {
        return;
    }
    // Erased by model id, so the entity given may be another object than the one marked.
    _entitiesDictionary.erase(entity->ModelId);
    entitiesNewChanged.Invoke(EntityList{entity});
    SaveNewEntities();
}

bool UserSettings::HasEntityNotif(const Entity& entity) const { return _entitiesDictionary.contains(entity.ModelId); }

int UserSettings::GetNewEntitiesCountForBookmark(const std::vector<std::shared_ptr<ShopItemEntity>>& items) const
{
    // Counted by model id: several entries of one model make one new thing.
    std::set<std::string> shown;
    for (const auto& item : items) {
        const std::shared_ptr<Entity> entity = item != nullptr ? item->Entity() : nullptr;
        if (entity != nullptr && HasEntityNotif(*entity)) {
            shown.insert(entity->ModelId);
        }
    }
    return static_cast<int>(shown.size());
}

std::string UserSettings::MoneyBoxKey(const UserOfferMoneyBox& moneyBox)
{
    const auto& members = TolerantEnumMembers<MoneyBoxType>::Members;
    const auto member = std::find_if(
        members.begin(), members.end(), [&moneyBox](const auto& entry) { return entry.Member == moneyBox.BoxType; });
    // A box type without a listed name leaves the middle empty: type "a" with id 3 gives "a__3".
    // Renaming a member changes the key, and flags stored under the old name are no longer found.
    const std::string_view boxName = member != members.end() ? member->Name : std::string_view();
    return moneyBox.Type + "_" + std::string(boxName) + "_" + std::to_string(moneyBox.Id);
}

void UserSettings::Mark(const std::shared_ptr<Entity>& entity)
{
    // One mark per model: a further entity of the same model replaces the one held, and its id is
    // the one stored.
    _entitiesDictionary.insert_or_assign(entity->ModelId, entity);
}

void UserSettings::SaveNewEntities()
{
    if (_entitiesDictionary.empty()) {
        // Null rather than "", so LoadNewEntities finds no text and returns early.
        Set(ENTITIES_NEW_KEY, nullptr, true);
        return;
    }
    std::vector<int> ids;
    for (const auto& entry : _entitiesDictionary) {
        // Marks are held by model id but stored by entity id, which LoadNewEntities looks up in
        // the catalogue.
        ids.push_back(entry.second->Id);
    }
    Set(ENTITIES_NEW_KEY, Join(ids, ':'), true);
}

// --- Flowers-event dialogs

void UserSettings::SaveFlowersDialog(int week, bool isEnd)
{
    if (isEnd) {
        SetFlowerEndDialog(week);
    } else {
        SetFlowerStartDialog(week);
    }
}

bool UserSettings::WasFlowerDialog(int week, bool isEnd) const
{
    // Only one week is stored per kind, and it covers the earlier ones: with 3 stored, weeks 1 to
    // 3 count as shown and week 4 does not.
    return (isEnd ? FlowerEndDialog() : FlowerStartDialog()) >= week;
}

void UserSettings::UpdateSnLinks(const std::optional<std::vector<std::string>>& links)
{
    // An empty list replaces the groups held; only a missing one keeps them.
    if (links) {
        SettingsSnGroups = *links;
    }
}
