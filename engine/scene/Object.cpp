/*
 * Gives each object its id and life token at construction, and passes the destroy calls, which
 * ignore null, to the target's own ScheduleDestroy or DestroyNow.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

int NextInstanceId()
{
    static int lastId = 0;
    // Incremented before it is returned, so the first object gets 1.
    return ++lastId;
}

} // namespace

Object::Object() : _lifeToken(std::make_shared<const int>(0)), _instanceId(NextInstanceId()) {}

Object::~Object() = default;

void Object::Destroy(GameObject* target)
{
    if (target != nullptr) {
        target->ScheduleDestroy();
    }
}

void Object::Destroy(Component* target)
{
    if (target != nullptr) {
        target->ScheduleDestroy();
    }
}

void Object::DestroyImmediate(GameObject* target)
{
    if (target != nullptr) {
        target->DestroyNow();
    }
}

void Object::DestroyImmediate(Component* target)
{
    if (target != nullptr) {
        target->DestroyNow();
    }
}

} // namespace engine
