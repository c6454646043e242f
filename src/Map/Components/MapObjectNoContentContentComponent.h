#pragma once
// In the editor, marks an object that has no art with a tappable arrow.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

class MapObjectNoContentContentComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* ARROW = "Entities/here_arrow";

    engine::GameObject* Arrow() const { return _arrow.Get(); }

    // Loads the arrow and places it on the object when it arrives.
    void Create() override;
    void Destroy() override;

private:
    void OnArrowArrived(engine::GameObject& arrow);

    engine::Handle<engine::GameObject> _arrow;
    // The arrow may arrive after the component has gone.
    AliveGuard _alive;
};
