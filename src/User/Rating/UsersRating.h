#pragma once
// The player's ratings. The competitions are not built yet, so no rating prize
// is pending and no rating window opens.


class UsersRating {
public:
    virtual ~UsersRating() = default;

    // Once the game is loaded, shows a pending rating prize.
    virtual void onCheckPrize() {}
    // Loads the player ratings and opens the rating window at `page`.
    virtual void getReward(int page);
};
