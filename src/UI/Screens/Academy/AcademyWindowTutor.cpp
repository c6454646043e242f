/*
 * Shows one page of the academy tutorial and tells the opener when it is over. Of opens the window
 * and returns its promise, and Init picks a single Show method by TutorAcademy::Step. That method
 * switches its page on with SetStep, sets the hand and the pulses and arranges how the page ends.
 * The research page closes once the upgrade window's research promise is done, the others on a tap
 * on the back button. Both ways lead through Close, which resolves the promise.
 */
#include "UI/Screens/Academy/AcademyWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "Tutors/TutorAcademy.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace {

constexpr engine::Color ACADEMY_TUTOR_CLEAR_BACK{0, 0, 0, 0};
// The alpha of 154 out of 255 is about 0.6, so what lies behind stays dimly visible.
constexpr engine::Color ACADEMY_TUTOR_DARK_BACK{0, 0, 0, 154 / 255.0f};
constexpr int ACADEMY_TUTOR_HIDDEN_SCROLL_CHILDREN = 2;
// World units kept between the academy and the screen's edge in the first step.
constexpr float ACADEMY_TUTOR_EDGE_MARGIN = 0.3f;

// A whole tree element drawn on the page; it takes no taps, so a tap on it
// reaches the page's back button as anywhere else.
void AddTreeElementPicture(engine::GameObject& place, const engine::Template& treeElement)
{
    // The search includes inactive graphics, so a part of the picture that is switched on later
    // takes no taps either.
    engine::GameObject& picture = treeElement.Instantiate(&place);
    for (engine::Graphic* graphic : picture.GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}

// Over the academy window's own first node when it is drawn, else at the layout's place.
void PlaceOverAcademyTree(AcademyTreeElement& element)
{
    const AcademyTreeElement* drawn = AcademyWindow::currentElements.empty() ? nullptr : AcademyWindow::currentElements.front().Get();
    if (drawn != nullptr && drawn != &element) {
        element.GetGameObject().GetTransform().SetPosition(drawn->GetGameObject().GetTransform().Position());
    }
}

// With several academies the first in the map's object order is taken.
MapObjectAcademy* FirstAcademyOnMap(const MapBase& map)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* academy = dynamic_cast<MapObjectAcademy*>(object)) {
            return academy;
        }
    }
    return nullptr;
}

} // namespace

// A refused window gives a promise that is already resolved, so a caller waiting on it goes on
// instead of hanging.
engine::Promise<void> AcademyWindowTutor::Of(AcademyWindow* window, AcademyUpgradeWindow* academyUpgradeWindow)
{
    WindowsController* windows = Game::Windows();
    AcademyWindowTutor* tutor = windows != nullptr
        ? windows->ScreenChange<AcademyWindowTutor>(
              false, [&](AcademyWindowTutor& made) { made.Init(window, academyUpgradeWindow); }, false)
        : nullptr;
    if (tutor == nullptr) {
        GameLogger::warning("[AcademyWindowTutor] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return tutor->closePromise;
}

// The pages are the children of "steps", in order; each page's "treeElement" draws a tree node.
void AcademyWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    for (auto [field, name] : {std::pair{&persPosition, "persPosition"}, std::pair{&persPosition2, "persPosition2"}}) {
        if (engine::GameObject* node = WindowLayout::Node(root, name)) {
            *field = &engine::RectTransform::Ensure(*node);
        }
    }
    tutorHand = WindowLayout::Node(root, "tutorHand");
    backBtn = WindowLayout::BasicButtonAt(root, "backBtn");
    backImage = WindowLayout::ImageAt(root, "backImage");
    if (engine::GameObject* list = WindowLayout::Node(root, "steps")) {
        // The template is loaded once for all pages. Without it the pages get no tree picture, and
        // the methods that look for one have to cope with null.
        const std::optional<engine::Template> treeElement = AcademyTreeElement::LoadTemplate();
        for (engine::GameObject* step : list->Children()) {
            steps.emplace_back(step);
            if (engine::GameObject* place = WindowLayout::Node(*step, "treeElement"); place != nullptr && treeElement) {
                AddTreeElementPicture(*place, *treeElement);
            }
            if (engine::GameObject* cloud = WindowLayout::Node(*step, "bubble")) {
                TutorWindowParts::AttachBubbleSkeleton(cloud);
            }
            // The returned button is not kept: ShowResearch finds the page's ButtonText by
            // searching the children.
            WindowLayout::ButtonAt(*step, "research");
            WindowLayout::SetText(WindowLayout::TextAt(*step, "tapLine"), Game::Localize("tutor_tap_to_continue"));
        }
    }
}

// The windows are stored before a page is shown, because the scroll and research pages reach the
// upgrade window through them. RESEARCH_STEP is both a case label here and the page index in
// ShowResearch, so it has to match the page's place under "steps".
void AcademyWindowTutor::Init(AcademyWindow* window, AcademyUpgradeWindow* upgradeWindow)
{
    academyWindow = window;
    academyUpgradeWindow = upgradeWindow;
    switch (TutorAcademy::Step) {
    case 0:
        ShowAcademy();
        break;
    case 1:
        ShowTreeNode();
        break;
    case 2:
        ShowUpgradeScroll();
        break;
    case RESEARCH_STEP:
        ShowResearch();
        break;
    case 4:
        ShowTreeResult();
        break;
    case 5:
        ShowFarewell();
        break;
    default:
        break;
    }
}

// Switches the page at the index on and the others off in one pass. An index without a live page
// hides them all and gives null, so callers test the result.
engine::GameObject* AcademyWindowTutor::SetStep(int index)
{
    engine::GameObject* shown = nullptr;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (engine::GameObject* step = steps[at].Get()) {
            const bool current = static_cast<int>(at) == index;
            step->SetActive(current);
            shown = current ? step : shown;
        }
    }
    return shown;
}

void AcademyWindowTutor::ShowAcademy()
{
    AimAtAcademy();
    if (engine::GameObject* step = SetStep(0)) {
        TutorWindowParts::HideBlueFromBubble(*step);
        TutorWindowParts::TextAppearAfterAnim(*step);
    }
    TutorWindowParts::LoadCharacter(persPosition.Get());
    CloseOnBackClick();
}

// Without an academy on the map the page shows alone, over the layout's backdrop.
void AcademyWindowTutor::AimAtAcademy()
{
    MapBase* map = Game::Map();
    MapObjectAcademy* academy = map != nullptr ? FirstAcademyOnMap(*map) : nullptr;
    if (academy == nullptr) {
        WindowLayout::SetActive(tutorHand.Get(), false);
        return;
    }
    if (IsoViewPort* camera = map->ViewPort.Get()) {
        // The map's scale follows the screen's height and the layout's its width,
        // so no place in the layout lies over the building at every screen size.
        const engine::Handle<AcademyWindowTutor> self(this);
        // The building or this window may be gone when the camera arrives, hence the handles. The
        // hand is aimed only then, since the move changes where the building stands on the screen.
        const engine::Handle<MapObject> building(academy);
        const float zoom = map->DefaultZoom();
        camera->ZoomAndMove(zoom, AimKeepingWhole(*map, *academy, zoom), CAMERA_TIME).Done([self, building] {
            if (self && building) {
                self->PointHandAt(*building);
            }
        });
    }
    // The mask and the clear backdrop leave the map in view for this page; ShowTreeNode takes the
    // mask off and darkens the backdrop again.
    TutorController::SetMaskOnMapObject(&map->GetGameObject(), academy, false);
    if (backImage) {
        backImage->SetColor(ACADEMY_TUTOR_CLEAR_BACK);
    }
}

// The offset's aim, moved sideways only as far as keeps the building's touch
// shape whole on a narrow screen, where the offset alone pushes it past the edge.
engine::Vector3 AcademyWindowTutor::AimKeepingWhole(const MapBase& map, const MapObject& building, float zoom) const
{
    if (map.TileMatrix == nullptr) {
        return {};
    }
    engine::Vector3 aim = map.TileMatrix->GetCellCenterWorld(building.PositionMax() + academyOffset);
    const IsoViewPort* viewPort = map.ViewPort.Get();
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    const std::vector<engine::Collider2D*> shapes = building.GetGameObject().GetComponentsInChildren<engine::Collider2D>(true);
    if (camera == nullptr || shapes.empty()) {
        return aim;
    }
    // Joins the bounds of all touch shapes into one span from left to right. The empty test above
    // has to come first, as front() needs an element.
    float left = shapes.front()->Bounds().x;
    float right = shapes.front()->Bounds().XMax();
    for (const engine::Collider2D* shape : shapes) {
        left = std::min(left, shape->Bounds().x);
        right = std::max(right, shape->Bounds().XMax());
    }
    // Zoom counts as half the height of the view, so zoom times aspect is half its width. With
    // zoom 5 and aspect 0.5 the reach is 2.5 - 0.3 = 2.2.
    const float reach = zoom * camera->Aspect() - ACADEMY_TUTOR_EDGE_MARGIN;
    // With that reach, a building from 10 to 13 allows an aim between 10.8 and 12.2, so 14 becomes
    // 12.2. The test keeps the lower limit from passing the upper one, which std::clamp does not
    // allow; a building too wide to fit keeps the offset's aim.
    if (right - left <= 2 * reach) {
        aim.x = std::clamp(aim.x, right - reach, left + reach);
    }
    return aim;
}

// Takes the cell halfway between the building's first and last, so 4 and 8 give 6, and turns it
// into a screen point and then into a place on the hand's canvas. If any link in this chain is
// missing, hand and bubble stay where they are.
void AcademyWindowTutor::PointHandAt(const MapObject& building)
{
    const MapBase* map = Game::Map();
    const auto* hand = tutorHand ? tutorHand->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = hand != nullptr ? hand->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    const IsoCell first = building.Position();
    const IsoCell last = building.PositionMax();
    const std::optional<engine::Vector2> screen
        = map != nullptr ? map->ScreenPointOfCell({(first.x + last.x) / 2, (first.y + last.y) / 2}) : std::nullopt;
    if (canvas != nullptr && screen) {
        // The hand moves first, as the bubble is placed from the hand's new corners.
        MoveHandFootTo(canvas->ScreenToWorldPoint(*screen));
        PlaceBubbleBesideHand();
    }
}

// The words stand left of the hand, level with the building, so they read as
// the building's at every screen size; they stay whole on the screen.
void AcademyWindowTutor::PlaceBubbleBesideHand()
{
    engine::GameObject* step = steps.empty() ? nullptr : steps.front().Get();
    engine::GameObject* cloud = step != nullptr ? WindowLayout::Node(*step, "bubble") : nullptr;
    auto* bubble = cloud != nullptr ? cloud->GetComponent<engine::RectTransform>() : nullptr;
    const auto* hand = tutorHand ? tutorHand->GetComponent<engine::RectTransform>() : nullptr;
    const auto* screen = GetGameObject().GetComponent<engine::RectTransform>();
    if (bubble == nullptr || hand == nullptr || screen == nullptr) {
        return;
    }
    // Corner 0 is bottom left, 1 top left and 3 bottom right.
    const auto aim = hand->WorldCorners();
    const auto from = bubble->WorldCorners();
    const auto bounds = screen->WorldCorners();
    const float width = from[3].x - from[0].x;
    const float height = from[1].y - from[0].y;
    // With a gap of 20, a hand starting at 300 and a bubble 400 wide, the wanted left edge is -120
    // and is held at the screen's edge, say 0. The inner max serves a bubble wider than the
    // screen: both limits then meet at the left edge instead of crossing.
    const float left = std::clamp(aim[0].x - BUBBLE_GAP - width, bounds[0].x, std::max(bounds[0].x, bounds[3].x - width));
    const float bottom = std::clamp(aim[0].y - height / 2, bounds[0].y, std::max(bounds[0].y, bounds[1].y - height));
    const engine::Vector3 position = bubble->Position();
    // Adds the distance between the wanted and the present corner, so the result does not depend
    // on where the bubble's pivot lies.
    bubble->SetPosition({position.x + left - from[0].x, position.y + bottom - from[0].y, position.z});
}

// The hand shows what the page is about; a page about nothing in particular has none.
// It is aimed on the next frame, once the page's layout has placed the target.
void AcademyWindowTutor::PointHandAtPage(engine::RectTransform* target)
{
    WindowLayout::SetActive(tutorHand.Get(), target != nullptr);
    if (target == nullptr) {
        return;
    }
    const engine::Handle<AcademyWindowTutor> self(this);
    const engine::Handle<engine::RectTransform> aim(target);
    engine::Waits::NextFrame().Done([self, aim] {
        if (self && aim) {
            // Corners 1 and 2 are the upper ones, so the hand's foot lands on the middle of the
            // target's top edge.
            const auto corners = aim->WorldCorners();
            self->MoveHandFootTo({(corners[1].x + corners[2].x) / 2, corners[1].y, corners[1].z});
        }
    });
}

// Moves the hand so that the middle of its lower edge meets the target, wherever its pivot lies.
// With position x 100, the foot at 110 and a target at 200, the new x is 190. The depth stays
// unchanged.
void AcademyWindowTutor::MoveHandFootTo(const engine::Vector3& target)
{
    auto* hand = tutorHand ? tutorHand->GetComponent<engine::RectTransform>() : nullptr;
    if (hand == nullptr) {
        return;
    }
    const auto corners = hand->WorldCorners();
    const engine::Vector3 foot{(corners[0].x + corners[3].x) / 2, corners[0].y, corners[0].z};
    const engine::Vector3 position = hand->Position();
    hand->SetPosition({position.x + target.x - foot.x, position.y + target.y - foot.y, position.z});
}

// The hand is aimed after PulseTreeElement, which returns the page's element already moved over
// the drawn tree. Without a page or an element the target is null and the hand is hidden.
void AcademyWindowTutor::ShowTreeNode()
{
    engine::GameObject* step = SetStep(1);
    TutorController::ClearMaskOnMapObject();
    if (backImage) {
        backImage->SetColor(ACADEMY_TUTOR_DARK_BACK);
    }
    AcademyTreeElement* element = nullptr;
    if (step != nullptr) {
        PulseGroup(*step);
        element = PulseTreeElement(*step, TREE_PULSE_TIME);
    }
    PointHandAtPage(element != nullptr ? element->GetGameObject().GetComponent<engine::RectTransform>() : nullptr);
    CloseOnBackClick();
}

// The scroll is copied a frame later, when this window may already be gone, so the callback goes
// through a handle.
void AcademyWindowTutor::ShowUpgradeScroll()
{
    if (engine::GameObject* step = SetStep(2)) {
        PulseGroup(*step);
    }
    PointHandAtPage(nullptr);
    engine::Handle<AcademyWindowTutor> self(this);
    engine::Waits::NextFrame().Done([self] {
        if (AcademyWindowTutor* tutor = self.Get()) {
            tutor->CopyRightScroll();
        }
    });
    CloseOnBackClick();
}

// The copy lies over the upgrade window's own scroll, less its first two children.
void AcademyWindowTutor::CopyRightScroll()
{
    // With no upgrade window, no current page in it or no third page here, nothing is copied and
    // the page shows as the layout has it.
    AcademyUpgradeWindow* upgrade = academyUpgradeWindow.Get();
    engine::RectTransform* scroll = upgrade != nullptr ? upgrade->RightScrollElement() : nullptr;
    engine::GameObject* step = steps.size() > 2 ? steps[2].Get() : nullptr;
    if (scroll == nullptr || step == nullptr) {
        return;
    }
    engine::GameObject& copy = TutorWindowParts::CopyPicture(scroll->GetGameObject(), *step);
    const std::vector<engine::GameObject*> children = copy.Children();
    for (std::size_t at = 0; at < children.size() && at < ACADEMY_TUTOR_HIDDEN_SCROLL_CHILDREN; ++at) {
        children[at]->SetActive(false);
    }
}

// Unlike the other pages, this one sets no closing tap on the back button; the way on leads
// through the research button.
void AcademyWindowTutor::ShowResearch()
{
    engine::GameObject* step = SetStep(RESEARCH_STEP);
    ButtonText* research = step != nullptr ? step->GetComponentInChildren<ButtonText>(true) : nullptr;
    PointHandAtPage(research != nullptr ? research->GetGameObject().GetComponent<engine::RectTransform>() : nullptr);
    if (research == nullptr) {
        return;
    }
    _researchPulse =
        TutorWindowParts::PulseScale(research->GetGameObject().GetTransform(), RESEARCH_PULSE_SCALE, TREE_PULSE_TIME, LifeToken());
    engine::Handle<BasicButton> button(research);
    _researchClick = research->onClick().Subscribe([this, button](engine::Unit) {
        if (button) {
            Research(*button.Get());
        }
    });
}

// The page stays until the research has finished; the hand and the button's picture go at once.
void AcademyWindowTutor::Research(BasicButton& researchButton)
{
    // The click handler is dropped before the research starts, so a second tap cannot start it
    // again while the first is running.
    _researchPulse.Kill();
    _researchClick.Dispose();
    engine::Handle<AcademyWindowTutor> self(this);
    if (AcademyUpgradeWindow* upgrade = academyUpgradeWindow.Get()) {
        upgrade->ResearchBtnClick().Done([self] {
            if (AcademyWindowTutor* tutor = self.Get()) {
                tutor->Close();
            }
        });
    } else {
        // Without an upgrade window there is no research to wait for, so the page closes at once.
        Close();
    }
    researchButton.GetGameObject().SetActive(false);
    if (tutorHand) {
        tutorHand->SetActive(false);
    }
    if (auto* picture = backBtn ? backBtn->GetGameObject().GetComponent<engine::Image>() : nullptr) {
        engine::Color colour = picture->GetColor();
        colour.a = 0;
        picture->SetColor(colour);
    }
}

// The element is filled from the first node of the shown tree and moved over it before the hand
// takes it as its target.
void AcademyWindowTutor::ShowTreeResult()
{
    engine::RectTransform* node = nullptr;
    if (engine::GameObject* step = SetStep(4)) {
        if (auto* element = step->GetComponentInChildren<AcademyTreeElement>(true)) {
            element->SetElementVisual(AcademyWindow::GetCurrentTreeNode(0));
            PlaceOverAcademyTree(*element);
            node = element->GetGameObject().GetComponent<engine::RectTransform>();
        }
        PulseGroup(*step);
    }
    PointHandAtPage(node);
    CloseOnBackClick();
}

void AcademyWindowTutor::ShowFarewell()
{
    PointHandAtPage(nullptr);
    if (engine::GameObject* step = SetStep(5)) {
        PulseGroup(*step);
        TutorWindowParts::HideBlueFromBubble(*step);
        TutorWindowParts::TextAppearAfterAnim(*step);
    }
    TutorWindowParts::LoadCharacter(persPosition2.Get());
    CloseOnBackClick();
}

// The alpha is put at its start value first, and the pulse then works towards 1. Both pulses go
// into _pulses, where StopPulses can end them. A page without a CanvasGroup stays still.
void AcademyWindowTutor::PulseGroup(engine::GameObject& step)
{
    auto* group = step.GetComponentInChildren<engine::CanvasGroup>(true);
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(PULSE_START_ALPHA);
    _pulses.push_back(TutorWindowParts::PulseAlpha(*group, 1.0f, PULSE_TIME, LifeToken()));
    _pulses.push_back(TutorWindowParts::PulseScale(group->GetGameObject().GetTransform(), PULSE_SCALE, PULSE_TIME, LifeToken()));
}

// Fills the page's picture from the first shown node, lays it over the drawn one and returns it
// for the hand to point at; null when the page has none.
AcademyTreeElement* AcademyWindowTutor::PulseTreeElement(engine::GameObject& step, float duration)
{
    auto* element = step.GetComponentInChildren<AcademyTreeElement>(true);
    if (element == nullptr) {
        return nullptr;
    }
    element->SetElementVisual(AcademyWindow::GetCurrentTreeNode(0));
    PlaceOverAcademyTree(*element);
    _pulses.push_back(TutorWindowParts::PulseScale(element->GetGameObject().GetTransform(), PULSE_SCALE, duration, LifeToken()));
    return element;
}

// Clearing first drops the handlers already on the button, so repeated calls leave one closing
// handler and not several.
void AcademyWindowTutor::CloseOnBackClick()
{
    if (BasicButton* back = backBtn.Get()) {
        back->onClick().Clear();
        _backClick = back->onClick().Subscribe([this](engine::Unit) {
            StopPulses();
            Close();
        });
    }
}

// Covers the pulses of groups and tree elements; the research button's pulse is held apart in
// _researchPulse and ended by Research.
void AcademyWindowTutor::StopPulses()
{
    for (engine::Sequence& pulse : _pulses) {
        pulse.Kill();
    }
    _pulses.clear();
}

// The promise is resolved before the base class closes the window, so whoever waits on Of is
// released whichever way the page ended.
void AcademyWindowTutor::Close()
{
    Utils::ResolveOnce(closePromise);
    AbstractWindow::Close();
}
