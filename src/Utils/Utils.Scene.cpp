/*
 * Gives scene objects their shared visual behaviour: floating texts, greyed-out looks, double
 * clicks, fades, pulses, drop flights, scroll centring and tile names. Lookups into the HUD and
 * prefabs tolerate a missing object and fall back to null or a plain material. Animations are
 * built from small tween factories that hold engine handles, which are tested at each step because
 * the target can be destroyed while a tween runs. Most looping or returned tweens are also linked
 * to the life of their object. Double-click state lives either in a window captured per button or
 * in the static fields used by InvokeOnDouble.
 */
#include "Utils/Utils.h"

#include "Core/BasePrefabs.h"
#include "Core/Sound/SoundEnvironmentManager.h"
#include "Game.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "IsoEngine/IsoObject.h"
#include "UI/Utils/FloatingText.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Random.h"

#include <memory>
#include <random>
#include <vector>

namespace {

// Length of the second-click window, in seconds of real time.
constexpr float DoubleClickWindow = 1;

const HudContent* FloatingTextHost()
{
    ::HUD* hud = Game::HUD.Get();
    return hud != nullptr ? hud->Content.Get() : nullptr;
}

// A floating text from the HUD's template under the parent; null without one.
FloatingText* MakeFloatingText(engine::GameObject& parent, std::optional<std::string> text)
{
    const HudContent* content = FloatingTextHost();
    if (content == nullptr || !content->floatingText) {
        return nullptr;
    }
    auto* floating = content->floatingText->Instantiate(&parent).GetComponent<FloatingText>();
    if (floating != nullptr) {
        floating->SetText(std::move(text));
    }
    return floating;
}

engine::GameObject* HudTopLayer()
{
    ::HUD* hud = Game::HUD.Get();
    return hud != nullptr ? hud->hudTopLayer.Get() : nullptr;
}

// Picks the look for disabled objects. The alpha variant wins over the iOS setting, and the
// engine's plain grey serves while no prefabs are loaded.
engine::UiMaterial GreyMaterial(bool alpha)
{
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    if (prefabs == nullptr) {
        return engine::UiMaterial::Grey;
    }
    if (alpha) {
        return prefabs->DisableMaterialAlpha;
    }
    // Each link is tested in turn, so absent static data selects the ordinary grey.
    bool iosGrey = Game::Static && Game::Static->Settings && Game::Static->Settings->GRAY_SHADER_IOS;
    return iosGrey ? prefabs->DisableMaterialIOS : prefabs->DisableMaterial;
}

// The components of the object and of its descendants that are shown when
// the object is. Whether the object's own parents are shown does not count: a
// window sets its buttons up before it is shown.
template <typename T>
std::vector<T*> ActiveUnder(const engine::GameObject& object)
{
    // The search must include inactive components, because the engine's idea of active would also
    // count the parents above the object. The filter below then applies the narrower rule.
    std::vector<T*> found = object.GetComponentsInChildren<T>(true);
    std::erase_if(found, [&object](const T* component) {
        // Walks from the component up to the object and stops there without testing the object's
        // own flag. For object > panel > icon, a hidden panel drops the icon, while a hidden
        // object drops nothing.
        for (const engine::GameObject* at = &component->GetGameObject(); at != &object; at = at->Parent()) {
            if (at == nullptr || !at->ActiveSelf()) {
                return true;
            }
        }
        return false;
    });
    return found;
}

// The object's UI images and skeleton graphics take the UI material; its
// sprites the matching sprite look.
void SetImagesMaterial(const engine::GameObject& object, engine::UiMaterial material)
{
    for (engine::Image* image : ActiveUnder<engine::Image>(object)) {
        image->SetMaterial(material);
    }
    for (engine::SkeletonGraphic* graphic : ActiveUnder<engine::SkeletonGraphic>(object)) {
        graphic->SetMaterial(material);
    }
    // Sprites have a single grey look, so each UI material other than Normal maps to it.
    const engine::SpriteMaterial sprites =
        material == engine::UiMaterial::Normal ? engine::SpriteMaterial::Normal : engine::SpriteMaterial::Grey;
    for (engine::SpriteRenderer* sprite : ActiveUnder<engine::SpriteRenderer>(object)) {
        sprite->SetMaterial(sprites);
    }
}

// Adds the group when the object has none, so even a plain alpha change can leave a new component
// on the object.
engine::CanvasGroup& CanvasGroupOf(engine::GameObject& object)
{
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr ? *group : object.AddComponent<engine::CanvasGroup>();
}

// Both lambdas test the handle, so the tween may outlive its group: reads then give 0 and writes
// do nothing.
engine::Tween AlphaTween(const engine::Handle<engine::CanvasGroup>& group, float end, float duration)
{
    return engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        end, duration);
}

// Scales all three axes to the same end value. As with AlphaTween, a target that has gone is
// skipped.
engine::Tween ScaleTween(const engine::Handle<engine::Transform>& transform, float end, float duration)
{
    return engine::Tween::To([transform] { return transform ? transform->LocalScale() : engine::Vector3{}; },
        [transform](engine::Vector3 scale) {
            if (transform) {
                transform->SetLocalScale(scale);
            }
        },
        engine::Vector3{end, end, end}, duration);
}

// Min to max and back, restarted whenever it completes.
engine::Sequence Pulse(engine::Tween up, engine::Tween down, const engine::GameObject& owner)
{
    // The link to the owner matters because an endless loop has no completion of its own to stop
    // it.
    return engine::Sequence::Create().Append(up).Append(down).SetLoops(-1).SetLink(owner.LifeToken());
}

// A time value moving from 0 to 1; each step places the item on its curve.
engine::Tween FlightTween(const engine::Handle<engine::Transform>& item, engine::Vector3 start,
    engine::Vector3 control, engine::Vector3 end, float duration)
{
    // The progress is kept on the heap so that the getter and the setter work on the same value
    // after the lambdas are copied into the tween.
    auto time = std::make_shared<float>(0.0f);
    return engine::Tween::To([time] { return *time; },
        [time, item, start, control, end](float value) {
            *time = value;
            if (item) {
                item->SetLocalPosition(Utils::Bezier2(start, control, end, value));
            }
        },
        1.0f, duration);
}

void CollectObjects(engine::GameObject& object, std::string_view prefix, std::map<std::string, engine::GameObject*>& map)
{
    // The object itself is tested as well as its descendants. An empty prefix matches every name,
    // so then all names must differ.
    if (object.Name().starts_with(prefix) && !map.emplace(object.Name(), &object).second) {
        throw std::invalid_argument("[GetAllObjectsInTransform] two objects are named '" + object.Name() + "'");
    }
    // Children are visited even when their parent's name lacks the prefix.
    for (engine::GameObject* child : object.Children()) {
        CollectObjects(*child, prefix, map);
    }
}

// The new normalised position on one axis: the item's centre moved to the viewport's.
float CenteredOn(float current, float viewportCentre, float itemCentre, float contentSize, float viewSize)
{
    // Content exactly as large as the view has no scroll range, and the division below would be by
    // zero.
    if (contentSize == viewSize) {
        return current;
    }
    // The distance is turned into a share of the scrollable range. With current 0.5, viewport
    // centre 0, item centre 100, content 1000 and view 600, the result is 0.5 + 100 / 400 = 0.75.
    return current - (viewportCentre - itemCentre) / (contentSize - viewSize);
}

} // namespace

FloatingText* Utils::ShowFloatingText(engine::Transform& transform, std::optional<std::string> text)
{
    return MakeFloatingText(transform.GetGameObject(), std::move(text));
}

FloatingText* Utils::ShowFloatingText(
    engine::Transform& transform, std::optional<std::string> text, engine::Vector3 worldPosition)
{
    FloatingText* floating = ShowFloatingText(transform, std::move(text));
    if (floating != nullptr) {
        // Set after the text has been parented, so the world position replaces whatever place the
        // parent gave it.
        floating->GetTransform().SetPosition(worldPosition);
    }
    return floating;
}

FloatingText* Utils::ShowFloatingFromPosText(
    engine::Transform& transform, std::optional<std::string> text, engine::Vector3 offset)
{
    // The text hangs under the HUD's top layer and not under the transform, which only supplies
    // the position. Without a HUD or a layer the result is null.
    engine::GameObject* layer = HudTopLayer();
    FloatingText* floating = layer != nullptr ? MakeFloatingText(*layer, std::move(text)) : nullptr;
    if (floating != nullptr) {
        floating->GetTransform().SetPosition(transform.Position() + offset);
    }
    return floating;
}

FloatingText* Utils::ShowFloatingFromPosLocalText(
    engine::Transform& transform, std::optional<std::string> text, engine::Vector3 offset)
{
    engine::GameObject* layer = HudTopLayer();
    FloatingText* floating = layer != nullptr ? MakeFloatingText(*layer, std::move(text)) : nullptr;
    if (floating != nullptr) {
        // Reuses the local coordinates as numbers under the top layer, with no conversion between
        // the two parents' spaces.
        floating->GetTransform().SetLocalPosition(transform.LocalPosition() + offset);
    }
    return floating;
}

// The alpha flag matters only when disabling; enabling restores the normal material either way.
void Utils::SetEnabled(engine::GameObject* object, bool value, bool alpha)
{
    if (object == nullptr) {
        return;
    }
    if (value) {
        SetEnabled(object);
    } else {
        SetDisabled(object, alpha);
    }
}

void Utils::SetEnabled(engine::GameObject* object)
{
    if (object != nullptr) {
        SetImagesMaterial(*object, engine::UiMaterial::Normal);
    }
}

void Utils::SetDisabled(engine::GameObject* object, bool alpha)
{
    if (object != nullptr) {
        SetImagesMaterial(*object, GreyMaterial(alpha));
    }
}

// Keeps input and look in step: the button stops reacting and its shown graphics turn grey, using
// the variant without alpha.
void Utils::SetEnabled(engine::Button& button, bool enabled)
{
    button.SetInteractable(enabled);
    SetEnabled(&button.GetGameObject(), enabled, false);
}

// The first click opens a timed window and may show a hint text; a click while the window is open
// runs the callback. A click after it has run out counts as a first click again.
void Utils::SetOnDoubleClick(engine::Button& button, std::function<void()> callback, std::optional<std::string> text,
    bool needText, bool needRemoveListeners)
{
    // Clearing drops every listener on the button, including those added by other code.
    if (needRemoveListeners) {
        button.OnClick().Clear();
    }
    // Shared ownership lets all copies of the handler see the same window from one click to the
    // next.
    auto window = std::make_shared<engine::Sequence>();
    engine::Handle<engine::Button> target(&button);
    button.OnClick().Subscribe([target, window, callback = std::move(callback), text, needText](const engine::Unit&) {
        // The window is closed before the callback runs, so a third quick click starts a new pair,
        // and a callback that clicks the button again does not re-enter this branch.
        if (window->IsActive()) {
            window->Kill();
            callback();
            return;
        }
        if (!target) {
            return;
        }
        if (needText) {
            ShowFloatingText(target->GetTransform(), text);
        }
        *window = engine::Sequence::Create()
                      .AppendInterval(DoubleClickWindow)
                      .SetUnscaled()
                      .SetLink(target->GetGameObject().LifeToken());
    });
}

// Runs `second` when the same action was also the previous one and came less than invokeDeltaTime
// ago, otherwise `first` if it is set. The state is not reset after a hit: with a limit of 0.5,
// calls at 10.0, 10.2 and 10.4 run first, second, second.
void Utils::InvokeOnDouble(const MethodAction& second, std::function<void()> first, float invokeDeltaTime)
{
    double now = engine::Time::UnscaledNow();
    // A stored time of 0 means that no call has been made yet. Elapsed is then 0, and the
    // comparison with the last action decides alone.
    double elapsed = _lastDoubleActionTime == 0 ? 0 : now - _lastDoubleActionTime;
    bool same = _lastDoubleAction && *_lastDoubleAction == second;
    // Stored before either callback runs, so a nested call compares itself with this one.
    _lastDoubleAction = second;
    _lastDoubleActionTime = now;
    if (elapsed < invokeDeltaTime && same) {
        second();
    } else if (first) {
        first();
    }
}

// Fades an object in or out and switches its active flag to match. The promise is already resolved
// when the flag has the wanted value, or when there is no CanvasGroup and none may be created; in
// the latter case the flag stays as it was.
engine::Promise<void> Utils::FadeAndDisable(engine::GameObject& object, bool active, float duration, bool createCanvas)
{
    engine::Promise<void> faded;
    if (object.ActiveSelf() == active || (object.GetComponent<engine::CanvasGroup>() == nullptr && !createCanvas)) {
        faded.Resolve();
        return faded;
    }
    engine::CanvasGroup& group = CanvasGroupOf(object);
    // The starting alpha is set before the object is activated, so it does not appear at full
    // opacity before fading in.
    group.SetAlpha(active ? 0.0f : 1.0f);
    // Input is blocked for the length of the fade and given back in the completion callback.
    group.SetInteractable(false);
    if (active) {
        object.SetActive(true);
    }
    engine::Handle<engine::GameObject> target(&object);
    engine::Handle<engine::CanvasGroup> groupHandle(&group);
    // Not tied to the object, so that the promise settles even if it goes.
    AlphaTween(groupHandle, active ? 1.0f : 0.0f, duration).OnComplete([target, groupHandle, active, faded] {
        // Hiding waits for the end of the fade, since an inactive object would not be seen fading.
        if (target && !active) {
            target->SetActive(false);
        }
        // Restored after a fade-out too, so that the object accepts input when it is next shown.
        if (groupHandle) {
            groupHandle->SetInteractable(true);
        }
        ResolveOnce(faded);
    });
    return faded;
}

engine::Tween Utils::DOFade(engine::RectTransform& rect, float endAlpha, float duration, std::optional<float> startAlpha)
{
    engine::CanvasGroup& group = CanvasGroupOf(rect.GetGameObject());
    // Applied at once and not when the tween begins. Without a start value the fade runs from the
    // current alpha.
    if (startAlpha) {
        group.SetAlpha(*startAlpha);
    }
    return AlphaTween(&group, endAlpha, duration).SetLink(rect.GetGameObject().LifeToken());
}

void Utils::SetAlpha(engine::RectTransform& rect, float alpha)
{
    SetAlpha(rect.GetGameObject(), alpha);
}

void Utils::SetAlpha(engine::GameObject& object, float alpha)
{
    CanvasGroupOf(object).SetAlpha(alpha);
}

// Each direction takes `time`, so a full cycle lasts twice that: with 0.5 the scale returns to min
// after one second. The scale jumps to min immediately, and the caller can keep the sequence to
// stop it.
engine::Sequence Utils::StartScaleAnimation(engine::Transform& transform, float min, float max, float time)
{
    transform.SetLocalScale({min, min, min});
    engine::Handle<engine::Transform> target(&transform);
    return Pulse(ScaleTween(target, max, time), ScaleTween(target, min, time), transform.GetGameObject());
}

engine::Sequence Utils::StartFadeAnimation(engine::CanvasGroup& group, float min, float max, float time)
{
    // The group must start at min, because the first tween rises from whatever alpha it reads.
    group.SetAlpha(min);
    engine::Handle<engine::CanvasGroup> target(&group);
    return Pulse(AlphaTween(target, max, time), AlphaTween(target, min, time), group.GetGameObject());
}

// Moves an item in its parent's local space along one or two curved flights. With needUp it first
// hops to a random spot near the start, rests there and then flies to `to`; otherwise it flies
// directly. The sequence is linked to the item's object.
engine::Sequence Utils::DropTransform(engine::Transform& item, engine::Vector3 from, engine::Vector3 to, bool needUp,
    bool needRandTime, std::function<void()> onComplete)
{
    item.SetLocalPosition(from);
    engine::Handle<engine::Transform> target(&item);
    // Stays equal to `from` when there is no hop, so the main flight below starts at the right
    // place in both cases.
    engine::Vector3 firstTo = from;
    engine::Sequence flight = engine::Sequence::Create().SetLink(item.GetGameObject().LifeToken());
    if (needUp) {
        // The landing spot lies up to 200 units to either side and up to 200 below the start. The
        // control point sits 100 to 300 above the midpoint, which bends the hop upwards: for a hop
        // from (0, 0) to (100, -100) its y lies between 50 and 250.
        firstTo = {from.x + RandomRange(-200, 200), from.y + RandomRange(-200, 0), 0};
        engine::Vector3 hopControl{(from.x + firstTo.x) / 2 + RandomRange(-100, 100),
            (from.y + firstTo.y) / 2 + RandomRange(100, 300), 0};
        float hopTime = needRandTime ? RandomRange(0.4f, 0.7f) : 0.6f;
        flight.Append(FlightTween(target, from, hopControl, firstTo, hopTime).SetDelay(RandomRange(0, 0.2f)));
    }
    // The control point is raised by a tenth to a fifth of the screen height, so the arc scales
    // with the display: a height of 1000 gives 100 to 200 units. The curve itself rises only half
    // as far at its middle.
    engine::Vector3 control{(firstTo.x + to.x) / 2,
        (firstTo.y + to.y) / 2 + static_cast<float>(engine::Screen::Height()) / RandomRange(5, 10), 0};
    // A direct flight gets a longer fixed time than one after a hop, 1.6 against 1.2 seconds, as
    // the hop already takes 0.6.
    float flightTime = needRandTime ? RandomRange(0.8f, 1.5f) : (needUp ? 1.2f : 1.6f);
    engine::Tween main = FlightTween(target, firstTo, control, to, flightTime);
    // This delay is the rest at the landing spot between the hop and the main flight.
    if (needUp) {
        main.SetDelay(RandomRange(MIN_DROP_LAY_TIME, MAX_DROP_LAY_TIME));
    }
    flight.Append(main);
    // The sequence overload of ToPromise reads this callback back and runs it before settling its
    // promise, so the two can be combined.
    if (onComplete) {
        flight.OnComplete(std::move(onComplete));
    }
    return flight;
}

// Returns the zero vector when there is no main camera or the pointer is off the screen, which a
// caller cannot tell from a real hit on the origin.
engine::Vector3 Utils::GetMouseWorldPoint()
{
    const engine::Vector2 mouse = PointerInputState::Shared().MousePosition();
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    engine::Camera* camera = engine::Camera::Main();
    // The upper bounds are exclusive: on a screen 1920 wide, x is accepted from 0 to below 1920.
    if (camera == nullptr || mouse.x < 0 || mouse.y < 0 || mouse.x >= width || mouse.y >= height) {
        return {};
    }
    // The input counts rows from the top; the camera from the bottom.
    return camera->ScreenToWorldPoint({mouse.x, height - mouse.y, 0});
}

// Quadratic Bézier curve. The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25,
// so the curve is pulled towards the control point without reaching it.
engine::Vector3 Utils::Bezier2(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end, float t)
{
    float rest = 1 - t;
    return start * (rest * rest) + control * (2 * t * rest) + end * (t * t);
}

engine::Promise<void> Utils::PlayAnimation(engine::Animator& animator, const std::string& name)
{
    // An animator without a parameter of this name is left untouched, and the caller gets a
    // promise that is already resolved.
    if (!animator.HasParameter(name)) {
        return engine::Promise<void>::Resolved();
    }
    animator.SetEnabled(true);
    animator.Play(name);
    engine::Promise<void> played;
    engine::Handle<engine::Animator> target(&animator);
    // The per-frame callback has to end its own subscription, which exists only once ForEachFrame
    // has returned, hence the shared slot filled afterwards.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = ForEachFrame([target, name, played, subscription] {
        if (!target) {
            subscription->Dispose();
            return;
        }
        // An animator switched off in the meantime is switched on again, because it would
        // otherwise not advance out of the state.
        if (!target->IsActiveAndEnabled()) {
            target->SetEnabled(true);
        }
        // The end is recognised by the animator leaving the named state. A state that loops
        // without an exit keeps the promise pending.
        if (target->CurrentStateName() != name) {
            ResolveOnce(played);
            subscription->Dispose();
        }
    });
    return played;
}

void Utils::ForceRebuildLayoutOnNextFrame(engine::RectTransform& rect)
{
    // The rect may be destroyed before the next frame arrives, so the callback holds a handle and
    // not a reference.
    engine::Handle<engine::RectTransform> target(&rect);
    NextFrame().Done([target] {
        if (target) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*target);
        }
    });
}

// Scrolls so that the item's centre meets the viewport's, on the enabled axes only. The position
// is set at once, without animation.
void Utils::CenterToItem(engine::RectTransform& item, engine::ScrollRect& scrollView)
{
    engine::RectTransform* content = scrollView.Content();
    if (content == nullptr) {
        return;
    }
    engine::RectTransform& viewport = scrollView.Viewport();
    // Both centres are brought into the scroll view's own space, so that their difference does not
    // depend on where the view stands or how its parents are scaled.
    const engine::Transform& space = scrollView.GetTransform();
    engine::Vector3 itemCentre = space.InverseTransformPoint(GetWidgetWorldPoint(item));
    engine::Vector3 viewportCentre = space.InverseTransformPoint(GetWidgetWorldPoint(viewport));
    engine::Vector2 position = scrollView.NormalizedPosition();
    engine::Vector2 contentSize = content->Size();
    engine::Vector2 viewSize = viewport.Size();
    if (scrollView.Horizontal()) {
        position.x = CenteredOn(position.x, viewportCentre.x, itemCentre.x, contentSize.x, viewSize.x);
    }
    if (scrollView.Vertical()) {
        position.y = CenteredOn(position.y, viewportCentre.y, itemCentre.y, contentSize.y, viewSize.y);
    }
    // Items near an edge cannot be centred without showing space past the content, so a result
    // such as 1.2 stops at 1. Unrestricted views keep the raw value.
    if (scrollView.GetMovementType() != engine::ScrollRect::MovementType::Unrestricted) {
        position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    }
    scrollView.SetNormalizedPosition(position);
}

// Gives the world position of the rect's centre whatever its pivot. With pivot (0, 0) and size 100
// by 50, the local position is shifted by (50, 25).
engine::Vector3 Utils::GetWidgetWorldPoint(const engine::RectTransform& rect)
{
    engine::Vector2 size = rect.Size();
    engine::Vector2 pivot = rect.Pivot();
    engine::Vector3 centre =
        rect.LocalPosition() + engine::Vector3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    const engine::Transform* parent = rect.Parent();
    // A rect without a parent has local coordinates that are already world coordinates.
    return parent != nullptr ? parent->TransformPoint(centre) : centre;
}

engine::Vector3 Utils::GetWorldPointInWidget(const engine::RectTransform& rect, engine::Vector3 worldPoint)
{
    return rect.InverseTransformPoint(worldPoint);
}

// Reads the number as 0xRRGGBB and ignores higher bits; the result is opaque. 0xFF8000 gives red
// 1, green about 0.5 and blue 0.
engine::Color Utils::GetColorFromRGB(int rgb)
{
    auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1};
}

void Utils::RemoveAllChilds(engine::GameObject& object)
{
    while (object.ChildCount() > 0) {
        engine::GameObject& child = object.GetChild(0);
        // Detaching is what lowers ChildCount, so the loop ends even if Destroy takes effect
        // later.
        child.SetParent(nullptr);
        engine::Object::Destroy(&child);
    }
}

void Utils::RemoveAllChilds(engine::Transform& transform)
{
    RemoveAllChilds(transform.GetGameObject());
}

std::map<std::string, engine::GameObject*> Utils::GetAllObjectsInTransform(
    engine::GameObject& object, std::string_view prefix, std::map<std::string, engine::GameObject*> map)
{
    // The map came in by value, so names from an earlier call can seed it and also count as
    // duplicates. If the collection throws, a map the caller passed as a copy is unchanged.
    CollectObjects(object, prefix, map);
    return map;
}

const std::string& Utils::Name(const Tile& tile)
{
    static const std::string none;
    if (!tile) {
        return none;
    }
    // A tile's name is read once and then served from the cache, so a later change of its name is
    // not noticed here.
    auto found = cachedNames.find(tile);
    if (found == cachedNames.end()) {
        found = cachedNames.emplace(tile, tile->Name()).first;
    }
    return found->second;
}

bool Utils::IsTilesEquals(const Tile& first, const Tile& second)
{
    // Tiles are compared by name and not by identity. A null tile equals nothing, not even another
    // null one.
    return first && second && Name(first) == Name(second);
}

void Utils::PlaySound(const IsoObject& mapObject, const std::string& soundClass)
{
    SoundEnvironmentManager::Create().PlaySound(soundClass, &mapObject.GetTransform());
}

void Utils::PlaySoundLoop(const IsoObject& mapObject, const std::string& soundClass, engine::Promise<void> loopPromise)
{
    SoundEnvironmentManager::Create().PlaySoundLoop(soundClass, &mapObject.GetTransform(), std::move(loopPromise));
}

float Utils::RandomRange(float from, float to)
{
    return engine::Random::Range(from, to);
}
