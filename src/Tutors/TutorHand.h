#pragma once
// A pointing hand over a map object or an interface element: it fades in,
// taps at its target in an endless loop and fades out over CLOSE_TIME when
// closed, then goes; a fading hand still counts as open. A map-object hand
// made with an interval closes itself after it (0: as soon as it exists); an
// interface hand with an interval above 0 does the same.

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObject;

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

class TutorHand : public engine::Component {
public:
    static constexpr float CLOSE_TIME = 0.15f;
    static constexpr float SHOW_TIME = 0.15f;
    // One tap: down, squeeze, release, back.
    static constexpr float TAP_MOVE_TIME = 0.25f;
    static constexpr float TAP_SQUEEZE_TIME = 0.125f;
    static constexpr float TAP_RELEASE_TIME = 0.075f;
    static constexpr float TAP_DEPTH = 100.0f;
    // Room an interface hand's fingertip leaves before its element's edge at
    // the bottom of a tap, so the hand never lies over the element's words.
    static constexpr float EDGE_GAP = 4.0f;
    // A hand whose origin moved this far from where the hand put it was placed by its caller.
    static constexpr float AIM_PLACE_SLACK = 1.0f;
    // Where a map object's hand points, as a share of the object's drawn height.
    static constexpr float HAND_TIP_HEIGHT = 0.25f;
    static constexpr const char* HAND_NAME = "TutorHand";
    static constexpr const char* HAND_RECT_NAME = "hand";

    // Hands that still exist, fading ones included.
    static int CurrentOppenedHands() { return _openedHands; }

    // Rejected when the target is missing; this hand stays until closed.
    static engine::Promise<engine::Handle<TutorHand>> CreateHand(MapObject* mapObject);
    // The same hand, closing itself `interval` seconds after it exists.
    static engine::Promise<engine::Handle<TutorHand>> CreateHand(MapObject* mapObject, float interval);
    // A map hand on a place of the map rather than on one object (set its
    // position once it exists); it stays until closed.
    static engine::Promise<engine::Handle<TutorHand>> CreateHand(engine::Transform& target);
    // Above 0, `interval` closes the hand after that many seconds; else it stays until closed.
    static engine::Promise<engine::Handle<TutorHand>> CreateHandUI(engine::Transform* targetTransform, float interval);

    float Interval() const { return _interval; }
    // 0 when made, 1 once shown, falling to 0 while it closes.
    float Alpha() const { return _alpha; }
    bool IsClosing() const { return _closing; }
    // The tap loop runs.
    bool IsActive() const { return _active; }
    // The moving part that taps.
    engine::Transform& HandRect() const;
    void SetName(const std::string& name);
    std::string GetName() const;
    // Moves the hand by that much from its target.
    void SetOffset(float x, float y);
    // A hand made under another element, so as to be drawn over it, points
    // at this interface element instead: it moves onto it and rests at its
    // edge as a hand made on the element does.
    void AimAt(engine::Transform& element);
    // Switches the hand's ScaleComponent, when it has one.
    void CanScale(bool state);
    // On the next frame, if the hand still exists: whether interface masks clip its picture.
    void SetMaskable(bool value);
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Promise<engine::Handle<TutorHand>> CreateOn(engine::Transform& target, float interval);
    // Over a map object, outside every interface canvas: the hand brings its own.
    static engine::Promise<engine::Handle<TutorHand>> CreateOnMap(engine::GameObject& target);
    static engine::Promise<engine::Handle<TutorHand>> CreateOnUI(engine::Transform& target, float interval);
    // From a template whose picture fades with the hand; a drawn stand-in without it.
    static engine::Promise<engine::Handle<TutorHand>> CreateFrom(const char* path, engine::Transform& target, float interval);
    void CloseAfter(float seconds);
    // Where the hand hangs now, in its element's frame.
    engine::Vector3 PlaceOnAim() const;
    // An interface hand left where it was made (or shifted by SetOffset)
    // rests so that its tap ends at the element's edge on the hand's side,
    // whichever way it is turned; one a caller moved taps where it was put.
    void RestAtAimsEdge();
    void PlayTap();
    engine::Tween FadeTo(float alpha, float duration);
    // The picture's opacity follows the hand's alpha.
    void ShowAlpha();

    static inline int _openedHands = 0;
    float _interval = 0.0f;
    float _alpha = 0.0f;
    bool _closing = false;
    bool _active = false;
    // Its object is on the way out.
    bool _gone = false;
    engine::Sequence _anim;
    engine::Tween _fade;
    engine::Sequence _autoClose;
    // The interface element the hand points at, and where the hand itself put its origin.
    engine::Handle<engine::RectTransform> _aim;
    engine::Vector3 _aimPlace;
    // The picture's height on the hand before it first rested at the edge.
    float _ownRest = 0.0f;
};
