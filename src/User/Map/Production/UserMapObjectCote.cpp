/*
 * Finds the pen entity by a run-time cast on each call and stores nothing.
 */
#include "User/Map/Production/UserMapObjectCote.h"

#include "Static/Entities/EntityCote.h"

std::shared_ptr<EntityCote> UserMapObjectCote::CoteEntity() const { return std::dynamic_pointer_cast<EntityCote>(Entity); }
