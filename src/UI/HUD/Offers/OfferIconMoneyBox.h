#pragma once
// The HUD icon of a money box: the box's liquid follows its count, a bubble
// pops with each gain, the first drop plays a large first-show animation
// (several boxes' first shows play one after another), and every drop flies
// from where it was won into the box.

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class AbstractAnimationController;
class UserOfferMoneyBox;

class OfferIconMoneyBox : public OfferIcon {
public:
    static constexpr std::string_view DROP_ANIM_CREATE = "st_0";
    static constexpr std::string_view DROP_ANIM_FLY = "st_1";
    static constexpr std::string_view DROP_ANIM_SUCCESS = "st_2";
    static constexpr std::string_view DROP_ANIM_FAIL = "st_3";
    static constexpr float LEVEL_DURATION = 1.0f;
    // The level of an emptied box: twice the bar's height below the empty mark.
    static constexpr float EMPTY_LEVEL = -2.0f;
    static constexpr float INIT_BACK_FADE_IN = 0.5f;
    static constexpr float INIT_BACK_FADE_OUT = 1.0f;
    static constexpr float FIRST_SHOW_END_SCALE = 0.4f;

    struct IconItem {
        MoneyBoxType Type = MoneyBoxType::Crystals;
        engine::Handle<engine::GameObject> Icon;
        engine::Handle<engine::GameObject> BigIcon;
    };

    float dropFlyDuration = 2.0f;
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::Image> initBack;
    engine::Handle<engine::RectTransform> countPanel;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::GameObject> _timerContainer;
    std::vector<IconItem> Icons;

    UserOfferMoneyBox* Offer() const { return _offer.get(); }
    int LastCount() const { return _lastCount; }
    // The liquid's fill: 0 empty, 1 full, EMPTY_LEVEL once emptied.
    float Level() const { return _level; }
    AbstractAnimationController* Animator() const;
    AbstractAnimationController* FirstInitAnimator() const;
    // "Offers/MoneyBox/" and the box type's name: the drop object.
    std::string ItemPath() const;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void OnTimer() override;
    void ValueUpdated(int value);
    void UpdateProgress(int value);
    void ShowTextCount(int value);
    engine::Promise<void> PlayAnim(const std::string& animName, bool loop);
    void PlayIdle();
    engine::Promise<void> FirstInit();
    engine::Promise<void> Drop(int count, std::optional<engine::Vector3> startDropPosition, bool isFirstDrop);

protected:
    void OnDestroy() override;
    // The box's name, as its window's title gives it.
    std::string StandInName() const override;
    void OnChangeLocale() override;

private:
    const IconItem* SelectItem() const;
    // A box (or its first-show object) drawn as a plain tile, having no art,
    // carries the box's name, so that the boxes tell apart; a tile that
    // already carries one takes the name again.
    void LabelPlainBox(engine::GameObject& box) const;
    void SetLevel(float fill);
    void AnimateLevel(float from, float to, bool thenIdle);
    bool FirstShowPartsExist() const;
    void FirstInitSteps(class EveryThenPromise& chain);
    // Moves the object, under any parent, onto this icon in `dropFlyDuration`, scaling it to `endScale`.
    engine::Promise<void> FlyToIcon(engine::Transform& flying, float endScale);
    void EndFirstInit();

    // The chain of first shows of every box; each show waits for the one before.
    static inline std::optional<engine::Promise<void>> WaitOtherPromise;

    std::shared_ptr<UserOfferMoneyBox> _offer;
    int _lastCount = -1;
    float _level = 0;
    engine::Disposable Observable;
    engine::Handle<AbstractAnimationController> _animator;
    engine::Handle<AbstractAnimationController> _firstInitAnimator;
    engine::Tween _levelTween;
    std::vector<engine::Tween> _bubbleTweens;
};
