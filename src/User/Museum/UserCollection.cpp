/*
 * Joins a collection's catalogue record, looked up once at construction, with the turned-in flag
 * from the server and the player's item counts. Progress is counted from the items at each call
 * and not stored, so it needs no refresh when the items change. Completeness, the progress text
 * and the sort order all build on that count.
 */
#include "User/Museum/UserCollection.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Museum/Collection.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <tuple>

namespace {

std::shared_ptr<Collection> CatalogueCollection(int id)
{
    if (!Game::Static || !Game::Static->MuseumData || !Game::Static->MuseumData->Collections()) {
        return nullptr;
    }
    return Game::Static->MuseumData->Collections()->Get(id);
}

bool IsAttractionBuilt(const UserCollection& collection)
{
    return Game::User != nullptr && Game::User->Maps != nullptr && Game::User->Maps->isAttractionCollectionBuild(collection);
}

} // namespace

UserCollection::UserCollection(int id) : ID(id), CollectionData(CatalogueCollection(id)) {}

void UserCollection::Update(const engine::json::Value& record)
{
    if (!record.is_object() || !record.contains("end")) {
        return;
    }
    const engine::json::Value& end = record["end"];
    // "end" may come as a boolean or as a number, where anything but 0 means turned in; a value of
    // another type, such as text or null, counts as not turned in.
    IsFinished = end.is_boolean() ? end.get<bool>() : end.is_number() && end.get<double>() != 0;
    // Worked out again for each record with "end", so the effect of ResetRenewableFinished lasts
    // only until such a record says true again.
    IsRenewableFinished = IsFinished && CollectionData && CollectionData->IsRenewable();
}

int UserCollection::GetProgress(bool real) const
{
    if (!CollectionData || !Game::User || !Game::User->Items) {
        return 0;
    }
    const UserItems& items = *Game::User->Items;
    // Counts the parts held, not their copies: parts held 3, 0 and 1 times give a progress of 2.
    return static_cast<int>(std::count_if(CollectionData->PartsIds.begin(), CollectionData->PartsIds.end(),
        [&items, real](int part) { return items.GetCount(part, real, Areas::FARM) > 0; }));
}

// The catalogue check is needed: without a record both the progress and the part count are 0, and
// 0 >= 0 would make an unknown collection complete.
bool UserCollection::IsComplete() const { return CollectionData && GetIsComplete(GetProgress(false)); }

bool UserCollection::GetIsComplete(int progress) const { return progress >= PartsCount(); }

std::string UserCollection::ProgressCountText() const
{
    const int total = PartsCount();
    const int found = IsFinished ? total : GetProgress(false);
    return Utils::Localize("collection_count") + std::to_string(found) + "/" + std::to_string(total);
}

std::string UserCollection::getResultIcon() const { return "img/museum/coll_" + std::to_string(ID) + "/6"; }

void UserCollection::OnGetPrize() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

int UserCollection::CompareTo(const UserCollection& other) const
{
    // Each collection gets one key, so the order never contradicts itself: an
    // attraction turned in but not built leads (it waits to be built), then the
    // complete collections with attractions first, then the rest; a collection
    // still gathered for a reward comes before the others, and more progress first.
    const auto key = [](const UserCollection& c) {
        const bool complete = c.IsComplete();
        const bool waitsToBuild = c.IsFinished && c.IsZooAttraction() && !IsAttractionBuilt(c);
        // Tuples compare from left to right and false sorts before true, hence the negated flags;
        // the negated progress puts the larger count first. Two incomplete, unfinished collections
        // with a reward and progress 4 and 2 first differ at -4 against -2, so the one with 4
        // leads.
        return std::make_tuple(!waitsToBuild, !complete, !(complete && c.IsZooAttraction()), c.IsFinished || !c.HasReward(),
            -c.GetProgress(false), !c.IsZooAttraction());
    };
    const auto mine = key(*this);
    const auto theirs = key(other);
    return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

int UserCollection::PartsCount() const { return CollectionData ? CollectionData->CountNeed() : 0; }

bool UserCollection::IsZooAttraction() const { return CollectionData && CollectionData->IsZooAttraction(); }

bool UserCollection::HasReward() const { return CollectionData && CollectionData->HasReward(); }
