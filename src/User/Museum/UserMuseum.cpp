/*
 * Keeps one shared record per collection id, in order of first appearance, and requests a
 * collection's reward. AddCollection is the one place that grows the list, and it searches by id
 * first, which keeps ids unique. Records are not removed or replaced, so a pointer handed out
 * earlier sees later updates too.
 */
#include "User/Museum/UserMuseum.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Museum/MuseumCollectionRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Museum/Collection.h"
#include "User/Museum/UserCollection.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::optional<int> CollectionIdOfKey(const std::string& key)
{
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The parser stops at the first character that does not fit, so the end check is what rejects
    // "12a"; an empty key or a number too large for int comes back as an error.
    if (error != std::errc() || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

void UserMuseum::Update(const engine::json::Value& colls, const std::vector<int>* available)
{
    // The available ids go first and so set the order in an empty list: ids 3 and 1 here, then
    // records for 1 and 2, give 3, 1, 2.
    if (available != nullptr) {
        // Every answer repeats the whole list: a listed id is not listed again.
        for (int id : *available) {
            AddCollection(id);
        }
    }
    if (!colls.is_object()) {
        return;
    }
    for (const auto& [key, record] : colls.items()) {
        const std::optional<int> id = CollectionIdOfKey(key);
        if (!id) {
            engine::Log::Write(engine::LogLevel::Warning, "[UserMuseum] Collection id is not a number: " + key);
            continue;
        }
        // The collection joins the list even when its record changes nothing, as one without "end"
        // does.
        AddCollection(*id)->Update(record);
    }
}

std::shared_ptr<UserCollection> UserMuseum::GetUserCollectionByID(int id) const
{
    const auto found = std::find_if(
        _collections.begin(), _collections.end(), [id](const auto& collection) { return collection->ID == id; });
    return found != _collections.end() ? *found : nullptr;
}

std::shared_ptr<UserCollection> UserMuseum::AddCollection(int id)
{
    if (auto known = GetUserCollectionByID(id)) {
        return known;
    }
    // An id the catalogue lacks gets an entry as well, with a null CollectionData that readers
    // have to check.
    return _collections.emplace_back(std::make_shared<UserCollection>(id));
}

int UserMuseum::GetProgressByItem(const Item& item) const
{
    const auto collection = GetUserCollectionByID(item.CollectionId);
    return collection != nullptr ? collection->GetProgress(false) : 0;
}

std::vector<std::shared_ptr<UserCollection>> UserMuseum::GetCollectionsByBookmarkID(int bookmark) const
{
    std::vector<std::shared_ptr<UserCollection>> found;
    std::copy_if(_collections.begin(), _collections.end(), std::back_inserter(found), [bookmark](const auto& collection) {
        // An entry without a catalogue record has no group, so it appears under no bookmark.
        return collection->CollectionData != nullptr && collection->CollectionData->Group == bookmark;
    });
    return found;
}

engine::Promise<void> UserMuseum::GetReward(int collectionId) const
{
    engine::Promise<void> done;
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return done;
    }
    // A failed request is the request manager's: the promise waits for an answer.
    Game::Network->QueryManager->RequestPromise(std::make_shared<MuseumCollectionRewardOperation>(collectionId), true)
        .Done([done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            // Resolved after the update, so whoever waits on the promise finds the new data in
            // place; an answer that is null resolves it too.
            done.Resolve();
        },
        [](const std::exception_ptr&) {});
    return done;
}
