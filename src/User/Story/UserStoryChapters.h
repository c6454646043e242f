#pragma once
// The player's story chapters, as far as other features ask: every island of
// every chapter, in chapter order. The story subsystem fills the list; until
// it is built, the player knows no island.

#include "User/Story/UserStoryIsland.h"

#include <memory>
#include <vector>

class Item;

class UserStoryChapters {
public:
    // The first island rewarding the item; none when no island does.
    std::shared_ptr<UserStoryIsland> GetStoryIslandByItem(const Item& item) const;

    std::vector<std::shared_ptr<UserStoryIsland>> AllIslands;
};
