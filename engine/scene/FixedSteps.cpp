#include "engine/scene/FixedSteps.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {

double& Carried()
{
    static double carried = 0.0;
    return carried;
}

} // namespace

int FixedSteps::StepsForFrame(float scaledDelta)
{
    const double step = Time::FixedDeltaTime();
    double& carried = Carried();
    carried += std::clamp(static_cast<double>(scaledDelta), 0.0, static_cast<double>(MaxFrameSeconds));
    int steps = 0;
    // The clock's own tolerance: a frame exactly one step long owes one step,
    // not none, whatever its float rounding.
    while (Time::Reached(carried, step)) {
        carried -= step;
        ++steps;
    }
    carried = std::max(carried, 0.0);
    return steps;
}

void FixedSteps::Run(int count)
{
    for (int i = 0; i < count; ++i) {
        SceneManager::FixedUpdate();
    }
}

void FixedSteps::Reset()
{
    Carried() = 0.0;
}

} // namespace engine
