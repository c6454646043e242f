#pragma once
// The steps an alarm bubble takes whoever holds it (a building kind or a
// component): placing the bubble that came, showing or hiding it, settling the
// spawn that brought it, and closing it for a new spawn.

#include "Map/MapObjectPanels.h"
#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <optional>
#include <utility>

class MapObjectAlarmIcon {
public:
    using Spawn = std::optional<engine::Promise<void>>;

    // Holds a bubble that came, offset by x and y, its button tapping `onTap`; false for none.
    static bool Take(MapObjectPanels::Panel& held, engine::Disposable& tapSub, const MapObjectPanels::Panel& bubble,
        engine::Vector2 offset, std::function<void()> onTap)
    {
        if (!bubble.IsAlive()) {
            return false;
        }
        held = bubble;
        engine::Transform& transform = bubble->GetTransform();
        const engine::Vector3 position = transform.Position();
        transform.SetPosition({position.x + offset.x, position.y + offset.y, position.z});
        if (BasicButton* button = bubble->GetComponentInChildren<BasicButton>(true)) {
            tapSub = button->onClick().Subscribe([onTap = std::move(onTap)](const engine::Unit&) { onTap(); });
        }
        return true;
    }

    // Resolves the spawn and forgets it when it is still the one held, so a
    // bubble that did not come leaves room for the next try. False for a spawn
    // that a respawn rejected meanwhile: its bubble is not wanted.
    static bool Settle(Spawn& held, engine::Promise<void> spawn)
    {
        if (spawn.IsRejected()) {
            return false;
        }
        if (spawn.IsPending()) {
            spawn.Resolve();
        }
        if (held.has_value() && held->Id() == spawn.Id()) {
            held.reset();
        }
        return true;
    }

    static void SetShown(const MapObjectPanels::Panel& held, bool shown)
    {
        engine::GameObject* bubble = held.Get();
        if (bubble != nullptr && bubble->ActiveSelf() != shown) {
            bubble->SetActive(shown);
        }
    }

    // Destroys the bubble held, if any, and ends its tap.
    static void Drop(MapObjectPanels::Panel& held, engine::Disposable& tapSub)
    {
        if (engine::GameObject* bubble = held.Get()) {
            engine::Object::Destroy(bubble);
        }
        held = {};
        tapSub.Dispose();
    }

    // Destroys the bubble, ends its tap and rejects a pending spawn once.
    static void Close(MapObjectPanels::Panel& held, engine::Disposable& tapSub, Spawn& spawn)
    {
        Drop(held, tapSub);
        if (spawn.has_value() && spawn->IsPending()) {
            spawn->Reject();
        }
        spawn.reset();
    }
};
