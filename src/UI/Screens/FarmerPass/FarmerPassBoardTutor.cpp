/*
 * Points the player at the orders board and closes on a click of either of two buttons: an opener
 * laid over the board, or the board's own alarm icon. Init shows the thought, connects the opener
 * and, after a delay, takes over the alarm button's clicks. LateUpdate keeps the opener on the
 * board, and Close undoes the takeover.
 */
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// The promise settles when the window closes. If it did not open, a resolved one is returned, so a
// caller waiting on it still goes on.
engine::Promise<void> FarmerPassBoardTutor::Of(MapObjectOrdersBoard* board)
{
    WindowsController* windows = Game::Windows();
    FarmerPassBoardTutor* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassBoardTutor>(true, [board](FarmerPassBoardTutor& opened) { opened.Init(board); })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[FarmerPassBoardTutor] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void FarmerPassBoardTutor::OnAwake()
{
    FarmerPassBoardTutorBase::OnAwake();
    if (auto* opener = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "boardWindowOpener")) {
        boardWindowOpener = &opener->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassBoardTutor::Init(MapObjectOrdersBoard* boardObject)
{
    board = boardObject;
    ShowThought("tutor_fp3_1", BACK_ALPHA);
    if (boardWindowOpener) {
        boardWindowOpener->GetGameObject().SetActive(true);
        TutorWindowParts::CloseOnClick(boardWindowOpener->onClick(), *this);
    }
    StartDelay([this] {
        if (BasicButton* alarm = AlarmButton()) {
            // The button's other handlers are removed first, so that until Close a click on the
            // alarm icon only closes this window.
            alarm->onClick().Clear();
            TutorWindowParts::CloseOnClick(alarm->onClick(), *this);
        }
    });
}

// Repeated every frame, because the board's place on screen changes as the camera moves.
void FarmerPassBoardTutor::LateUpdate() { PlaceOpenerOverBoard(); }

void FarmerPassBoardTutor::PlaceOpenerOverBoard()
{
    const MapObjectOrdersBoard* boardObject = board.Get();
    const MapBase* map = Game::Map();
    const IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    engine::Canvas* canvas = boardWindowOpener ? boardWindowOpener->GetGameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    // With any of these absent, the opener keeps its last position.
    if (boardObject == nullptr || camera == nullptr || canvas == nullptr) {
        return;
    }
    auto& opener = engine::RectTransform::Ensure(boardWindowOpener->GetGameObject());
    const auto* parent = boardWindowOpener->GetGameObject().Parent() != nullptr
        ? boardWindowOpener->GetGameObject().Parent()->GetComponent<engine::RectTransform>()
        : nullptr;
    if (parent == nullptr) {
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(boardObject->WorldPosition());
    const engine::Vector2 local = parent->ScreenPointToLocalPoint(screen.XY(), canvas->EventCamera());
    // The opener's anchor point, in the parent's own space.
    const engine::Rect area = parent->LocalRect();
    // An anchored position counts from the anchor, not from the parent's origin. With area.x =
    // -400, width 800 and an anchor at 0, anchor.x is -400, so a local x of 120 becomes 520; with
    // an anchor at 0.5 it stays 120.
    const engine::Vector2 anchor{area.x + area.width * opener.AnchorMin().x, area.y + area.height * opener.AnchorMin().y};
    opener.SetAnchoredPosition({local.x - anchor.x, local.y - anchor.y});
}

BasicButton* FarmerPassBoardTutor::AlarmButton() const
{
    const MapObjectOrdersBoard* boardObject = board.Get();
    if (boardObject == nullptr || !boardObject->AlarmIcon().IsAlive()) {
        return nullptr;
    }
    return boardObject->AlarmIcon()->GetComponentInChildren<BasicButton>(true);
}

void FarmerPassBoardTutor::Close()
{
    // Stopped first, so the delayed callback cannot take the alarm button over after it has been
    // given back.
    StopDelay();
    if (AlarmButton() != nullptr) {
        // Init's callback cleared the button's handlers, so the board is asked to set it up again.
        // board is valid here, as AlarmButton returns null without one.
        board->UpdateAlarmIconButton();
    }
    StopThought();
    AbstractWindow::Close();
}
