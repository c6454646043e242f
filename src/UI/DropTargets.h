#pragma once
// What reward flights need of the HUD: the layer they fly on and the elements
// they fly to, by the HUD's own field names ("Money1Icon", "SiloAndShed",
// "shopButton", "FPTokenIcon" ...). The HUD registers its counters here when
// it builds its content and may override the hooks for its side views and
// token displays; without them nothing extra shows.

#include "Static/Items/ItemCount.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class DropTargets {
public:
    virtual ~DropTargets() = default;

    // The full-screen layer above the HUD that every flying icon is put on.
    engine::Handle<engine::GameObject> hudTopLayer;
    // The template of a minus-count text (a FloatingItemCountView on its root).
    std::optional<engine::Template> floatingItemCountPrefab;

    void Register(std::string name, engine::GameObject& element);
    // A registered element whose landing point is not its own position.
    void Register(std::string name, engine::GameObject& element, std::function<engine::Vector3()> landing);
    // Null when nothing of that name is registered or it is gone.
    engine::GameObject* Find(std::string_view name) const;
    // The element's world position; the silo and shed button's when it is
    // missing, the zero point when that is missing too.
    engine::Vector3 Position(std::string_view name) const;

    // Shows the pack on the silo, shed or fish side view of its item's type.
    virtual void ShowSideView(const ItemCount& /*pack*/) {}
    // Shows a farmer-pass token display ("FPTokenIcon", "FPDoubleTokenIcon") for that long.
    virtual void ShowTokenDisplay(std::string_view /*name*/, float /*seconds*/) {}

private:
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> _elements;
    std::map<std::string, std::function<engine::Vector3()>, std::less<>> _landings;
};
