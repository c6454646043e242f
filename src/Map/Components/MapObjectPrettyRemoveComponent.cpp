/*
 * Latches the first request, then hands over to the overridable removal step.
 */
#include "Map/Components/MapObjectPrettyRemoveComponent.h"

void MapObjectPrettyRemoveComponent::PrettyRemove()
{
    if (_isRemoving) {
        return;
    }
    _isRemoving = true;
    PrettyRemoveInner();
}
