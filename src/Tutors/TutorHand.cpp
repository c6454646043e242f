/*
 * Creates a tapping hand over a map object or interface element, fades it in and repeats the tap
 * until it is closed. The factories load a template, or draw a plain hand when there is none, and
 * pass the hand on through a promise. The root node stays at the target while a child part does
 * the tapping. When the hand is aimed at an element, that part rests beyond the element's edge,
 * worked out afresh before each tap. Start, PlayTap and Close share the state flags, so closing
 * wins over a start or tap still to come. The tweens are linked to the component's life.
 */
#include "Tutors/TutorHand.h"

#include "GameLogger.h"
#include "Map/MapObject.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/ScaleComponent.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// The hands' looks: a palm and a pointing finger on the moving part; the map's
// hand is drawn in a world-space canvas of its own, over its object.
constexpr const char* HAND_TEMPLATE = "Tutor/TutorBegin/TutorHand";
constexpr const char* HAND_UI_TEMPLATE = "Tutor/TutorBegin/TutorHandUI";

// Without its template a hand still shows what to tap: a palm and a pointing
// finger in the template's skin colour on the part that taps.
void DrawStandInHand(engine::GameObject& rect)
{
    constexpr engine::Color SKIN{0.98f, 0.8f, 0.62f, 1.0f};
    struct Part {
        const char* Name;
        engine::Vector2 Size;
        float Y;
    };
    auto& hand = engine::RectTransform::Ensure(rect);
    // The finger's tip is the part's foot, where it taps.
    hand.SetPivot({0.5f, 0.0f});
    // The height is the finger's reach: it starts 62 below the top and is 90 long, so its tip ends
    // at 152, exactly on the pivot at the foot. The palm covers the top 70 and overlaps the finger
    // by 8.
    hand.SetSizeDelta({90.0f, 152.0f});
    for (const Part& part : {Part{"palm", {70.0f, 70.0f}, 0.0f}, Part{"finger", {26.0f, 90.0f}, -62.0f}}) {
        auto& node = engine::GameObject::Create(part.Name, &rect);
        auto& place = engine::RectTransform::Ensure(node);
        // Anchor and pivot at the top centre make Y count down from the part's upper edge.
        place.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        place.SetPivot({0.5f, 1.0f});
        place.SetSizeDelta(part.Size);
        place.SetAnchoredPosition({0.0f, part.Y});
        auto& picture = node.AddComponent<engine::Image>();
        picture.SetColor(SKIN);
        picture.SetArtColor(SKIN);
        // The hand lies over what it points at, so it must not catch the tap meant for that
        // element.
        picture.SetRaycastTarget(false);
    }
}

// How far a point inside the rectangle goes along the direction before it
// leaves it; none from a point outside.
float DistanceOutOf(engine::Rect box, engine::Vector2 from, engine::Vector2 direction)
{
    // A point exactly on the border counts as inside.
    if (from.x < box.x || from.x > box.XMax() || from.y < box.y || from.y > box.YMax()) {
        return 0.0f;
    }
    // The nearer of the two sides faced wins. In a box 100 wide and 50 high, from its centre along
    // (0.6, 0.8), x allows 50 / 0.6 = 83.3 and y 25 / 0.8 = 31.25, so the result is 31.25. The
    // direction must not be zero, or the starting maximum comes back.
    float out = std::numeric_limits<float>::max();
    if (direction.x != 0) {
        out = std::min(out, ((direction.x > 0 ? box.XMax() : box.x) - from.x) / direction.x);
    }
    if (direction.y != 0) {
        out = std::min(out, ((direction.y > 0 ? box.YMax() : box.y) - from.y) / direction.y);
    }
    return out;
}

// A missing target is logged and reported as a rejected promise, so callers meet it in their
// rejection handler and not as a thrown exception.
engine::Promise<engine::Handle<TutorHand>> MissingHandTarget(const std::string& text)
{
    GameLogger::warning("[TutorHand] " + text);
    return engine::Promise<engine::Handle<TutorHand>>::Rejected(std::make_exception_ptr(std::invalid_argument(text)));
}

} // namespace

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHand(MapObject* mapObject)
{
    if (mapObject == nullptr) {
        return MissingHandTarget("mapObject is null");
    }
    return CreateOnMap(mapObject->GetGameObject());
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHand(MapObject* mapObject, float interval)
{
    auto created = CreateHand(mapObject);
    created.Done(
        [interval](const engine::Handle<TutorHand>& hand) {
            if (TutorHand* made = hand.Get()) {
                made->_interval = interval;
                // There is no test for a positive interval here, unlike in CreateHandUI, where
                // zero leaves the hand open until someone closes it.
                made->CloseAfter(interval);
            }
        },
        [](const std::exception_ptr&) {});
    return created;
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHand(engine::Transform& target)
{
    engine::Promise<engine::Handle<TutorHand>> created = CreateFrom(HAND_TEMPLATE, target, 0.0f);
    created.Done([](const engine::Handle<TutorHand>& hand) {
        if (TutorHand* made = hand.Get()) {
            FloatingCanvas::EnsureDrawn(made->GetGameObject());
        }
    });
    return created;
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateHandUI(engine::Transform* targetTransform, float interval)
{
    if (targetTransform == nullptr) {
        return MissingHandTarget("targetTransform is null");
    }
    auto created = CreateOnUI(*targetTransform, interval);
    if (interval > 0.0f) {
        created.Done([interval](const engine::Handle<TutorHand>& hand) {
            if (TutorHand* made = hand.Get()) {
                made->CloseAfter(interval);
            }
        });
    }
    return created;
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateOn(engine::Transform& target, float interval)
{
    auto& node = engine::GameObject::Create(HAND_NAME, &target.GetGameObject());
    engine::RectTransform::Ensure(node).SetSizeDelta({});
    node.GetTransform().SetLocalPosition({});
    // Needed before ShowAlpha, which writes the alpha to this group and does nothing without one.
    node.AddComponent<engine::CanvasGroup>();
    DrawStandInHand(engine::GameObject::Create(HAND_RECT_NAME, &node));
    auto& hand = node.AddComponent<TutorHand>();
    hand._interval = interval;
    hand.ShowAlpha();
    return engine::Promise<engine::Handle<TutorHand>>::Resolved(engine::Handle<TutorHand>(&hand));
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateOnMap(engine::GameObject& target)
{
    engine::Promise<engine::Handle<TutorHand>> created = CreateFrom(HAND_TEMPLATE, target.GetTransform(), 0.0f);
    created.Done([&target](const engine::Handle<TutorHand>& hand) {
        if (TutorHand* made = hand.Get()) {
            FloatingCanvas::EnsureDrawn(made->GetGameObject());
            // The finger's tip rests a quarter up what the object draws: on a
            // building's ground, not on the sky its walls reach into.
            FloatingCanvas::SetupTransformOnCollider(made->HandRect(), target, HAND_TIP_HEIGHT, 0.0f);
        }
    });
    return created;
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateOnUI(engine::Transform& target, float interval)
{
    engine::Promise<engine::Handle<TutorHand>> created = CreateFrom(HAND_UI_TEMPLATE, target, interval);
    // A target without a RectTransform gives an empty handle, and the hand then stays at the
    // target's origin, where CreateFrom put it. The handle also covers an element destroyed before
    // the callback runs.
    created.Done([aim = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&target))](
                     const engine::Handle<TutorHand>& hand) {
        if (TutorHand* made = hand.Get(); made != nullptr && aim) {
            made->AimAt(*aim.Get());
        }
    });
    return created;
}

engine::Promise<engine::Handle<TutorHand>> TutorHand::CreateFrom(const char* path, engine::Transform& target, float interval)
{
    const std::optional<engine::Template> look = WindowTemplates::Load(path);
    // Without a template the drawn hand stands in, so this promise resolves either way.
    if (!look) {
        return CreateOn(target, interval);
    }
    auto& node = look->Instantiate(&target.GetGameObject());
    node.SetName(HAND_NAME);
    node.GetTransform().SetLocalPosition({});
    // A template lacking the moving part gets an empty one, so that tapping moves a child and
    // leaves the root in place.
    if (node.Find(HAND_RECT_NAME) == nullptr) {
        engine::GameObject::Create(HAND_RECT_NAME, &node);
    }
    auto& hand = node.AddComponent<TutorHand>();
    hand._interval = interval;
    hand.ShowAlpha();
    return engine::Promise<engine::Handle<TutorHand>>::Resolved(engine::Handle<TutorHand>(&hand));
}

engine::Transform& TutorHand::HandRect() const
{
    engine::GameObject* rect = GetGameObject().Find(HAND_RECT_NAME);
    return rect != nullptr ? rect->GetTransform() : GetTransform();
}

void TutorHand::SetName(const std::string& name) { GetGameObject().SetName(name); }

std::string TutorHand::GetName() const { return GetGameObject().Name(); }

void TutorHand::SetOffset(float x, float y)
{
    const engine::Vector3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x + x, position.y + y, position.z});
    // The place on the element is recorded again, or RestAtAimsEdge would take this offset for a
    // move and drop the tip back onto the hand's origin.
    if (_aim) {
        _aimPlace = PlaceOnAim();
    }
}

// The hand is moved first, since PlaceOnAim measures from its current position. The part's height
// is kept in _ownRest before any edge placement changes it, so it can be restored later.
void TutorHand::AimAt(engine::Transform& element)
{
    GetTransform().SetPosition(element.Position());
    _aim = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&element));
    _aimPlace = PlaceOnAim();
    _ownRest = HandRect().LocalPosition().y;
}

void TutorHand::CanScale(bool state)
{
    if (auto* scale = GetGameObject().GetComponent<ScaleComponent>()) {
        scale->SetEnabled(state);
    }
}

void TutorHand::SetMaskable(bool value)
{
    // The picture may still be coming in this frame.
    engine::Waits::NextFrame().Then([hand = engine::Handle<TutorHand>(this), value] {
        if (hand) {
            for (engine::Graphic* picture : hand->GetComponentsInChildren<engine::Graphic>(true)) {
                picture->SetMaskable(value);
            }
        }
    }).Done();
}

// A repeated call during the fade starts it again from the current alpha, and one after it has
// ended does nothing. _closing is for a hand closed before its Start, which would otherwise fade
// it back in, and _active stops the next tap.
void TutorHand::Close()
{
    if (_gone) {
        return;
    }
    _active = false;
    _closing = true;
    _anim.Kill();
    _fade.Kill();
    _fade = FadeTo(0.0f, CLOSE_TIME).OnComplete([this] {
        _gone = true;
        engine::Object::Destroy(&GetGameObject());
    });
}

void TutorHand::CloseAfter(float seconds)
{
    // The last call counts: 3 seconds followed by 5 closes the hand 5 seconds after the second
    // call.
    _autoClose.Kill();
    _autoClose = engine::Sequence::Create().AppendInterval(seconds).AppendCallback([this] { Close(); });
    _autoClose.SetLink(LifeToken());
}

engine::Vector3 TutorHand::PlaceOnAim() const
{
    const engine::RectTransform* aim = _aim.Get();
    return aim != nullptr ? aim->InverseTransformPoint(GetTransform().Position()) : engine::Vector3{};
}

void TutorHand::RestAtAimsEdge()
{
    const engine::RectTransform* aim = _aim.Get();
    if (aim == nullptr) {
        return;
    }
    const engine::Vector3 origin = PlaceOnAim();
    engine::Transform& rect = HandRect();
    const engine::Vector3 rest = rect.LocalPosition();
    // The distance is measured in the element's space, so an element that carries the hand along
    // does not count as a move, while a hand moved across it by more than the slack does.
    if (engine::Vector3::Distance(origin, _aimPlace) > AIM_PLACE_SLACK) {
        // Moved after it rested at the edge: the tip goes back onto the hand's origin.
        rect.SetLocalPosition({rest.x, _ownRest, rest.z});
        return;
    }
    // The hand comes from along its own up axis, as the element sees it.
    const engine::Vector3 up = aim->InverseTransformPoint(GetTransform().TransformPoint({0, 1, 0})) - origin;
    // The length of one hand unit as the element sees it. It is zero when the up axis collapses in
    // the element's plane, and the divisions below would then fail.
    const float unit = engine::Vector2{up.x, up.y}.Magnitude();
    if (unit <= 0) {
        return;
    }
    const float out = DistanceOutOf(aim->LocalRect(), {origin.x, origin.y}, {up.x / unit, up.y / unit});
    // The edge distance is turned back into the hand's units: 25 to the edge with a unit of 2
    // gives 12.5. TAP_DEPTH is added because a tap goes down by that much, so at its lowest the
    // tip is still EDGE_GAP from the edge. An origin outside the element gives 0, leaving only the
    // gap and the depth.
    rect.SetLocalPosition({rest.x, out / unit + EDGE_GAP + TAP_DEPTH, rest.z});
}

// Counts the hands that exist, including those fading out; OnDestroy takes each one off again.
void TutorHand::Awake() { ++_openedHands; }

void TutorHand::Start()
{
    if (_closing) {
        return;
    }
    RestAtAimsEdge();
    _active = true;
    // Tapping begins only once the hand is fully shown.
    _fade = FadeTo(1.0f, SHOW_TIME).OnComplete([this] { PlayTap(); });
}

void TutorHand::PlayTap()
{
    if (!_active) {
        return;
    }
    _anim.Kill();
    // The element may have been laid out, or turned, since the last tap.
    RestAtAimsEdge();
    engine::Transform& rect = HandRect();
    // Read after the edge placement, as the values this round returns to. Since the round ends on
    // them, repeated taps do not drift or grow.
    const engine::Vector3 scale = rect.LocalScale();
    const engine::Vector3 position = rect.LocalPosition();
    auto move = [&rect](engine::Vector3 to) {
        return engine::Tween::To([&rect] { return rect.LocalPosition(); }, [&rect](engine::Vector3 v) { rect.SetLocalPosition(v); },
            to, TAP_MOVE_TIME);
    };
    auto resize = [&rect](engine::Vector3 to, float time) {
        return engine::Tween::To([&rect] { return rect.LocalScale(); }, [&rect](engine::Vector3 v) { rect.SetLocalScale(v); }, to, time);
    };
    // From a scale of (1, 1) the part goes down, squashes to (1.2, 0.9), springs back and rises,
    // and the callback then begins the next round.
    _anim = engine::Sequence::Create()
                .Append(move({position.x, position.y - TAP_DEPTH, position.z}))
                .Append(resize({scale.x + 0.2f, scale.y - 0.1f, scale.z}, TAP_SQUEEZE_TIME))
                .Append(resize(scale, TAP_RELEASE_TIME))
                .Append(move(position))
                .AppendCallback([this] { PlayTap(); });
    _anim.SetLink(LifeToken());
}

engine::Tween TutorHand::FadeTo(float alpha, float duration)
{
    auto fade = engine::Tween::To(
        [this] { return _alpha; },
        [this](float value) {
            _alpha = value;
            ShowAlpha();
        },
        alpha, duration);
    fade.SetLink(LifeToken());
    return fade;
}

void TutorHand::ShowAlpha()
{
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(_alpha);
    }
}

// Also reached when the target is destroyed, since the hand is its child, so the tweens are
// stopped here and not only in Close.
void TutorHand::OnDestroy()
{
    _anim.Kill();
    _fade.Kill();
    _autoClose.Kill();
    --_openedHands;
}
