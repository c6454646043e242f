/*
 * Narrows the component's map and object by dynamic cast, so a missing or differently typed one
 * yields null.
 */
#include "User/Map/Components/UserMapObjectStoryComponent.h"

#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

UserMapStory* UserMapObjectStoryComponent::UserMapStory() const { return dynamic_cast<::UserMapStory*>(UserMap()); }

UserMapStoryObject* UserMapObjectStoryComponent::UserMapStoryObject() const
{
    return dynamic_cast<::UserMapStoryObject*>(UserMapObject());
}
