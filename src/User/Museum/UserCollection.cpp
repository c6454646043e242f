#include "User/Museum/UserCollection.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Museum/Collection.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>

namespace {

std::shared_ptr<Collection> CatalogueCollection(int id)
{
    if (!Game::Static || !Game::Static->MuseumData || !Game::Static->MuseumData->Collections()) {
        return nullptr;
    }
    return Game::Static->MuseumData->Collections()->Get(id);
}

} // namespace

UserCollection::UserCollection(int id) : ID(id), CollectionData(CatalogueCollection(id)) {}

int UserCollection::GetProgress(bool real) const
{
    if (!CollectionData || !Game::User || !Game::User->Items) {
        return 0;
    }
    const UserItems& items = *Game::User->Items;
    return static_cast<int>(std::count_if(CollectionData->PartsIds.begin(), CollectionData->PartsIds.end(),
        [&items, real](int part) { return items.GetCount(part, real, Areas::FARM) > 0; }));
}

bool UserCollection::IsComplete() const { return CollectionData && GetProgress(false) >= CollectionData->CountNeed(); }

std::string UserCollection::ProgressCountText() const
{
    const int total = CollectionData ? CollectionData->CountNeed() : 0;
    const int found = IsFinished ? total : GetProgress(false);
    return Utils::Localize("collection_count") + std::to_string(found) + "/" + std::to_string(total);
}
