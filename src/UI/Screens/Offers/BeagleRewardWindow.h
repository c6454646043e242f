#pragma once
// The chest window of the farm's beagle offer.

#include "UI/Screens/Offers/BeagleChestWindow.h"

class WindowsController;

class BeagleRewardWindow : public BeagleChestWindow {
public:
    // Null when the window controller refuses it; the chest then stays closed.
    static BeagleRewardWindow* Of(std::shared_ptr<Chest> chest);
    static BeagleRewardWindow* Of(WindowsController& windows, std::shared_ptr<Chest> chest);
};
