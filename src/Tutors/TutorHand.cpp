#include "Tutors/TutorHand.h"

#include "GameLogger.h"
#include "Map/MapObject.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace {

engine::Promise<engine::Handle<TutorHand>> MissingTarget(const char* what)
{
    GameLogger::warning(std::string("[TutorHand] No ") + what + " to point at");
    return engine::Promise<engine::Handle<TutorHand>>::Rejected(
        std::make_exception_ptr(std::invalid_argument(std::string("TutorHand: no ") + what)));
}

} // namespace

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHand(MapObject* mapObject, float interval)
{
    if (mapObject == nullptr) {
        return MissingTarget("map object");
    }
    return CreateOn(mapObject->GetTransform(), interval);
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHandUI(engine::Transform* targetTransform, float interval)
{
    if (targetTransform == nullptr) {
        return MissingTarget("interface element");
    }
    return CreateOn(*targetTransform, interval);
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateOn(engine::Transform& target, float interval)
{
    auto& node = engine::GameObject::Create(HAND_NAME, &target.GetGameObject());
    node.GetTransform().SetLocalPosition({});
    auto& hand = node.AddComponent<TutorHand>();
    hand._interval = interval;
    return engine::Promise<engine::Handle<TutorHand>>::Resolved(engine::Handle<TutorHand>(&hand));
}

void TutorHand::SetName(const std::string& name) { GetGameObject().SetName(name); }

void TutorHand::SetOffset(float x, float y)
{
    const engine::Vector3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x + x, position.y + y, position.z});
}

void TutorHand::Close() { _closing = true; }

void TutorHand::Awake() { ++_openedHands; }

void TutorHand::Update()
{
    if (!_closing) {
        return;
    }
    _alpha = std::max(0.0f, _alpha - engine::Time::DeltaTime() / CLOSE_TIME);
    if (_alpha <= 0.0f) {
        // Once: the object goes at the end of the frame.
        _closing = false;
        engine::Object::Destroy(&GetGameObject());
    }
}

void TutorHand::OnDestroy() { --_openedHands; }
