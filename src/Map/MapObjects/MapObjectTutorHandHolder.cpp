/*
 * Puts one tutorial hand over a map object, takes it away on demand or after a time, and moves the
 * camera onto a target. The hand arrives asynchronously, so the loading flag and the handle
 * together refuse a second one from the first request on. The callbacks capture a bare this and
 * are therefore wrapped in the alive guard.
 */
#include "Map/MapObjects/MapObjectTutorHandHolder.h"

#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

void MapObjectTutorHandHolder::CloseTutorHand()
{
    if (engine::GameObject* hand = tutorHand.Get()) {
        engine::Object::Destroy(hand);
    }
    tutorHand = {};
}

void MapObjectTutorHandHolder::CreateTutorHandOver(MapObject& target, std::optional<float> duration)
{
    if (tutorHandLoading || tutorHand.IsAlive()) {
        return;
    }
    tutorHandLoading = true;
    MapObjectFeatures::Instance().CreateHand(target).Done(
        _handAlive.Wrap([this, duration](const engine::Handle<engine::GameObject>& hand) {
            tutorHand = hand;
            tutorHandLoading = false;
            if (duration.has_value()) {
                Utils::Wait(*duration).Then(_handAlive.Wrap([this, hand] {
                    // By now this timer's hand may have been closed and a newer one made; the
                    // comparison keeps the newer one open.
                    if (tutorHand == hand) {
                        CloseTutorHand();
                    }
                }));
            }
        }),
        _handAlive.Wrap([this](const std::exception_ptr&) {
            GameLogger::warning("[MapObjectTutorHandHolder] The tutorial hand could not be created");
            tutorHandLoading = false;
        }));
}

engine::Promise<void> MapObjectTutorHandHolder::FocusOn(MapObject& target)
{
    const MapBase* map = target.Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    return viewPort != nullptr ? viewPort->ZoomAndMoveTo(&target, {}, FOCUS_SECONDS) : engine::Promise<void>::Resolved();
}
