#pragma once
// A running story event offer of the player, as the offer's building on the
// home farm sees it. The story offers feature is not built yet: the offer has
// no window to show, so showing it is logged.

#include <string>

class UserStoryOffer {
public:
    virtual ~UserStoryOffer() = default;

    std::string Type;

    // Shows the offer's window, queued behind the open ones when asked.
    virtual void TryToShowWindow(bool queued);
};
