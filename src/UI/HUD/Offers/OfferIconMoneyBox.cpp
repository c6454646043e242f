/*
 * Shows a money box filling up and plays the items that drop into it. SetData picks the artwork
 * for the offer's box type, creates its animators and subscribes to the count; each new count goes
 * through ValueUpdated to UpdateProgress, which compares it with _lastCount to move the level and
 * show the gain. Drop flies an item to the icon, or for a first drop runs FirstInit, where a big
 * box appears and shrinks into the icon. Asynchronous steps hold handles, because the icon or the
 * item may be destroyed while they run.
 */
#include "UI/HUD/Offers/OfferIconMoneyBox.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCrystalWindow.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/TolerantStringEnumConverter.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <stdexcept>

namespace {

// Looks the type up in the enum's member table; a value without an entry gives its number as text,
// so paths and log messages still carry something.
std::string BoxTypeName(MoneyBoxType type)
{
    for (const auto& member : TolerantEnumMembers<MoneyBoxType>::Members) {
        if (member.Member == type) {
            return std::string(member.Name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void SetShown(const engine::Handle<T>& component, bool shown)
{
    Util::SetActive(component.Get(), shown);
}

void PlaySound(const std::string& name)
{
    if (Game::Sound) {
        Game::Sound->PlaySound(name);
    }
}

std::string CollectSound(MoneyBoxType type)
{
    switch (type) {
    case MoneyBoxType::Coins:
        return "coins";
    case MoneyBoxType::Energy:
        return "getting_stars";
    case MoneyBoxType::Crystals:
        // Crystals share the final return with any value outside the enum.
        break;
    }
    return "diamond";
}

// Gives an already rejected promise, which is how a step here breaks off the chain it belongs to.
engine::Promise<void> Stop(const char* why) { return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why))); }

engine::GameObject* TopLayer()
{
    return Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
}

} // namespace

AbstractAnimationController* OfferIconMoneyBox::Animator() const { return _animator.Get(); }

AbstractAnimationController* OfferIconMoneyBox::FirstInitAnimator() const { return _firstInitAnimator.Get(); }

std::string OfferIconMoneyBox::ItemPath() const
{
    // Drop loads its flying item from this path; without an offer the crystal type is used.
    return "Offers/MoneyBox/" + BoxTypeName(_offer ? _offer->BoxType : MoneyBoxType::Crystals);
}

void OfferIconMoneyBox::OnDestroy()
{
    // The count subscription and the level tween call back into this icon, so they end before the
    // base teardown.
    Observable.Dispose();
    _levelTween.Kill();
    for (engine::Tween& tween : _bubbleTweens) {
        tween.Kill();
    }
    OfferIcon::OnDestroy();
}

void OfferIconMoneyBox::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    _offer = std::dynamic_pointer_cast<UserOfferMoneyBox>(data);
    SetShown(glow, false);
    SetShown(initBack, false);
    SetShown(countPanel, false);
    const IconItem* item = SelectItem();
    const std::string typeName = BoxTypeName(_offer ? _offer->BoxType : MoneyBoxType::Crystals);
    // The small icon is required. The big one only serves the first show, so its absence is logged
    // as a warning and leaves _firstInitAnimator null.
    if (item == nullptr || !item->Icon) {
        GameLogger::error("Moneybox icon " + typeName + " is not assigned");
        return;
    }
    if (!item->BigIcon) {
        GameLogger::warning("Moneybox big icon " + typeName + " is not assigned");
    }
    for (const IconItem& entry : Icons) {
        // The item points into Icons, so comparing addresses marks exactly the chosen entry. Big
        // icons stay hidden until the first show.
        SetShown(entry.Icon, &entry == item);
        SetShown(entry.BigIcon, false);
    }
    LabelPlainBox(*item->Icon);
    if (item->BigIcon) {
        LabelPlainBox(*item->BigIcon);
    }
    _animator = &AnimationControllerFactory::CreateAnimationController(*item->Icon);
    _firstInitAnimator = item->BigIcon ? &AnimationControllerFactory::CreateAnimationController(*item->BigIcon)
                                       : nullptr;
    if (!_offer) {
        return;
    }
    // Recorded before the first ValueUpdated so that the starting count is not taken for a gain. A
    // box at 30 of 100 goes straight to level 0.3, with no tween and no bubble.
    _lastCount = _offer->Count().Value();
    ValueUpdated(_lastCount);
    // Ends the subscription to the earlier offer's count, so that only the new one drives the
    // icon.
    Observable.Dispose();
    Observable = _offer->Count().Subscribe([this](int value) { ValueUpdated(value); });
}

std::string OfferIconMoneyBox::StandInName() const
{
    // Reads Data() because the base SetData can ask for the name before _offer is assigned.
    const auto* box = dynamic_cast<const UserOfferMoneyBox*>(Data());
    return box != nullptr ? Utils::Localize(OfferMoneyboxCrystalWindow::TextKey(*box, "_window_title")) : std::string();
}

void OfferIconMoneyBox::LabelPlainBox(engine::GameObject& box) const
{
    auto* picture = box.GetComponent<engine::Image>();
    const std::string name = StandInName();
    // Nothing is drawn for an empty name or one that begins with '@'.
    if (picture == nullptr || name.empty() || name.starts_with('@')) {
        return;
    }
    const std::optional<engine::Sprite>& shown = picture->GetSprite();
    if (shown && !engine::SpriteStandIn::FromPath(shown->PicturePath)) {
        return;
    }
    // The tile keeps the box's colour through its tint.
    picture->SetSprite(engine::SpriteStandIn{engine::Color::White(), name}.ToSprite());
}

void OfferIconMoneyBox::OnChangeLocale()
{
    OfferIcon::OnChangeLocale();
    // The box pictures carry the name themselves, so both sizes are labelled again in the new
    // language.
    if (const IconItem* item = SelectItem(); item != nullptr && item->Icon) {
        LabelPlainBox(*item->Icon);
        if (item->BigIcon) {
            LabelPlainBox(*item->BigIcon);
        }
    }
}

// The result points into Icons and is valid only while that list is unchanged. If two entries
// share a type, the first one wins.
const OfferIconMoneyBox::IconItem* OfferIconMoneyBox::SelectItem() const
{
    if (!_offer) {
        return nullptr;
    }
    for (const IconItem& entry : Icons) {
        if (entry.Type == _offer->BoxType) {
            return &entry;
        }
    }
    return nullptr;
}

void OfferIconMoneyBox::OnTimer()
{
    if (!_offer) {
        return;
    }
    // Replaces the base tick: the offer decides whether a countdown is due, and the whole
    // container is hidden when it is not.
    const bool countdown = _offer->NeedTimeLeft.Value();
    SetShown(_timerContainer, countdown);
    if (countdown && timeText) {
        timeText->SetText(_offer->TimeLeftString());
    }
}

void OfferIconMoneyBox::ValueUpdated(int value)
{
    if (!_offer) {
        return;
    }
    SetShown(glow, value >= _offer->MaxCount());
    UpdateProgress(value);
}

void OfferIconMoneyBox::UpdateProgress(int value)
{
    // At least 1, so the division below cannot be by zero. A count of 30 with a maximum of 120
    // gives a fill of 0.25.
    const int maxCount = std::max(_offer->MaxCount(), 1);
    const auto fill = [maxCount](int count) { return static_cast<float>(count) / static_cast<float>(maxCount); };
    // With a maximum of 100, going from 80 to 100 enters here: the level jumps to 1 and the
    // closing animation plays before the idle one. Going from 80 to 90 takes the last branch and
    // slides from 0.8 to 0.9.
    if (_lastCount < _offer->MaxCount() && value >= _offer->MaxCount()) {
        // Just filled up.
        _levelTween.Kill();
        SetLevel(1);
        engine::Handle<OfferIconMoneyBox> self(this);
        PlayAnim("close_full", false).Done([self] {
            if (self) {
                self->PlayIdle();
            }
        }, [](const std::exception_ptr&) {});
    } else if (value == _lastCount) {
        PlayIdle();
        SetLevel(fill(_lastCount));
    } else {
        // A count below 1 slides to EMPTY_LEVEL instead of to its computed fill.
        AnimateLevel(fill(_lastCount), value < 1 ? EMPTY_LEVEL : fill(value), true);
    }
    // The gain must be taken before _lastCount is overwritten. Emptying a box from 40 to 0 gives
    // -40, for which no bubble appears.
    ShowTextCount(value - _lastCount);
    _lastCount = value;
}

// The "progress" bone follows the level between the "bar_0" and "bar_100" marks.
void OfferIconMoneyBox::SetLevel(float fill)
{
    // Stored before the bone checks, because the level tween reads _level back as its current
    // value.
    _level = fill;
    AbstractAnimationController* animator = Animator();
    engine::GameObject* progress = animator != nullptr ? animator->GetGameObject().Find("progress") : nullptr;
    if (progress == nullptr || !animator->HasBone("bar_0") || !animator->HasBone("bar_100")) {
        return;
    }
    const engine::Vector2 empty = animator->GetBoneLocalPosition("bar_0");
    const engine::Vector2 full = animator->GetBoneLocalPosition("bar_100");
    // Only the height is interpolated. With the marks at heights 10 and 60, a fill of 0.25 puts
    // the bone at 10 + 0.25 * 50 = 22.5.
    progress->GetTransform().SetLocalPosition({empty.x, empty.y + fill * (full.y - empty.y), 0});
}

void OfferIconMoneyBox::AnimateLevel(float from, float to, bool thenIdle)
{
    // One level tween runs at a time; a new count stops the old slide and starts from the given
    // level.
    _levelTween.Kill();
    _level = from;
    engine::Handle<OfferIconMoneyBox> self(this);
    _levelTween = engine::Tween::To([this] { return _level; }, [this](float fill) { SetLevel(fill); }, to, LEVEL_DURATION)
                      .SetLink(LifeToken())
                      .OnComplete([self, thenIdle] {
                          if (self && thenIdle) {
                              self->PlayIdle();
                          }
                      });
}

void OfferIconMoneyBox::ShowTextCount(int value)
{
    // Losses and unchanged counts show no bubble.
    if (value < 1 || !countPanel) {
        return;
    }
    // A new gain restarts the bubble.
    for (engine::Tween& tween : _bubbleTweens) {
        tween.Kill();
    }
    _bubbleTweens.clear();
    if (countText) {
        countText->SetText("+" + std::to_string(value));
    }
    // Shown only after the kills above: a killed tween rejects its promise, and the last step of
    // that older chain hides this same panel.
    countPanel->GetGameObject().SetActive(true);
    countPanel->SetLocalScale({0, 0, 0});
    const engine::Handle<engine::RectTransform> panel = countPanel;
    const engine::Handle<OfferIconMoneyBox> self(this);
    // Scales the bubble evenly on all axes and gives a promise for the end. The handles are tested
    // on each call because the second one comes after a wait, when either object may be gone.
    const auto scaleTo = [self, panel](float scale, float duration) {
        if (!self || !panel) {
            return Stop("the gain bubble is gone");
        }
        engine::Promise<void> done;
        engine::RectTransform* rect = panel.Get();
        self->_bubbleTweens.push_back(engine::Tween::To([rect] { return rect->LocalScale(); },
            [rect](engine::Vector3 value) { rect->SetLocalScale(value); }, {scale, scale, scale}, duration)
                                          .SetLink(rect->LifeToken())
                                          .OnComplete([done]() mutable { done.Resolve(); })
                                          .OnKill([done]() mutable {
                                              // A finished tween has already resolved the promise,
                                              // so only one stopped midway rejects it.
                                              if (done.IsPending()) {
                                                  done.Reject();
                                              }
                                          }));
        return done;
    };
    // Grows for 0.2 s, stays for 1 s and shrinks for 0.2 s, about 1.4 s in all. The panel is
    // hidden at the end whether the chain completes or breaks off.
    scaleTo(1, 0.2f)
        .Then([] { return engine::Waits::Seconds(1); })
        .Then([scaleTo] { return scaleTo(0, 0.2f); })
        .Finally([panel] {
            if (panel) {
                panel->GetGameObject().SetActive(false);
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

// Without an animator the promise is rejected. Callers pass an empty failure handler, so a box
// without animation simply stays still.
engine::Promise<void> OfferIconMoneyBox::PlayAnim(const std::string& animName, bool loop)
{
    AbstractAnimationController* animator = Animator();
    return animator != nullptr ? animator->Play(animName, loop) : Stop("the money box has no animation");
}

void OfferIconMoneyBox::PlayIdle()
{
    PlayAnim(_offer && _offer->IsFull() ? "full" : "idle", true).Done([] {}, [](const std::exception_ptr&) {});
}

bool OfferIconMoneyBox::FirstShowPartsExist() const { return _firstInitAnimator && initBack; }

// Each show is guarded by its own icon, so a box gone before its turn skips only its own steps.
engine::Promise<void> OfferIconMoneyBox::FirstInit()
{
    // Without a big box there is nothing to show, so the promise is resolved at once and the icon
    // stays visible.
    if (!FirstInitAnimator()) {
        return engine::Promise<void>::Resolved();
    }
    // The small icon is transparent until the big box has landed on it; EndFirstInit restores it
    // if the show breaks off.
    Utils::SetAlpha(GetGameObject(), 0);
    // A failure of the earlier show is swallowed here, so it delays this one but does not cancel
    // it.
    const engine::Promise<void> previous = WaitOtherPromise ? WaitOtherPromise->Catch([](const std::exception_ptr&) {})
                                                            : engine::Promise<void>::Resolved();
    const engine::Handle<OfferIconMoneyBox> self(this);
    // The steps use self, initBack and the big box's animator without testing them, relying on
    // this guard.
    EveryThenPromise chain([self] {
        return self && self->FirstShowPartsExist() ? engine::Promise<void>::Resolved() : Stop("the money box is gone");
    });
    chain.Then([previous] { return previous; });
    FirstInitSteps(chain);
    // Runs after success and failure alike, so the alpha and the borrowed parts are put back in
    // both cases.
    const engine::Promise<void> whole = chain.Base().Finally([self] {
        if (self) {
            self->EndFirstInit();
        }
    });
    // Stores the chain with its cleanup included, so a show that waits on it begins only after the
    // parts are back in place.
    WaitOtherPromise = whole;
    return whole;
}

void OfferIconMoneyBox::FirstInitSteps(EveryThenPromise& chain)
{
    const engine::Handle<OfferIconMoneyBox> self(this);
    chain.Then([self] {
        PlaySound("1_10_sun_ray_on_water");
        engine::GameObject& back = self->initBack->GetGameObject();
        back.SetActive(true);
        // Moved to the HUD's top layer for the show when there is one; EndFirstInit brings it back
        // under the icon.
        if (engine::GameObject* top = TopLayer()) {
            back.SetParent(top, false);
        }
        back.GetTransform().SetLocalPosition({0, 0, 0});
        return Utils::ToPromise(Utils::DOFade(self->initBack->GetRectTransform(), 1, INIT_BACK_FADE_IN, 0));
    });
    chain.Then([self] {
        engine::GameObject& big = self->_firstInitAnimator->GetGameObject();
        big.SetActive(true);
        if (engine::GameObject* top = TopLayer()) {
            big.SetParent(top, false);
        }
        big.GetTransform().SetLocalPosition({0, 0, 0});
        return self->_firstInitAnimator->Play("in", false);
    });
    chain.Then([] { return engine::Waits::Seconds(1.2f); });
    chain.Then([self] {
        // This fade is not waited for, so the backdrop clears while the box is flying.
        Utils::DOFade(self->initBack->GetRectTransform(), 0, INIT_BACK_FADE_OUT);
        return self->FlyToIcon(self->_firstInitAnimator->GetTransform(), FIRST_SHOW_END_SCALE);
    });
    chain.Then([self] {
        // The icon appears once the big box has reached it, just before the box plays its way out.
        Utils::SetAlpha(self->GetGameObject(), 1);
        return self->_firstInitAnimator->Play("out", false);
    });
}

engine::Promise<void> OfferIconMoneyBox::FlyToIcon(engine::Transform& flying, float endScale)
{
    const engine::Transform* parent = flying.Parent();
    // The tween moves the local position, so the icon's world position is converted into the
    // parent's space. Under an unscaled, unrotated parent at (100, 50), an icon at (130, 90) gives
    // a target of (30, 40).
    const engine::Vector3 target
        = parent != nullptr ? parent->InverseTransformPoint(GetTransform().Position()) : GetTransform().Position();
    engine::Transform* moved = &flying;
    // The tweens work on a raw pointer, so they are linked to the life of the object being moved.
    const auto life = flying.LifeToken();
    const engine::Tween move = engine::Tween::To([moved] { return moved->LocalPosition(); },
        [moved](engine::Vector3 position) { moved->SetLocalPosition(position); }, target, dropFlyDuration)
                                   .SetLink(life);
    const engine::Tween scale = engine::Tween::To([moved] { return moved->LocalScale(); },
        [moved](engine::Vector3 value) { moved->SetLocalScale(value); }, {endScale, endScale, endScale}, dropFlyDuration)
                                    .SetLink(life);
    // Moving and scaling run side by side for the same duration; the promise waits for both.
    return engine::Promise<void>::All({Utils::ToPromise(move), Utils::ToPromise(scale)});
}

void OfferIconMoneyBox::EndFirstInit()
{
    // Restored before the check below, so the icon becomes visible even when the show's parts are
    // gone.
    Utils::SetAlpha(GetGameObject(), 1);
    if (!FirstShowPartsExist()) {
        return;
    }
    // Both parts are hidden and returned to the icon, which undoes the move to the top layer.
    engine::GameObject& big = _firstInitAnimator->GetGameObject();
    big.SetActive(false);
    big.SetParent(&GetGameObject(), false);
    initBack->GetGameObject().SetActive(false);
    initBack->GetGameObject().SetParent(&GetGameObject(), false);
}

// Plays one drop and resolves when its item has finished and been destroyed. A count of 5 opens
// the box, flies the item in, then plays "close" with the success animation. A count of 0 leaves
// the box shut during the flight, then plays "dodge" with the failure animation. A first drop runs
// the introduction instead and uses neither the count nor the start position.
engine::Promise<void> OfferIconMoneyBox::Drop(int count, std::optional<engine::Vector3> startDropPosition, bool isFirstDrop)
{
    if (isFirstDrop) {
        return FirstInit();
    }
    const std::string path = ItemPath();
    const auto source = WindowTemplates::Load(path);
    if (!source) {
        GameLogger::warning("Moneybox item not found: " + path);
        return Stop("no money box drop");
    }
    engine::GameObject& drop = source->Instantiate(TopLayer());
    drop.GetTransform().SetLocalPosition(startDropPosition.value_or(engine::Vector3{0, 0, 0}));
    AbstractAnimationController& dropAnimator = AnimationControllerFactory::CreateAnimationController(drop);
    // Not waited for: a missing or broken animation must not hold up the flight.
    dropAnimator.Play(std::string(DROP_ANIM_CREATE), false).Done([] {}, [](const std::exception_ptr&) {});
    const engine::Handle<OfferIconMoneyBox> self(this);
    const engine::Handle<AbstractAnimationController> dropHandle(&dropAnimator);
    EveryThenPromise chain([self, dropHandle] {
        return self && dropHandle ? engine::Promise<void>::Resolved() : Stop("the money box drop is gone");
    });
    chain.Then([self, dropHandle, count] {
        PlaySound("07_pb_move");
        if (count > 0) {
            // The lid opens while the item is already on its way, so this promise is not returned
            // to the chain.
            self->PlayAnim("open", false).Done([] {}, [](const std::exception_ptr&) {});
        }
        dropHandle->Play(std::string(DROP_ANIM_FLY), true).Done([] {}, [](const std::exception_ptr&) {});
    });
    chain.Then([self, dropHandle] { return self->FlyToIcon(dropHandle->GetTransform(), 1); });
    // Serves as both the success and the failure handler of the flight. If the icon vanished on
    // the way, its sound and animation are skipped but the item still plays its ending; if the
    // item itself is gone, the promise is rejected.
    const auto land = [self, dropHandle, count] {
        if (!dropHandle) {
            return Stop("the money box drop is gone");
        }
        if (self) {
            PlaySound(CollectSound(self->_offer ? self->_offer->BoxType : MoneyBoxType::Crystals));
            self->PlayAnim(count < 1 ? "dodge" : "close", false).Done([self] {
                if (self) {
                    self->PlayIdle();
                }
            }, [](const std::exception_ptr&) {});
        }
        return dropHandle->Play(std::string(count < 1 ? DROP_ANIM_FAIL : DROP_ANIM_SUCCESS), false);
    };
    return chain.Base()
        .Then(land, [land](const std::exception_ptr&) { return land(); })
        .Finally([dropHandle] {
            if (dropHandle) {
                // The item was instantiated for this drop alone, so it is destroyed whichever way
                // the chain ended.
                engine::Object::Destroy(&dropHandle->GetGameObject());
            }
        });
}
