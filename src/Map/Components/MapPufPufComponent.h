#pragma once
// Answers a tap on ground still under clouds with a few small smoke puffs
// that drift, turn and fade.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <vector>

class IsoObject;

namespace engine {
class GameObject;
} // namespace engine

class MapPufPufComponent : public MapAbstractComponent {
public:
    static constexpr const char* PUF = "Entities/puf_";
    static constexpr int PuffCount = 3;
    static constexpr float FadeDurationSeconds = 1.5f;

    ~MapPufPufComponent() override;

    void Create() override;
    void Destroy() override;

    void OnWorldPointClick(engine::Vector3 clickPos);
    // Puff number i + 1, at the tapped point once it arrives.
    void CreatePuff(int i, engine::Vector3 clickPos);
    // The map has no clouds, or they have uncovered the cell.
    bool IsOpened(IsoCell pos) const;
    // Some map object among them stands in the open.
    static bool IsAnyObjectOpened(const std::vector<IsoObject*>& objects);
    // The tap went down on a map object the clouds let the player reach.
    bool IsClickOnAvailableMapObject() const;
    // Ends every puff at once.
    void DestroyTweens();

private:
    void Animate(engine::GameObject& puff, engine::Vector3 clickPos);

    engine::Disposable _clicks;
    std::vector<engine::Sequence> _sequences;
    AliveGuard _alive;
};
