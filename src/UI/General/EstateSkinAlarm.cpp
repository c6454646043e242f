/*
 * Shows the mark while the map's bubble controller has a bubble that can be bought. Enabling
 * subscribes Check to changes of that bubble and also runs it once the map's initialisation
 * succeeds. Without a map or a controller, Check hides the mark.
 */
#include "UI/General/EstateSkinAlarm.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"

#include <exception>

void EstateSkinAlarm::Check()
{
    MapBase* map = Game::Map();
    const auto* controller = map != nullptr ? map->GetMapComponent<BubbleGroupControllerComponent>() : nullptr;
    SetAlarm(controller != nullptr && controller->FirstCanBuyBubble() != nullptr);
}

void EstateSkinAlarm::OnEnable()
{
    _listener.Dispose();
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    if (auto* events = map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>()) {
        _listener = events->estateNewAvailableBubble.Subscribe([this] { Check(); });
    }
    // Initialisation may finish after this component is gone, so the callback holds a handle and
    // tests it instead of capturing this.
    engine::Handle<EstateSkinAlarm> self(this);
    // A failed initialisation is the map loader's to report.
    map->InitPromise.Done(
        [self] {
            if (self) {
                self->Check();
            }
        },
        [](const std::exception_ptr&) {});
}
