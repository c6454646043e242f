#pragma once
// The academy tutorial's pages over the map, the academy window and its
// upgrade window: one page per step of TutorAcademy::Step (0 to 5), read when
// the window opens. The first page aims the camera and the mask at the academy,
// the middle ones pulse what the player should tap, and the research page
// closes only once the upgrade window's research has finished.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class AcademyTreeElement;
class AcademyUpgradeWindow;
class AcademyWindow;
class BasicButton;
class MapBase;
class MapObject;

class AcademyWindowTutor : public AbstractWindow {
public:
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr float PULSE_START_ALPHA = 0.2f;
    static constexpr float PULSE_TIME = 2.0f;
    static constexpr float TREE_PULSE_TIME = 1.0f;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float RESEARCH_PULSE_SCALE = 1.3f;
    static constexpr int RESEARCH_STEP = 3;
    // World units between the hand and the first page's bubble: clear of the building's name over it.
    static constexpr float BUBBLE_GAP = 70.0f;

    // The page of TutorAcademy::Step over the windows given; its close promise, or a resolved one when refused.
    static engine::Promise<void> Of(AcademyWindow* window = nullptr, AcademyUpgradeWindow* academyUpgradeWindow = nullptr);

    void Init(AcademyWindow* window, AcademyUpgradeWindow* upgradeWindow);
    void Close() override;
    // Shows the page of `index` alone; null when there is none.
    engine::GameObject* SetStep(int index);

    engine::Handle<engine::RectTransform> persPosition;
    engine::Handle<engine::RectTransform> persPosition2;
    engine::Handle<engine::GameObject> tutorHand;
    engine::Handle<BasicButton> backBtn;
    engine::Handle<engine::Image> backImage;
    std::vector<engine::Handle<engine::GameObject>> steps;
    engine::Promise<void> closePromise;
    engine::Handle<AcademyWindow> academyWindow;
    engine::Handle<AcademyUpgradeWindow> academyUpgradeWindow;
    IsoCell academyOffset{-4, 3};

protected:
    void OnAwake() override;

private:
    void ShowAcademy();
    void ShowTreeNode();
    void ShowUpgradeScroll();
    void ShowResearch();
    void ShowTreeResult();
    void ShowFarewell();
    void AimAtAcademy();
    engine::Vector3 AimKeepingWhole(const MapBase& map, const MapObject& building, float zoom) const;
    // Rests the hand's foot on the building as the map now draws it.
    void PointHandAt(const MapObject& building);
    void PointHandAtPage(engine::RectTransform* target);
    void MoveHandFootTo(const engine::Vector3& target);
    // The first page's bubble beside the hand once the hand stands on the building.
    void PlaceBubbleBesideHand();
    // Pulses the page's first fading group (and its scale); none on a page without one.
    void PulseGroup(engine::GameObject& step);
    // The page's tree element drawn for the current node and pulsing; null when the page has none.
    AcademyTreeElement* PulseTreeElement(engine::GameObject& step, float duration);
    void CopyRightScroll();
    void Research(BasicButton& researchButton);
    // The back button's click closes the window instead of its own actions, stopping the pulses first.
    void CloseOnBackClick();
    void StopPulses();

    std::vector<engine::Sequence> _pulses;
    engine::Sequence _researchPulse;
    engine::Disposable _researchClick;
    engine::Disposable _backClick;
};
