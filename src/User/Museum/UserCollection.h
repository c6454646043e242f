#pragma once
// One museum collection of the player: the catalogue record of its id,
// whether it was turned in, and how many of its parts the player holds.

#include <memory>
#include <string>

class Collection;

class UserCollection {
public:
    // The catalogue record is looked up by id; none for an id the catalogue lacks.
    explicit UserCollection(int id);

    // The parts of which the player holds at least one on the main farm.
    int GetProgress(bool real) const;
    bool IsComplete() const;
    // "collection_count" localised, then found/total; every part counts as
    // found once the collection is turned in.
    std::string ProgressCountText() const;

    int ID = 0;
    std::shared_ptr<Collection> CollectionData;
    bool IsFinished = false;
    bool IsRenewableFinished = false;
};
