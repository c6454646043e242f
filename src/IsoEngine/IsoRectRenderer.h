#pragma once
// Depth as a topological order of overlapping footprints: an object is drawn
// behind every object whose footprint reaches past its own minimum corner.
// The full order is quadratic in the number of children, so after a change it
// is rebuilt over several frames and applied at once when complete.

#include "IsoEngine/IsoRenderer.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

class IsoRectRenderer : public IsoRenderer {
public:
    // Children placed per frame while the order is rebuilt; -1 pauses after each.
    int ObjectsCountPerformingPerFrame = 300;

    void RenderForce() override;
    void Render(IsoObject& newObject) override;
    void OnRemoveChild(IsoObject& isoObject) override;

    // Whether a rebuild spread over frames is still running.
    bool IsSpreading() const { return _spreadIndex.has_value(); }

protected:
    void Update() override;

private:
    using Dependencies = std::vector<IsoObject*>;

    static bool IsBehind(const IsoObject& front, const IsoObject& back);
    static void AddOnce(Dependencies& set, IsoObject* isoObject);
    void Place(IsoObject& isoObject, bool intoSorted);
    void ClearVisited();
    void StartSpread();
    void ContinueSpread();

    std::unordered_map<const IsoObject*, Dependencies> behindDependency;
    float depth = 0.0f;
    std::size_t visitedCount = 0;
    std::optional<std::size_t> _spreadIndex;
};
