/*
 * Builds a finger from a window template and loops a drag of the item's picture towards a
 * destination. The factory finds the moving part and its two pictures, places the finger, copies
 * the item's look and only then starts the drag, because starting it records the current colours
 * and positions as the ones each round returns to. A round is one sequence whose last callback
 * starts the next, until closing or destruction kills it.
 */
#include "Tutors/TutorFinger.h"

#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {

// The finger's look: the item's picture with a fingertip pressing on it.
constexpr const char* FINGER_TEMPLATE = "Tutor/TutorBegin/TutorFinger";

engine::Handle<engine::Image> PictureNamed(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = root.Find(name);
    return engine::Handle<engine::Image>(node != nullptr ? node->GetComponent<engine::Image>() : nullptr);
}

// The picture is held through a handle, so a picture destroyed during the fade reads as alpha 0
// and is no longer written to. The colour is read again at each step and only its alpha replaced,
// which keeps a tint set meanwhile.
engine::Tween FadeOutPicture(engine::Image& picture, float duration, bool expo)
{
    engine::Handle<engine::Image> held(&picture);
    auto fade = engine::Tween::To([held] { return held ? held->GetColor().a : 0.0f; },
        [held](float alpha) {
            if (engine::Image* image = held.Get()) {
                engine::Color color = image->GetColor();
                color.a = alpha;
                image->SetColor(color);
            }
        },
        0.0f, duration);
    if (expo) {
        fade.SetEase(engine::Ease::InExpo);
    }
    return fade;
}

} // namespace

engine::Promise<engine::Handle<TutorFinger>> TutorFinger::CreateTutorFinger(engine::GameObject& parent,
    engine::Vector3 destination, const engine::Image* itemImage, engine::Vector3 sourcePosition, bool needExpoEase)
{
    _needExpoEase = needExpoEase;
    const std::optional<engine::Template> look = WindowTemplates::Load(FINGER_TEMPLATE);
    if (!look) {
        return engine::Promise<engine::Handle<TutorFinger>>();
    }
    auto& node = look->Instantiate(&parent);
    node.SetName(FINGER_NAME);
    engine::GameObject* movable = node.Find(MOVABLE_NAME);
    if (movable == nullptr) {
        GameLogger::error("TutorFinger CreateTutorFinger tutorFinger is null");
        return engine::Promise<engine::Handle<TutorFinger>>();
    }
    auto& finger = node.AddComponent<TutorFinger>();
    finger.movableRectTransform = &movable->GetTransform();
    finger.itemIcon = PictureNamed(*movable, "itemIcon");
    finger.fingerIcon = PictureNamed(*movable, "fingerIcon");
    // Must come before SetPlaySwipeAnim, which takes the start of the drag from where the moving
    // part stands at that moment.
    if (sourcePosition != engine::Vector3{}) {
        node.GetTransform().SetPosition(sourcePosition);
    }
    // Also before SetPlaySwipeAnim, which stores the item's colour as the one restored at each
    // round.
    finger.TakeLookOf(itemImage);
    finger.SetPlaySwipeAnim(destination, itemImage != nullptr ? itemImage->GetSprite() : std::nullopt);
    return engine::Promise<engine::Handle<TutorFinger>>::Resolved(engine::Handle<TutorFinger>(&finger));
}

void TutorFinger::TakeLookOf(const engine::Image* itemImage)
{
    engine::Image* item = itemIcon.Get();
    if (item != nullptr && itemImage != nullptr && !itemImage->GetSprite()) {
        // An item drawn without a picture is dragged as the colour it is drawn in.
        item->SetColor(itemImage->GetColor());
    }
}

void TutorFinger::SetPlaySwipeAnim(engine::Vector3 destination, std::optional<engine::Sprite> itemSprite)
{
    _destination = destination;
    if (engine::Image* item = itemIcon.Get()) {
        item->SetSprite(std::move(itemSprite));
        _defaultColor = item->GetColor();
    }
    // Taken only while no drag is running: in a running one the finger may be half faded, and that
    // alpha would become its full look.
    if (engine::Image* fingerPicture = fingerIcon.Get(); fingerPicture != nullptr && !_active) {
        _fingerColor = fingerPicture->GetColor();
    }
    _defaultPosition = movableRectTransform != nullptr ? movableRectTransform->Position() : GetTransform().Position();
    // Kept on the finger's own place too: a panel that moves or grows with the
    // camera takes its finger and the drag's end along.
    _localStart = movableRectTransform != nullptr ? movableRectTransform->LocalPosition() : engine::Vector3{};
    // A parent collapsed to zero scale on x or y cannot be inverted, so the local end is left
    // empty and MoveFromStart works with world points instead.
    const engine::Vector3 scale = GetTransform().LossyScale();
    _localDestination = scale.x != 0.0f && scale.y != 0.0f ? std::optional(GetTransform().InverseTransformPoint(destination)) : std::nullopt;
    _active = true;
    PlayLoop();
}

void TutorFinger::PlayLoop()
{
    if (!_active || movableRectTransform == nullptr) {
        return;
    }
    // The round before left both pictures at alpha 0, so their colours come back before the new
    // fade.
    if (engine::Image* item = itemIcon.Get()) {
        item->SetColor(_defaultColor);
    }
    if (engine::Image* fingerPicture = fingerIcon.Get()) {
        fingerPicture->SetColor(_fingerColor);
    }
    _anim.Kill();
    _anim = engine::Sequence::Create().Append(MoveFromStart(*movableRectTransform));
    // Join runs the fades alongside the move, so a round takes 1 s of moving and fading plus 1 s
    // of pause, 2 s in all.
    for (engine::Image* picture : {itemIcon.Get(), fingerIcon.Get()}) {
        if (picture != nullptr) {
            _anim.Join(FadeOutPicture(*picture, MOVE_TIME, _needExpoEase));
        }
    }
    _anim.AppendInterval(PAUSE_TIME).AppendCallback([this] { PlayLoop(); });
    // The callback captures this, so the sequence is tied to the component's life.
    _anim.SetLink(LifeToken());
}

engine::Tween TutorFinger::MoveFromStart(engine::Transform& movable) const
{
    // The local end is in the finger's space and LocalPosition in that of the moving part's
    // parent, so the two agree when the moving part is a direct child of the finger.
    if (_localDestination) {
        movable.SetLocalPosition(_localStart);
        return engine::Tween::To([&movable] { return movable.LocalPosition(); },
            [&movable](engine::Vector3 position) { movable.SetLocalPosition(position); }, *_localDestination, MOVE_TIME);
    }
    movable.SetPosition(_defaultPosition);
    return engine::Tween::To([&movable] { return movable.Position(); },
        [&movable](engine::Vector3 position) { movable.SetPosition(position); }, _destination, MOVE_TIME);
}

void TutorFinger::Close()
{
    _anim.Kill();
    _active = false;
    engine::Object::Destroy(&GetGameObject());
}

// Covers a finger destroyed along with its parent, without Close.
void TutorFinger::OnDestroy() { _anim.Kill(); }
