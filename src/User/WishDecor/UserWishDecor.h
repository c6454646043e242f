#pragma once
// The player-side state of one wish decor of the home farm (the wish tree, the
// running wheel): its state, its gift boxes and the chosen one. The timer, the
// choice of boxes and the restart belong to the wishes feature, which is not
// built yet; this form holds what the decor's map object reads.

#include <optional>
#include <string>
#include <vector>

class UserWishDecor {
public:
    enum class WishDecorState { Normal = 0, CanGetGift = 1, CanChooseGift = 2, NeedRestart = 3, End = 4 };

    struct Box {
        int Id = 0;
        // The item the box gives, when it names one.
        std::optional<int> Items;
    };

    virtual ~UserWishDecor() = default;

    int AreaId = 0;
    int ObjectId = 0;
    WishDecorState State = WishDecorState::Normal;
    std::vector<Box> Boxes;
    // The id of the chosen box.
    std::optional<int> Selected;

    // "{area}:{object}", the decor's text form.
    std::string ToString() const { return std::to_string(AreaId) + ":" + std::to_string(ObjectId); }
    // The decor's window (the wish tree's, or the running wheel's); logged until those windows exist.
    virtual void ShowWindow() const;
};
