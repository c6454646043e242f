#pragma once
// Tells the player that a story object cannot be dealt with yet; its one
// button reads "show" when there is an earlier quest to show, and closes the
// screen before showing it.

#include "UI/Screens/OfferInfoAbstractWindow.h"

#include <functional>
#include <memory>

class INotAvailableStoryWindow;

class StoryNotAvailableScreen : public OfferInfoAbstractWindow {
public:
    using ShowAction = std::function<void()>;

    // What the map's waiting remove tasks open: this screen, every other window closed.
    static std::shared_ptr<INotAvailableStoryWindow> Opener();

    void Init(ShowAction showAction = nullptr);
};
