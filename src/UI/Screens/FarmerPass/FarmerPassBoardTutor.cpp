#include "UI/Screens/FarmerPass/FarmerPassBoardTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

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
            alarm->onClick().Clear();
            TutorWindowParts::CloseOnClick(alarm->onClick(), *this);
        }
    });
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
    StopDelay();
    if (AlarmButton() != nullptr) {
        board->UpdateAlarmIconButton();
    }
    StopThought();
    AbstractWindow::Close();
}
