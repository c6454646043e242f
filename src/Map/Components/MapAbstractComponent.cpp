/*
 * Derives a component's priority from its runtime class name, so renaming a class also changes the
 * key looked up in MapComponentsPriory.
 */
#include "Map/Components/MapAbstractComponent.h"

#include "Map/Components/MapComponentsPriory.h"
#include "Map/MapBase.h"
#include "Utils/TypeName.h"

std::string MapAbstractComponent::ComponentName() const { return ShortTypeName(typeid(*this)); }

int MapAbstractComponent::Priory() const { return MapComponentsPriory::Of(ComponentName()); }

::UserMap& MapAbstractComponent::UserMap() const { return Map->UserMap(); }
