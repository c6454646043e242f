#include "UI/Screens/FarmerPass/FarmerPassBoardTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectOrdersBoard.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    engine::GameObject& root = GetGameObject();
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    BackImage = Utils::GetChildComponentByName<engine::Image>(root, "Back");
    if (auto* closer = Utils::GetChildComponentByName<engine::RectTransform>(root, "BackClose")) {
        BackClose = &closer->GetGameObject().AddComponent<WindowCloser>();
    }
    if (auto* block = Utils::GetChildComponentByName<engine::RectTransform>(root, "BackBlock")) {
        BackBlock = &block->GetGameObject();
    }
    Bubble = Utils::GetChildComponentByName<engine::RectTransform>(root, "Bubble");
    if (auto* cloud = Utils::GetChildComponentByName<engine::RectTransform>(root, "skeletonGraphic")) {
        skeletonGraphic = TutorWindowParts::AttachBubbleSkeleton(&cloud->GetGameObject());
    }
    Text = Utils::GetChildComponentByName<engine::Text>(root, "Text");
    ClickText = Utils::GetChildComponentByName<engine::Text>(root, "ClickText");
    if (auto* opener = Utils::GetChildComponentByName<engine::RectTransform>(root, "boardWindowOpener")) {
        boardWindowOpener = &opener->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassBoardTutor::Init(MapObjectOrdersBoard* boardObject)
{
    board = boardObject;
    TutorWindowParts::LoadCharacter(Pers.Get());
    if (BackImage) {
        BackImage->SetColor({0, 0, 0, BACK_ALPHA});
    }
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
    if (Text) {
        Text->SetText(Game::Localize("tutor_fp3_1"));
    }
    TutorWindowParts::PrepareTapLine(ClickText.Get());
    if (BackClose) {
        BackClose->GetGameObject().SetActive(false);
    }
    if (boardWindowOpener) {
        boardWindowOpener->GetGameObject().SetActive(true);
        TutorWindowParts::CloseOnClick(boardWindowOpener->onClick(), *this);
    }
    if (BackBlock) {
        BackBlock->SetActive(true);
    }
    subscribe.Dispose();
    engine::Handle<FarmerPassBoardTutor> self(this);
    subscribe = TutorWindowParts::AfterTapLineDelay(LifeToken(), [self] {
        if (FarmerPassBoardTutor* window = self.Get()) {
            window->AfterDelay();
        }
    });
    _tint = TutorWindowParts::TintText(Text.Get());
}

BasicButton* FarmerPassBoardTutor::AlarmButton() const
{
    const MapObjectOrdersBoard* boardObject = board.Get();
    if (boardObject == nullptr || !boardObject->AlarmIcon().IsAlive()) {
        return nullptr;
    }
    return boardObject->AlarmIcon()->GetComponentInChildren<BasicButton>(true);
}

void FarmerPassBoardTutor::AfterDelay()
{
    if (BasicButton* alarm = AlarmButton()) {
        alarm->onClick().Clear();
        TutorWindowParts::CloseOnClick(alarm->onClick(), *this);
    }
    if (BackBlock) {
        BackBlock->SetActive(false);
    }
    clickTextScale = TutorWindowParts::ShowTapLine(ClickText.Get());
}

void FarmerPassBoardTutor::Close()
{
    subscribe.Dispose();
    if (AlarmButton() != nullptr) {
        board->UpdateAlarmIconButton();
    }
    clickTextScale.Kill();
    anim.Kill();
    AbstractWindow::Close();
}

void FarmerPassBoardTutor::OnDestroy()
{
    subscribe.Dispose();
    AbstractWindow::OnDestroy();
}
