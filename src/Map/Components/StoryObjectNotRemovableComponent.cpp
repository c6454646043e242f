/*
 * Lets a tap through unless the model's energy component reads SPENT; a missing model or component
 * counts as not spent.
 */
#include "Map/Components/StoryObjectNotRemovableComponent.h"

#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStoryObject.h"

bool StoryObjectNotRemovableComponent::OnClick()
{
    const UserMapStoryObject* model = UserMapObject();
    const auto* energy = model != nullptr ? model->GetUserMapComponent<UserMapObjectEnergyComponent>() : nullptr;
    return energy == nullptr || energy->Energy != UserMapObjectEnergyComponent::SPENT;
}
