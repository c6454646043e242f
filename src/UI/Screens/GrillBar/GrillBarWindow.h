#pragma once
// The grill bar's window: the order slots on a board, a bubble explaining the
// selected one, the held count of its input, the cook, and one button that
// cooks, buys the missing input and cooks, or cuts a cooldown short. The
// selection is remembered while the app runs.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class GrillBarBoardElement;
class GrillBarBubble;
class ItemCountView;
class UserGrillBar;

class GrillBarWindow : public AbstractWindow {
public:
    static constexpr const char* IDLE = "st_0";
    static constexpr const char* SELECT = "st_0";
    static constexpr const char* WORK = "st_1";

    // The selected slot number; 0 is none.
    static inline int CurrentSlotIndex = 0;

    // Null when there is no window controller or the window is refused.
    static GrillBarWindow* Of();

    std::string ClassName() const override { return "GrillBarWindow"; }

    void Init();
    void UpdateBuyBtn();
    void UpdateBowlCounter(bool forceHide = false);
    void RunSlotContract();

    static UserGrillBar* GrillBar();
    bool IsCurrentSlotOnCD() const;
    static bool IsNoSlotSelected() { return CurrentSlotIndex == 0; }

    engine::Handle<engine::Text> titletext;
    // The cook; the grill bar tutorial hides it under its line.
    engine::Handle<engine::GameObject> povar;
    engine::Handle<ButtonTextIcon> buyBtn;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<GrillBarBubble> bubble;
    engine::Handle<ItemCountView> bowlCouner;
    std::vector<engine::Handle<GrillBarBoardElement>> boardElements;
    // The input counter's text looks when the held count is short or enough.
    engine::Color enoughMaterial{0.13f, 0.43f, 0, 1};
    engine::Color notEnoughMaterial{0.7f, 0, 0.12f, 1};
    engine::Handle<engine::SkeletonGraphic> animationController;
    engine::Disposable bowlCounerSub;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnSlotSelected(int slotIndex);
    void SpeedUp();
    void BuyInputAndCook();
    void RedrawSlot(int slotIndex);
    void PlayIdle();
    void PlaySelect();
    // False when there is no cook animation to play.
    bool PlayWork();
    void OnWorkEnded();

    engine::CompositeDisposable _subscriptions;
    engine::Disposable _buyClick;
    engine::Disposable _workEnded;
};
