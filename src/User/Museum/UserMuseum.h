#pragma once
// The player's museum: the collections in the order they became known, from
// "available_colls" and "colls", and the turning in of a complete one.

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <memory>
#include <vector>

class Item;
class UserCollection;

class UserMuseum {
public:
    // Ids of "available_colls" join once; each "colls" entry updates its
    // collection, adding it when missing. Either may be none.
    void Update(const engine::json::Value& colls, const std::vector<int>* available);

    const std::vector<std::shared_ptr<UserCollection>>& UserCollections() const { return _collections; }
    std::shared_ptr<UserCollection> GetUserCollectionByID(int id) const;
    std::shared_ptr<UserCollection> AddCollection(int id);
    // The progress of the item's collection; 0 without one.
    int GetProgressByItem(const Item& item) const;
    std::vector<std::shared_ptr<UserCollection>> GetCollectionsByBookmarkID(int bookmark) const;
    // Sends "collrwrd" with input locked; resolved once the answer is applied.
    engine::Promise<void> GetReward(int collectionId) const;

private:
    std::vector<std::shared_ptr<UserCollection>> _collections;
};
