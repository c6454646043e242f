#include "UI/Screens/Estate/EstateSpeedUpScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

EstateSpeedUpScreen* EstateSpeedUpScreen::Of(
    MapObjectEstateBubbleComponent* bubble, std::function<void()> onClick, std::function<void()> onAdvert)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<EstateSpeedUpScreen>(false, [bubble, &onClick, &onAdvert](EstateSpeedUpScreen& window) {
        window.Bubble = bubble;
        window.OnSpeedUp = std::move(onClick);
        window.OnAdvert = std::move(onAdvert);
    });
}
