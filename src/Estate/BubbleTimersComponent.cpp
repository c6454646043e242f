#include "Estate/BubbleTimersComponent.h"

#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "engine/core/FrameStreams.h"

void BubbleTimersComponent::Create()
{
    MapAbstractComponent::Create();
    _timer = engine::FrameStreams::Interval(PERIOD, [this] { OnTimer(); });
}

void BubbleTimersComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    _timer.Dispose();
}

void BubbleTimersComponent::OnTimer() const
{
    for (MapObjectEstateBubbleComponent* bubble : Map->GetComponentsInChildren<MapObjectEstateBubbleComponent>()) {
        bubble->UpdateTimeLeft();
    }
}
