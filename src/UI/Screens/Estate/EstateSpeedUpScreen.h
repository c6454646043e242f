#pragma once
// The screen that finishes a running estate build, for currency or for an
// advert. Least form: it opens from its template and keeps its two actions;
// its face comes with the estate windows.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <string>

class MapObjectEstateBubbleComponent;

class EstateSpeedUpScreen : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static EstateSpeedUpScreen* Of(
        MapObjectEstateBubbleComponent* bubble, std::function<void()> onClick, std::function<void()> onAdvert);

    std::string ClassName() const override { return "EstateSpeedUpScreen"; }

    MapObjectEstateBubbleComponent* Bubble = nullptr;
    std::function<void()> OnSpeedUp;
    std::function<void()> OnAdvert;
};
