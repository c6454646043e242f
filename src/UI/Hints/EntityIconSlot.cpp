/*
 * Requests an entity's icon asynchronously and keeps at most one, using a build counter to tell a
 * late icon from the current one.
 */
#include "UI/Hints/EntityIconSlot.h"

#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>

void EntityIconSlot::Build(engine::RectTransform& place, const Entity& entity)
{
    Clear();
    const int build = _builds;
    // The slot lives in its hint; the hint's handle tells whether it still does.
    const engine::Handle<engine::RectTransform> where(&place);
    IconPlacer::InstantiateEntityIconInsideRect(place, &entity, 1, 5)
        .Then([this, where, build](const engine::Handle<engine::GameObject>& icon) {
            if (!icon) {
                return;
            }
            // If two builds take numbers 1 and 2, the first icon arrives with 1 against 2 and is
            // destroyed.
            if (!where || build != _builds) {
                engine::Object::Destroy(icon.Get());
                return;
            }
            _icon = icon;
        })
        .Done();
}

void EntityIconSlot::Clear()
{
    // Counting here lets a plain Clear cancel a pending icon too.
    ++_builds;
    if (_icon) {
        engine::Object::Destroy(_icon.Get());
    }
    _icon = {};
}
