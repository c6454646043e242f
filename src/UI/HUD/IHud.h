#pragma once
// What the start-up, the reloads and the map switches ask of the HUD component
// (Game.HUD), which implements it. Its spinner, input locker and map loading
// screen are components below it and are found there.

#include <string_view>

class OffersController;

class IHud {
public:
    virtual ~IHud() = default;

    // Sets the HUD up after a full load: clears its hide keys, builds its content.
    virtual void HudInit() = 0;
    // Shows the buttons that fit the current map; nothing without content.
    virtual void UpdateButtonsVisibility() = 0;
    // Adds or removes a hide key; the HUD is visible while it holds none.
    virtual void Hide(std::string_view key) = 0;
    virtual void Show(std::string_view key) = 0;
    virtual void SetContentActive(bool active) = 0;
    // Removes the HUD's listeners, stops floating drops and destroys the content.
    virtual void DestroyContent() = 0;

    // Null without content.
    virtual ::OffersController* OffersController() = 0;
};
