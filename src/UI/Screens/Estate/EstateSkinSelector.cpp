#include "UI/Screens/Estate/EstateSkinSelector.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

EstateSkinSelector* EstateSkinSelector::Of(MapObjectEstateBubbleComponent* bubble, std::shared_ptr<EntityEstateLevel> level)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<EstateSkinSelector>(false, [bubble, &level](EstateSkinSelector& window) {
        window.Bubble = bubble;
        window.Level = std::move(level);
    });
}
