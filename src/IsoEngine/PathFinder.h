#pragma once
// Routes on the cell grid: a greedy best-first search toward the goal by
// Manhattan distance (each cell queued once, by the first cell reaching it;
// the first route found, not the shortest), the default step test, and
// breadth-first waves over the cells a caller allows.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class IsoObject;

namespace engine {
class RoutineRunner;
}

class PathFinder {
public:
    using Path = std::vector<IsoCell>;
    // Each reached cell and the cell it was reached from; start cells map to themselves.
    using Wave = std::unordered_map<IsoCell, IsoCell>;
    using StepTest = std::function<bool(const IsoObject& isoObject, IsoCell fromPoint, IsoCell toPoint, bool diagonal)>;
    // Whether the wave may enter a cell in the given layer (0 next to the starts).
    using WaveTest = std::function<bool(IsoCell cell, int layer)>;

    // The order the search tries neighbours in; the last four are diagonal.
    static constexpr std::array<IsoCell, 8> PRIORITIES{
        {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    PathFinder() = delete;

    static double Heuristic(IsoCell a, IsoCell b);
    static std::optional<Path> GetPath(IsoCell fromPoint, IsoCell toPoint, const IsoObject& isoObject,
        bool diagonal = false, const StepTest& canMoveFunction = {});
    static std::optional<Path> GetPathAStar(IsoCell fromPoint, IsoCell toPoint, const IsoObject& isoObject,
        bool diagonal = false, const StepTest& canMoveFunction = {});
    static bool CanMove(const IsoObject& isoObject, IsoCell fromPoint, IsoCell toPoint, bool diagonal);

    static Wave getWave(IsoCell target, const WaveTest& canAddFunc, bool diagonal = false);
    static Wave getWaveFromTargets(
        const std::vector<IsoCell>& targets, const WaveTest& canAddFunc, bool diagonal = false, bool checkTargetPoints = false);
    // The same wave spread over frames as a routine of source: each slice
    // stops once a frame at targetFPS has passed.
    static engine::Promise<Wave> GetWaveFromTargetsAsync(std::vector<IsoCell> targets, WaveTest canAddFunc, int targetFPS,
        engine::RoutineRunner& source, bool diagonal = false, bool checkTargetPoints = false);
    // The route from the wave's origin (listed twice) to toPos.
    static Path getPathFromWave(const Wave& wave, IsoCell toPos);
};
