#pragma once
// Base of the components of story-island objects: their map and object as the
// story kinds, none when of another kind.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

class UserMapStory;
class UserMapStoryObject;

class UserMapObjectStoryComponent : public UserMapObjectAbstractComponent {
public:
    ::UserMapStory* UserMapStory() const;
    ::UserMapStoryObject* UserMapStoryObject() const;
};
