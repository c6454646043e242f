/*
 * Times the train's steps from the cell each step ends in, so the speed follows the distance left
 * to, or gained from, the station.
 */
#include "Map/MapObjects/TrainMovableLogic.h"

#include "IsoEngine/IsoObject.h"
#include "Map/MapObjects/MapObjectTrain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float STEP_SECONDS_PER_CELL = 16.0f;

} // namespace

float TrainMovableLogic::StepSpeed(IsoCell toPoint) const
{
    const int station = MapObjectTrain::STATION_POINT.x;
    const float slowest = Speed / 10.0f;
    // With Speed 10 the station cell gives 0.5, a cell halfway between FROM_POINT and the station
    // gives 5, and a cell at a twentieth of the way is lifted from 0.5 to 1.
    if (toPoint == MapObjectTrain::STATION_POINT) {
        return Speed / 20.0f;
    }
    if (toPoint.x > station) {
        const float share = static_cast<float>(toPoint.x - station) / static_cast<float>(MapObjectTrain::FROM_POINT.x - station);
        return std::max(Speed * share, slowest);
    }
    const float share = static_cast<float>(station - toPoint.x) / static_cast<float>(station - MapObjectTrain::TO_POINT.x);
    return std::max(Speed * share, slowest);
}

float TrainMovableLogic::GetTimeToMove(IsoCell toPoint, std::optional<IsoCell> fromPoint) const
{
    const IsoObject* isoObject = GetIsoObject();
    IsoCell from = fromPoint.value_or(IsoCell{});
    // A default cell counts as no start given.
    if (from == IsoCell{} && isoObject != nullptr) {
        from = isoObject->Position();
    }
    const float speed = StepSpeed(toPoint);
    // Keeps the division below away from zero; the negated test catches NaN as well.
    if (!(speed > 0.0f)) {
        return 0.0f;
    }
    const float dx = static_cast<float>(toPoint.x - from.x);
    const float dy = static_cast<float>(toPoint.y - from.y);
    return std::sqrt(dx * dx + dy * dy) / speed * STEP_SECONDS_PER_CELL;
}

engine::Ease TrainMovableLogic::GetTweenEase(IsoCell toPoint) const
{
    return toPoint == MapObjectTrain::STATION_POINT ? engine::Ease::OutQuad : IsoMovableLogic::GetTweenEase(toPoint);
}
