/*
 * Holds the helpers that tutorial windows share: closing on a click, the tap line, tints and
 * pulses, the character, the bubble skeleton and copies of pictures. The functions keep no state
 * between calls; a tween, pulse or subscription that the caller may want to stop is returned to
 * it. Callbacks that run later hold a handle or check an owner token, so they leave a vanished
 * target alone. Helpers that take a pointer to a part accept null and skip the work.
 */
#include "UI/Screens/Tutors/TutorWindowParts.h"

#include "Game.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <utility>

namespace {

constexpr const char* TUTOR_BUBBLE_SKELETON = "Panels/Concrete/BubbleThoughts.skeleton.json";
constexpr const char* TUTOR_BUBBLE_BLUE_SLOT = "2";
constexpr const char* TUTOR_STEP_IN_ANIMATION = "in";

// Joins two tweens into one endless cycle; -1 sets no limit on the loops. As each loop restarts
// from the beginning, `back` must end at the value where `there` began, or the pulse would jump.
engine::Sequence TutorPulse(engine::Tween there, engine::Tween back, std::weak_ptr<const void> owner)
{
    engine::Sequence pulse = engine::Sequence::Create().Append(there).Append(back);
    pulse.SetLoops(-1, engine::LoopType::Restart).SetLink(std::move(owner));
    return pulse;
}

// Copies only what is drawn: transform, rectangle, group alpha, image and text, then the children
// in the same way. Buttons and other components are left behind, so the copy has the look without
// the behaviour. A further visible property has to be added here by hand.
void CopyPictureLook(const engine::GameObject& source, engine::GameObject& copy)
{
    const engine::Transform& from = source.GetTransform();
    engine::Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    if (const auto* rect = source.GetComponent<engine::RectTransform>()) {
        engine::RectTransform& copied = engine::RectTransform::Ensure(copy);
        copied.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        copied.SetPivot(rect->Pivot());
        copied.SetSizeDelta(rect->SizeDelta());
        copied.SetAnchoredPosition(rect->AnchoredPosition());
    }
    if (const auto* group = source.GetComponent<engine::CanvasGroup>()) {
        copy.AddComponent<engine::CanvasGroup>().SetAlpha(group->Alpha());
    }
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto& copied = copy.AddComponent<engine::Image>();
        copied.SetSprite(image->GetSprite());
        copied.SetColor(image->GetColor());
        copied.SetPreserveAspect(image->PreserveAspect());
        copied.SetMaterial(image->Material());
        // Neither the image nor the text of a copy takes raycasts, so the copy does not catch taps
        // meant for what lies below it.
        copied.SetRaycastTarget(false);
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        auto& copied = copy.AddComponent<engine::Text>();
        copied.SetText(text->GetText());
        copied.SetFontSize(text->FontSize());
        copied.SetAlignment(text->Alignment());
        copied.SetColor(text->GetColor());
        copied.SetRaycastTarget(false);
    }
    for (const engine::GameObject* child : source.Children()) {
        engine::GameObject& copiedChild = engine::GameObject::Create(child->Name(), &copy);
        CopyPictureLook(*child, copiedChild);
        // Hidden children are copied too and get their own active flag, not their state in the
        // hierarchy. The flag of the topmost source is not carried over.
        copiedChild.SetActive(child->ActiveSelf());
    }
}

} // namespace

// Each call adds another SkeletonGraphic, so call it once for a given cloud. The file is looked up
// under the window templates' folder.
engine::SkeletonGraphic* TutorWindowParts::AttachBubbleSkeleton(engine::GameObject* cloud)
{
    if (cloud == nullptr) {
        return nullptr;
    }
    auto& graphic = cloud->AddComponent<engine::SkeletonGraphic>();
    const std::filesystem::path file = WindowTemplates::Folder() / TUTOR_BUBBLE_SKELETON;
    graphic.SetSkeletonData(engine::SkeletonData::LoadFile(file.string()));
    return &graphic;
}

engine::Tween TutorWindowParts::TintText(engine::Text* text)
{
    if (text == nullptr) {
        return {};
    }
    engine::Handle<engine::Text> target(text);
    // The starting colour is read once, so set the text's own colour before the tint; one set
    // while it runs is overwritten by the next step.
    const engine::Color from = text->GetColor();
    // The tween runs over a progress from 0 to 1, from which each channel is mixed: one going from
    // 0.2 to 1.0 stands at 0.2 + 0.8 * 0.5 = 0.6 halfway. The number is shared because the getter
    // and the setter both need it after this function has returned.
    auto progress = std::make_shared<float>(0.0f);
    engine::Tween tint = engine::Tween::To([progress] { return *progress; },
        [target, from, progress](float t) {
            *progress = t;
            if (!target) {
                return;
            }
            // The end is set as it stands: interpolation would miss it by a rounding step.
            target->SetColor(t >= 1.0f ? TEXT_TINT
                                       : engine::Color{from.r + (TEXT_TINT.r - from.r) * t, from.g + (TEXT_TINT.g - from.g) * t,
                                             from.b + (TEXT_TINT.b - from.b) * t, from.a + (TEXT_TINT.a - from.a) * t});
        },
        1.0f, TEXT_TINT_TIME);
    tint.SetLink(text->GetGameObject().LifeToken());
    return tint;
}

// The duration covers the whole cycle: with 2, the alpha takes one second to the target and one
// second back. The resting value is the alpha found at the call, so starting while another fade is
// under way would make a half-faded value the resting one.
engine::Sequence TutorWindowParts::PulseAlpha(
    engine::CanvasGroup& group, float target, float duration, std::weak_ptr<const void> owner)
{
    engine::Handle<engine::CanvasGroup> fader(&group);
    const float start = group.Alpha();
    const auto get = [fader] { return fader ? fader->Alpha() : 0.0f; };
    const auto set = [fader](float alpha) {
        if (fader) {
            fader->SetAlpha(alpha);
        }
    };
    return TutorPulse(engine::Tween::To(get, set, target, duration / 2),
        engine::Tween::To(get, set, start, duration / 2), std::move(owner));
}

// Works like PulseAlpha but expects a uniform scale: x alone is read as the resting value and
// written to the three axes, so {1, 2, 1} would come back as {1, 1, 1}.
engine::Sequence TutorWindowParts::PulseScale(
    engine::Transform& transform, float target, float duration, std::weak_ptr<const void> owner)
{
    engine::Handle<engine::Transform> scaled(&transform);
    const float start = transform.LocalScale().x;
    const auto get = [scaled] { return scaled ? scaled->LocalScale() : engine::Vector3{1, 1, 1}; };
    const auto set = [scaled](engine::Vector3 scale) {
        if (scaled) {
            scaled->SetLocalScale(scale);
        }
    };
    return TutorPulse(engine::Tween::To(get, set, engine::Vector3{target, target, target}, duration / 2),
        engine::Tween::To(get, set, engine::Vector3{start, start, start}, duration / 2), std::move(owner));
}

// The loaded graphics keep their raycast setting here; where taps must pass through the character,
// give the load's promise to LeaveTapsToWindow instead.
void TutorWindowParts::LoadCharacter(engine::RectTransform* pers)
{
    if (pers != nullptr) {
        CharacterLoader::LoadCurrentGender(&pers->GetGameObject()).Done();
    }
}

// The change waits for the promise because the character's graphics are there to be switched only
// once it has loaded. An empty frame is ignored.
void TutorWindowParts::LeaveTapsToWindow(const engine::Promise<engine::Handle<engine::GameObject>>& character)
{
    character.Done([](const engine::Handle<engine::GameObject>& frame) {
        if (engine::GameObject* loaded = frame.Get()) {
            for (engine::Graphic* graphic : loaded->GetComponentsInChildren<engine::Graphic>(true)) {
                graphic->SetRaycastTarget(false);
            }
        }
    });
}

// First half of the tap line: the words are set while it is hidden, and ShowTapLine later reveals
// it and starts the pulse.
void TutorWindowParts::PrepareTapLine(engine::Text* clickText)
{
    if (clickText != nullptr) {
        clickText->SetText(Game::Localize("tutor_tap_to_continue"));
        clickText->GetGameObject().SetActive(false);
    }
}

// Keep the returned sequence to be able to stop the pulse; a missing text gives an empty one.
engine::Sequence TutorWindowParts::ShowTapLine(engine::Text* clickText)
{
    if (clickText == nullptr) {
        return {};
    }
    clickText->GetGameObject().SetActive(true);
    return Utils::StartScaleAnimation(clickText->GetGameObject().GetTransform());
}

engine::Disposable TutorWindowParts::AfterTapLineDelay(std::weak_ptr<const void> owner, std::function<void()> action)
{
    // Makes a single shot out of a repeating timer: the first tick disposes the subscription and
    // then runs the action. The subscription sits behind a shared pointer because the lambda is
    // built before ForEachTime has returned the object it must dispose of.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = Utils::ForEachTime(TAP_LINE_DELAY, [subscription, owner, action = std::move(action)] {
        subscription->Dispose();
        // The owner is held weakly, so the timer does not keep it alive, and the action is dropped
        // if the owner went away during the delay.
        if (!owner.expired()) {
            action();
        }
    });
    return *subscription;
}

// Close is virtual, so a click goes through the window's own override: a line window can still
// ignore an early tap or stay open for its next line. A click that comes after the window is gone
// finds an empty handle.
engine::Disposable TutorWindowParts::CloseOnClick(engine::Subject<engine::Unit>& click, AbstractWindow& window)
{
    engine::Handle<AbstractWindow> target(&window);
    return click.Subscribe([target](engine::Unit) {
        if (AbstractWindow* open = target.Get()) {
            open->Close();
        }
    });
}

// Empties the slot's attachment so that the slot has nothing to draw. The skeleton must be loaded
// before the call; a step without a graphic, a skeleton or that slot is left as it was.
void TutorWindowParts::HideBlueFromBubble(engine::GameObject& step)
{
    auto* graphic = step.GetComponentInChildren<engine::SkeletonGraphic>(true);
    engine::Skeleton* skeleton = graphic != nullptr ? graphic->GetSkeleton() : nullptr;
    if (engine::Skeleton::Slot* slot = skeleton != nullptr ? skeleton->FindSlot(TUTOR_BUBBLE_BLUE_SLOT) : nullptr) {
        slot->Attachment.clear();
    }
}

void TutorWindowParts::TextAppearAfterAnim(engine::GameObject& step)
{
    auto* graphic = step.GetComponentInChildren<engine::SkeletonGraphic>(true);
    AbstractAnimationController& controller = AnimationControllerFactory::CreateAnimationController(
        step, false, graphic != nullptr ? &graphic->GetGameObject() : nullptr);
    engine::Handle<engine::GameObject> text;
    // Only the first text found under the step is hidden and shown again; further texts keep their
    // state. It is hidden before Play so that it does not show ahead of the animation.
    if (auto* first = step.GetComponentInChildren<engine::Text>(true)) {
        text = &first->GetGameObject();
        text->SetActive(false);
    }
    controller.Play(TUTOR_STEP_IN_ANIMATION).Done([text] {
        if (text) {
            text->SetActive(true);
        }
    });
}

// A rectangle keeps its anchored place under a new parent, so the screen place and size are set after.
engine::GameObject& TutorWindowParts::CopyPicture(const engine::GameObject& source, engine::GameObject& parent)
{
    engine::GameObject& copy = engine::GameObject::Create(source.Name(), &parent);
    CopyPictureLook(source, copy);
    const engine::Vector3 size = source.GetTransform().LossyScale();
    const engine::Vector3 parentSize = parent.GetTransform().LossyScale();
    // Local scale is world scale divided by the parent's: a source at 3 under a parent at 1.5 gets
    // 2. For a parent scaled to 0 on an axis the source's value is kept, which avoids a division
    // by zero.
    const auto ratio = [](float part, float whole) { return whole != 0 ? part / whole : part; };
    copy.GetTransform().SetLocalScale({ratio(size.x, parentSize.x), ratio(size.y, parentSize.y), ratio(size.z, parentSize.z)});
    copy.GetTransform().SetPosition(source.GetTransform().Position());
    return copy;
}
