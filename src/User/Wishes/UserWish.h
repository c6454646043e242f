#pragma once
// One request for help that a player posted to friends. Its kind decides what
// it is about (a fruit tree or a train box); the records of the server keep
// its state up to date.

#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"
#include "User/Wishes/UserWishState.h"

#include <memory>

class UserData;
struct ServerUserWish;

class UserWish {
public:
    explicit UserWish(UserWishType type) : Type(type) {}
    virtual ~UserWish() = default;

    UserWishType Type;
    UserWishState State = UserWishState::Removed;
    // The friend who helped, made from the first record that names one and then kept.
    std::shared_ptr<UserData> HelpedUser;

    bool IsRemove() const { return State == UserWishState::Removed; }
    bool IsSended() const { return State == UserWishState::Sended; }
    bool IsHelped() const { return State == UserWishState::Helped; }

    // Applies the record; `owner` is the player who posted the wish.
    virtual void Update(const ServerUserWish& record, UserData& owner);
};
