#pragma once
// One museum collection of the player: the catalogue record of its id,
// whether it was turned in, and how many of its parts the player holds.

#include "engine/json/Value.h"

#include <memory>
#include <string>

class Collection;

class UserCollection {
public:
    // The catalogue record is looked up by id; none for an id the catalogue lacks.
    explicit UserCollection(int id);

    // A "colls" entry: {"end": turned in}; a record that is not an object changes nothing.
    void Update(const engine::json::Value& record);

    // The parts of which the player holds at least one on the main farm.
    int GetProgress(bool real) const;
    bool IsComplete() const;
    bool GetIsComplete(int progress) const;
    bool CanGetReward() const { return IsComplete(); }
    static bool GetCanGetReward(bool complete) { return complete; }
    // "collection_count" localised, then found/total; every part counts as
    // found once the collection is turned in.
    std::string ProgressCountText() const;
    std::string getResultIcon() const;
    void OnGetPrize() const;
    void ResetRenewableFinished() { IsRenewableFinished = false; }

    // The order within a bookmark, negative when this one comes first. A strict
    // weak order: attractions lead among complete collections, complete ones
    // lead the rest, then those still gathered for a reward, then more progress.
    int CompareTo(const UserCollection& other) const;

    int ID = 0;
    std::shared_ptr<Collection> CollectionData;
    bool IsFinished = false;
    bool IsRenewableFinished = false;

private:
    int PartsCount() const;
    bool IsZooAttraction() const;
    bool HasReward() const;
};
