#pragma once
// The camp of the fourth meta event: a sideways scroll over its five items
// (wheel, bar table, pool, yoga mat, bike), each a skeletal animation whose
// pose tells how far the camp is built, and a bubble that sends the player to
// the island of the task at hand.

#include "User/Offers/Meta4State.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
} // namespace engine
class BasicButton;
class ButtonText;
class SpineSkeletonGraphicAnimationController;
class TutorHand;

class Meta4CampScroll : public engine::Component {
public:
    static constexpr float SCROLL_DURATION = 0.4f;
    static constexpr float SCROLL_STEP = 0.5f;
    static constexpr float SCROLL_LEFT_BUTTON_LIMIT = 0.15f;
    static constexpr float SCROLL_RIGHT_BUTTON_LIMIT = 0.85f;
    static constexpr int ITEM_COUNT = 5;

    engine::Handle<engine::ScrollRect> scrollView;
    BasicButton* leftButton = nullptr;
    BasicButton* rightButton = nullptr;
    std::array<engine::Handle<SpineSkeletonGraphicAnimationController>, ITEM_COUNT> items;
    std::array<engine::Transform*, ITEM_COUNT> points{};
    engine::GameObject* gotoBubble = nullptr;
    engine::Handle<engine::Text> gotoText;
    ButtonText* gotoButton = nullptr;
    std::array<float, ITEM_COUNT> itemHorNormalPositions{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    engine::Event<> GotoButtonClickEvent;

    void Init(const std::string& islandName);
    // Throws std::out_of_range for a value outside the steps.
    void ShowState(Meta4State state);
    void LockButtons();
    void UnlockButtons();
    void ShowGotoBubble(int i, bool withHand);
    void ScrollTo(float position);
    std::string GotoText(int i) const;

    engine::Promise<void> ShowWheelEnable();
    engine::Promise<void> ShowWheelAdded();
    engine::Promise<void> ShowWheelGoIn();
    engine::Promise<void> ShowWheelGoOut();
    engine::Promise<void> ShowTableEnable();
    engine::Promise<void> ShowTableAdded();
    engine::Promise<void> ShowPoolEnable();
    engine::Promise<void> ShowPool1Added();
    engine::Promise<void> ShowPool2Added();
    engine::Promise<void> ShowYogaEnable();
    engine::Promise<void> ShowYogaAdded();
    engine::Promise<void> ShowYogaDo();
    engine::Promise<void> ShowBikeEnable();
    engine::Promise<void> ShowBikeAdded();
    engine::Promise<void> ShowBikeSit();
    engine::Promise<void> ShowBikeRun();

    void SetButtonsEnable(float position);
    void OnLeftClick();
    void OnRightClick();
    TutorHand* Hand() const { return _tutorHand.Get(); }

protected:
    void OnDestroy() override;

private:
    // Item `index` (from 0) plays `from`, then loops `to`.
    engine::Promise<void> Step(int index, const char* from, const char* to);
    // The bubble of item `index` with a hand, the scroll moved to `position` first.
    engine::Promise<void> Enable(int index, int position);
    void TweenTo(float position);

    std::string _islandName;
    engine::Handle<TutorHand> _tutorHand;
    engine::Tween _scrollTween;
    engine::CompositeDisposable _listeners;
};
