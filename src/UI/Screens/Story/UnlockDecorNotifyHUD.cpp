/*
 * Plays queued toasts for unlocked decor: the icon pops up, a strip unrolls with the message, and
 * after a hold the strip rolls back and the icon flies to the shop. AddNotif chains each request
 * onto notifSequence, so toasts run one after another, while inQueue tells when the node may be
 * hidden. ShowNotif resets the look and loads the icon, then ShowEntityAndText, StartHold,
 * EndHold, RollBack and MoveIconToShop hand over to one another through sequence callbacks. Init
 * must come before the first toast, because it records the sizes and colours that the animations
 * return to.
 */
#include "UI/Screens/Story/UnlockDecorNotifyHUD.h"

#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/RectFitter.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// Both bounds are exclusive. A 105 by 100 icon has ratio 1.05 and is fitted to the holder; a 120
// by 100 one has 1.2 and keeps the size it was placed with.
constexpr float TOAST_SQUARE_MIN = 0.9f;
constexpr float TOAST_SQUARE_MAX = 1.1f;
constexpr float TOAST_FLIGHT_SCALE = 0.8f;
constexpr float TOAST_FLIGHT_SCALE_DELAY = 0.05f;
constexpr float TOAST_FLIGHT_SCALE_TIME = 0.45f;
constexpr float TOAST_LAND_DELAY = 0.125f;
constexpr float TOAST_LAND_SCALE_TIME = 0.075f;
constexpr float TOAST_SHAKE_TIME = 0.25f;
constexpr float TOAST_SHAKE_STRENGTH = 1.0f;
constexpr int TOAST_SHAKE_VIBRATO = 10;
constexpr float TOAST_SHOP_FADE_TIME = 0.15f;

// Shared base of the tweens below. It holds a handle rather than a reference, so when the target
// is destroyed mid-animation the getter gives 0 and the setter does nothing.
template <class T, class Get, class Set>
engine::Tween ToastTween(engine::Handle<T> target, Get get, Set set, float end, float duration)
{
    return engine::Tween::To([target, get] { return target ? get(*target) : 0.0f; },
        [target, set](float value) {
            if (target) {
                set(*target, value);
            }
        },
        end, duration);
}

engine::Tween ToastGroupAlpha(engine::CanvasGroup& group, float end, float duration)
{
    return ToastTween(engine::Handle<engine::CanvasGroup>(&group), [](engine::CanvasGroup& g) { return g.Alpha(); },
        [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, end, duration);
}

engine::Tween ToastGraphicAlpha(engine::Graphic& graphic, float end, float duration)
{
    return ToastTween(engine::Handle<engine::Graphic>(&graphic), [](engine::Graphic& g) { return g.GetColor().a; },
        [](engine::Graphic& g, float a) {
            // The colour is read afresh for each step, so only alpha is overwritten and a tint
            // changed meanwhile is kept.
            engine::Color color = g.GetColor();
            color.a = a;
            g.SetColor(color);
        },
        end, duration);
}

engine::Tween ToastScale(engine::Transform& transform, float end, float duration)
{
    // Reads x alone and writes all three axes, so a target with uneven scale becomes uniform at
    // the first step.
    return ToastTween(engine::Handle<engine::Transform>(&transform), [](engine::Transform& t) { return t.LocalScale().x; },
        [](engine::Transform& t, float s) { t.SetLocalScale({s, s, s}); }, end, duration);
}

engine::Tween ToastWidth(engine::RectTransform& rect, float end, float duration)
{
    return ToastTween(engine::Handle<engine::RectTransform>(&rect), [](engine::RectTransform& r) { return r.SizeDelta().x; },
        [](engine::RectTransform& r, float w) { r.SetSizeDelta({w, r.SizeDelta().y}); }, end, duration);
}

// Random offsets on the scale that die away, ending on the scale it had.
engine::Tween ToastShake(engine::Transform& transform)
{
    // Taken when the tween is built, not when it starts: a scale changed in between would be put
    // back to this value.
    const engine::Vector3 base = transform.LocalScale();
    engine::Handle<engine::Transform> target(&transform);
    return engine::Tween::To([] { return 0.0f; },
        [target, base](float t) {
            if (!target) {
                return;
            }
            const float fade = 1.0f - t;
            // Time is cut into 20 slices, and the odd ones rest on the base scale. At t = 0.25 the
            // slice is 5, so there is no offset; at t = 0.5 it is 10, and with fade 0.5 the offset
            // lies within 0.1 either way. The test for t >= 1 guarantees the exact base at the
            // end.
            const bool rest = t >= 1.0f || static_cast<int>(t * TOAST_SHAKE_VIBRATO * 2) % 2 == 1;
            const float amount = rest ? 0 : engine::Random::Range(-TOAST_SHAKE_STRENGTH, TOAST_SHAKE_STRENGTH) * fade * 0.2f;
            target->SetLocalScale({base.x + amount, base.y + amount, base.z});
        },
        1.0f, TOAST_SHAKE_TIME);
}

// Puts a blank image of the holder's size where the icon would be. MoveIconToShop returns early
// when the holder has no child, so this keeps the flight and the shop icon's fade-out going for an
// entity without a picture.
void ToastPlaceholder(engine::RectTransform& holder)
{
    engine::GameObject& empty = engine::GameObject::Create("empty_icon");
    empty.SetParent(&holder.GetGameObject(), false);
    engine::RectTransform& rect = engine::RectTransform::Ensure(empty);
    rect.SetSizeDelta(holder.SizeDelta());
    rect.SetLocalScale({1, 1, 1});
    empty.AddComponent<engine::Image>();
}

} // namespace

// Adds the component and binds whatever nodes exist. Missing ones leave empty handles, which the
// animation steps check before use. Returns null only for a null node.
UnlockDecorNotifyHUD* UnlockDecorNotifyHUD::Attach(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& toast = node->AddComponent<UnlockDecorNotifyHUD>();
    if (engine::GameObject* strip = WindowLayout::Node(*node, "notifyBG")) {
        toast.notifyBG = &engine::RectTransform::Ensure(*strip);
        toast.notifyBGButton = WindowLayout::BasicButtonAt(*strip, "notifyBG");
    }
    toast.msgTextField = WindowLayout::TextAt(*node, "msgTextField");
    if (engine::GameObject* holder = WindowLayout::Node(*node, "entityIconHolder")) {
        toast.entityIconHolder = &engine::RectTransform::Ensure(*holder);
        auto* group = holder->GetComponent<engine::CanvasGroup>();
        // The group is needed to fade the icon as a whole, so it is added when the layout has
        // none.
        toast.entityIconCanvasGroup = group != nullptr ? group : &holder->AddComponent<engine::CanvasGroup>();
    }
    toast.shopIcon = WindowLayout::ImageAt(*node, "shopIcon");
    return &toast;
}

void UnlockDecorNotifyHUD::Init()
{
    GetGameObject().SetActive(false);
    if (engine::RectTransform* strip = notifyBG.Get()) {
        // The full width must be read before the strip is collapsed to 0 on the next line. A
        // second Init on a collapsed strip would record 0, and the strip would no longer unroll.
        defaultNotifyBGSizeDelta = strip->SizeDelta();
        strip->SetSizeDelta({0, defaultNotifyBGSizeDelta.y});
    }
    if (engine::Text* text = msgTextField.Get()) {
        defaultTextColor = text->GetColor();
    }
}

// The returned promise resolves when this toast has finished, not when it is queued. A null entity
// is logged and answered at once without touching the count or the node.
engine::Promise<void> UnlockDecorNotifyHUD::AddNotif(std::shared_ptr<Entity> entity, std::string msg)
{
    if (entity == nullptr) {
        GameLogger::error("entity is null UnlockDecorNotifyHUD");
        return engine::Promise<void>::Resolved();
    }
    GetGameObject().SetActive(true);
    // Counted at queueing time, so a toast still waiting keeps the node active when the one before
    // it ends. With two queued, the count goes from 2 to 1 and the node stays; at 0 it is hidden.
    ++inQueue;
    engine::Promise<void> done;
    engine::Handle<UnlockDecorNotifyHUD> self(this);
    // Storing the chained promise back makes the next request wait for this one. The handle lets a
    // link that runs after the HUD is destroyed finish without touching it.
    notifSequence = notifSequence.Then([self, entity = std::move(entity), msg = std::move(msg)] {
        return self ? self->ShowNotif(entity, msg) : engine::Promise<void>::Resolved();
    });
    notifSequence.Done([self, done]() mutable {
        // Resolved before the count is tested, so if the caller queues another toast in response,
        // the node is not switched off under it.
        done.Resolve();
        if (self && self->inQueue == 0) {
            if (engine::RectTransform* holder = self->entityIconHolder.Get()) {
                Utils::RemoveAllChilds(holder->GetGameObject());
            }
            self->GetGameObject().SetActive(false);
        }
    });
    return done;
}

engine::Promise<void> UnlockDecorNotifyHUD::ShowNotif(std::shared_ptr<Entity> entity, const std::string& msg)
{
    engine::RectTransform* holder = entityIconHolder.Get();
    if (holder == nullptr) {
        // The usual decrement sits at the end of the icon chain, which this early return never
        // reaches; without it the node would stay active for good.
        --inQueue;
        return engine::Promise<void>::Resolved();
    }
    // Removes the icon of the previous toast, which otherwise stays in the holder, scaled to 0,
    // and would be taken as child 0 by the next flight.
    Utils::RemoveAllChilds(holder->GetGameObject());
    if (engine::Image* shop = shopIcon.Get()) {
        shop->SetColor({1, 1, 1, 0});
    }
    if (engine::CanvasGroup* group = entityIconCanvasGroup.Get()) {
        group->SetAlpha(0);
    }
    holder->SetLocalScale({0, 0, 0});
    if (engine::Text* text = msgTextField.Get()) {
        // Starts from the saved colour, because the previous toast faded the text's own alpha to
        // 0.
        engine::Color hidden = defaultTextColor;
        hidden.a = 0;
        text->SetColor(hidden);
        text->SetText(msg);
    }
    engine::Promise<void> shown;
    engine::Handle<UnlockDecorNotifyHUD> self(this);
    IconPlacer::InstantiateEntityIconInsideRect(*holder, entity.get(), 1, 5)
        .Then([self](const engine::Handle<engine::GameObject>& picture) {
            // The icon may arrive after the HUD or its holder is gone, so both are looked up again
            // here.
            engine::RectTransform* place = self ? self->entityIconHolder.Get() : nullptr;
            if (place == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            if (!picture) {
                ToastPlaceholder(*place);
                engine::Log::Write(engine::LogLevel::Debug, "ShowNotif content is null UnlockDecorNotifyHUD");
            } else if (auto* rect = picture->GetComponent<engine::RectTransform>()) {
                const engine::Vector2 size = rect->SizeDelta();
                // A height of 0 gives ratio 0, which falls outside the square range and avoids a
                // division by zero.
                const float ratio = size.y > 0 ? size.x / size.y : 0;
                if (ratio > TOAST_SQUARE_MIN && ratio < TOAST_SQUARE_MAX) {
                    RectFitter::FitRectTransformScale(rect, place, SQUARE_FIT_MARGIN);
                }
            }
            return self->ShowEntityAndText();
        })
        .Done([self, shown]() mutable {
            if (self) {
                // Lowered before shown resolves, since that leads to AddNotif's final step, which
                // hides the node only if it finds 0.
                --self->inQueue;
            }
            shown.Resolve();
        });
    return shown;
}

engine::Promise<void> UnlockDecorNotifyHUD::ShowEntityAndText()
{
    // A fresh promise for this toast. It is resolved much later, at the end of RollBack's
    // sequence, after the hold and the flight.
    _shown = engine::Promise<void>();
    _tweens.Kill();
    _tweens = engine::Sequence::Create();
    if (engine::RectTransform* holder = entityIconHolder.Get()) {
        // Scale and alpha are both inserted at 0 and so run together; the pause, the strip and the
        // text are appended and follow in turn.
        _tweens.Insert(0, ToastScale(*holder, 1, POP_TIME).SetEase(engine::Ease::OutSine));
    }
    if (engine::CanvasGroup* group = entityIconCanvasGroup.Get()) {
        _tweens.Insert(0, ToastGroupAlpha(*group, 1, POP_TIME));
    }
    _tweens.AppendInterval(PAUSE_TIME);
    if (engine::RectTransform* strip = notifyBG.Get()) {
        _tweens.Append(ToastWidth(*strip, defaultNotifyBGSizeDelta.x, UNROLL_TIME));
    }
    if (engine::Text* text = msgTextField.Get()) {
        // Fades to the saved alpha rather than to 1, so a text designed half transparent comes
        // back that way.
        _tweens.Append(ToastGraphicAlpha(*text, defaultTextColor.a, TEXT_FADE_TIME));
    }
    _tweens.AppendCallback([this] { StartHold(); });
    // Ties the sequence to the object's life, as its callback uses a bare this.
    _tweens.SetLink(GetGameObject().LifeToken());
    return _shown;
}

// A tap or the end of the wait, whichever comes first, ends the hold once.
void UnlockDecorNotifyHUD::StartHold()
{
    _holding = true;
    if (BasicButton* button = notifyBGButton.Get()) {
        button->onClick().Subscribe([this](const engine::Unit&) {
            _hold.Kill();
            EndHold();
        });
    }
    // The wait is a sequence of its own, so a tap can kill it without touching _tweens, which
    // RollBack replaces.
    _hold = engine::Sequence::Create().AppendInterval(HOLD_TIME).AppendCallback([this] { EndHold(); });
    _hold.SetLink(GetGameObject().LifeToken());
}

void UnlockDecorNotifyHUD::EndHold()
{
    // Lets the first of the two triggers through; a second call would start another roll-back over
    // the running one.
    if (!_holding) {
        return;
    }
    _holding = false;
    if (BasicButton* button = notifyBGButton.Get()) {
        // Removes the tap handler, since StartHold subscribes a new one for every toast and they
        // would pile up.
        button->onClick().Clear();
    }
    RollBack();
}

void UnlockDecorNotifyHUD::RollBack()
{
    _tweens = engine::Sequence::Create();
    if (engine::Text* text = msgTextField.Get()) {
        _tweens.Append(ToastGraphicAlpha(*text, 0, TEXT_FADE_TIME));
    }
    if (engine::RectTransform* strip = notifyBG.Get()) {
        _tweens.Append(ToastWidth(*strip, 0, UNROLL_TIME));
    }
    if (engine::Image* shop = shopIcon.Get()) {
        // Joined to the strip's shrinking, so the shop icon has appeared by the time the item
        // flies to it.
        _tweens.Join(ToastGraphicAlpha(*shop, 1, UNROLL_TIME));
    }
    engine::Handle<UnlockDecorNotifyHUD> self(this);
    _tweens.AppendCallback([self] {
        if (!self) {
            return;
        }
        self->MoveIconToShop().Done([self] {
            // Guards against resolving the promise a second time.
            if (self && self->_shown.IsPending()) {
                self->_shown.Resolve();
            }
        });
    });
    _tweens.SetLink(GetGameObject().LifeToken());
}

engine::Promise<void> UnlockDecorNotifyHUD::MoveIconToShop()
{
    engine::RectTransform* holder = entityIconHolder.Get();
    engine::Image* shop = shopIcon.Get();
    // Without an icon or a destination there is nothing to fly, and the finished promise lets the
    // toast end normally.
    if (holder == nullptr || shop == nullptr || holder->GetGameObject().ChildCount() == 0) {
        return engine::Promise<void>::Resolved();
    }
    engine::Transform& icon = holder->GetGameObject().GetChild(0).GetTransform();
    const engine::Vector3 start = icon.LocalPosition();
    // The shop's position is converted into the holder's space because the icon, a child of the
    // holder, is moved by its local position.
    const engine::Vector3 target = holder->InverseTransformPoint(shop->GetTransform().Position());
    // The curve's control point is the midpoint raised by a quarter of the screen height. From (0,
    // 0) to (300, -200) on a screen 1080 high it is (150, 170), so the icon travels in an arc.
    const engine::Vector3 control{(start.x + target.x) / 2, (start.y + target.y) / 2 + static_cast<float>(engine::Screen::Height()) / 4, 0};
    engine::Promise<void> landed;
    engine::Handle<engine::Transform> flying(&icon);
    engine::Sequence flight = engine::Sequence::Create();
    // Shrinks relative to the current scale, because a square icon may already have been fitted:
    // 0.5 becomes 0.4.
    flight.Insert(TOAST_FLIGHT_SCALE_DELAY, ToastScale(icon, icon.LocalScale().x * TOAST_FLIGHT_SCALE, TOAST_FLIGHT_SCALE_TIME));
    flight.Insert(0, engine::Tween::To([] { return 0.0f; },
                         [flying, start, control, target](float t) {
                             if (flying) {
                                 flying->SetLocalPosition(Utils::Bezier2(start, control, target, t));
                             }
                         },
                         1.0f, FLIGHT_TIME));
    // Times are counted from the landing: the icon vanishes between 0.125 and 0.2 s after it,
    // while the shop icon shakes for 0.25 s and fades out in the first 0.15 s.
    flight.Insert(FLIGHT_TIME + TOAST_LAND_DELAY, ToastScale(icon, 0, TOAST_LAND_SCALE_TIME));
    flight.Insert(FLIGHT_TIME, ToastShake(shop->GetTransform()));
    flight.Insert(FLIGHT_TIME, ToastGraphicAlpha(*shop, 0, TOAST_SHOP_FADE_TIME));
    flight.AppendCallback([landed]() mutable { landed.Resolve(); });
    flight.SetLink(GetGameObject().LifeToken());
    // Resolves from the callback appended after the landing effects, so the next toast does not
    // start while the shop icon is still shaking.
    return landed;
}

void UnlockDecorNotifyHUD::OnDestroy()
{
    // Both sequences have callbacks that use this object, so they are stopped here; the flight is
    // not kept in a member and relies on its link.
    _tweens.Kill();
    _hold.Kill();
}
