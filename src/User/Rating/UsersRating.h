#pragma once
// The player's ratings. The competitions are not built yet, so no rating prize is pending.

class UsersRating {
public:
    virtual ~UsersRating() = default;

    // Once the game is loaded, shows a pending rating prize.
    virtual void onCheckPrize() {}
};
