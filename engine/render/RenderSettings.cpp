/*
 * Keeps the record in a function-local static; Apply stores before it notifies, so a Changed
 * handler that reads Current sees the new values.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

const RenderSettings& RenderSettings::Current() { return Stored(); }

void RenderSettings::Apply(const RenderSettings& settings)
{
    if (Stored() == settings) {
        return;
    }
    Stored() = settings;
    Changed.Invoke(Stored());
}

void RenderSettings::Reset() { Stored() = RenderSettings{}; }

RenderSettings& RenderSettings::Stored()
{
    static RenderSettings settings;
    return settings;
}

} // namespace engine
