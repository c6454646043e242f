#pragma once
// The chest window of a story island's beagle.

#include "UI/Screens/Offers/BeagleChestWindow.h"

class WindowsController;

class BeagleIslandRewardWindow : public BeagleChestWindow {
public:
    // Null when the window controller refuses it; the chest then stays closed.
    static BeagleIslandRewardWindow* Of(std::shared_ptr<Chest> chest);
    static BeagleIslandRewardWindow* Of(WindowsController& windows, std::shared_ptr<Chest> chest);
};
