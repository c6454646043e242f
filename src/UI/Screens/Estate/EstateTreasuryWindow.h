#pragma once
// The treasury of the second estate: one panel per threshold of the estate
// pass on a strip that ends with a curtain, replaying what changed since the
// player last looked, and one reward taken per opening (granted, then the
// window closes). While it is open the HUD's pass bar stays above it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class PageScroller;
class Template;
class Text;
} // namespace engine
class BasicButton;
class EstateBattlePassThreshold;
class EstateTreasuryCurtain;
class EstateTreasuryElement;
class UserEstate2Battlepass;
class WindowsController;

class EstateTreasuryWindow : public AbstractWindow {
public:
    static constexpr int VIEW_SCROLL_PER_CLICK = 3;
    static constexpr const char* THRESHOLD_TUTOR = "es2_tr_th";
    static constexpr const char* CUPS_SLIDER_KEY = "treasury";
    static constexpr const char* ELEMENT_TEMPLATE = "Windows/Estate/Treasury/EstateTreasuryElement";
    static constexpr const char* CURTAIN_TEMPLATE = "Windows/Estate/Treasury/EstateTreasuryCurtain";
    static constexpr float PROGRESS_DELAY = 1.0f;

    // Null when there is no window controller or the window is refused.
    static EstateTreasuryWindow* Of();
    static EstateTreasuryWindow* Of(WindowsController& windows);

    // The current player's pass; null without second-estate data.
    static UserEstate2Battlepass* Battlepass();
    // The first-reward pointer was shown; stored on the server.
    static bool WasTutor();
    static void SetWasTutor(bool value);
    // The panel the strip starts on: the first reward ready, else the last
    // threshold reached at the previous view, else the first.
    static int StartIndex(const UserEstate2Battlepass& pass);
    // Resolved at once unless the threshold sends the player home from elsewhere.
    static engine::Promise<void> TryGoHome(const EstateBattlePassThreshold& threshold);

    void Init();
    void Close() override;

    void OnGetReward(EstateTreasuryElement& element);
    void MoveViewPortToPicture(EstateTreasuryElement& element);
    void OnPanelChanged();
    void OnNextViewButton();
    void OnPrevViewButton();

    std::string ClassName() const override { return "EstateTreasuryWindow"; }

    const std::vector<engine::Handle<EstateTreasuryElement>>& Elements() const { return _elements; }
    engine::PageScroller* Strip() const { return _scrollSnap.Get(); }
    EstateTreasuryCurtain* Curtain() const { return _curtainHolder.Get(); }
    bool WasGotReward() const { return _wasGotReward; }
    // The replay since the last view; pending until it has run.
    const engine::Promise<void>& Progress() const { return _progress; }

    ~EstateTreasuryWindow() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void DrawScroll();
    void MoveToStartPoint();
    engine::Promise<void> ShowProgress();
    void TryShowByTutor();
    // Threshold panels and the curtain.
    int PanelCount() const;
    void GoToPanel(int index);
    void ReleaseSlider();

    engine::Handle<engine::PageScroller> _scrollSnap;
    engine::Handle<EstateTreasuryCurtain> _curtainHolder;
    engine::Handle<engine::Text> _titleTextField;
    BasicButton* _helpButton = nullptr;
    BasicButton* _nextViewButton = nullptr;
    BasicButton* _prevViewButton = nullptr;
    std::vector<engine::Handle<EstateTreasuryElement>> _elements;
    bool _wasGotReward = false;
    bool _sliderHeld = false;
    engine::Promise<void> _progress;
    engine::CompositeDisposable _subscriptions;
};
