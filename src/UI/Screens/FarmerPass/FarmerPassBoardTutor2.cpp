#include "UI/Screens/FarmerPass/FarmerPassBoardTutor2.h"

#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

HudContent* PassTutorHud() { return Game::HUD ? Game::HUD->Content.Get() : nullptr; }

engine::Animator* PassTokenAnimator()
{
    HudContent* hud = PassTutorHud();
    FpTokenDisplay* token = hud != nullptr ? hud->FPTokenIcon.Get() : nullptr;
    return token != nullptr ? token->GetGameObject().GetComponent<engine::Animator>() : nullptr;
}

// The button's face at its place on the screen: its rectangle and picture.
engine::GameObject& CopyButtonFace(engine::GameObject& source, engine::GameObject& parent)
{
    engine::GameObject& copy = engine::GameObject::Create(source.Name(), source.Parent());
    engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
    if (const auto* from = source.GetComponent<engine::RectTransform>()) {
        rect.SetAnchors(from->AnchorMin(), from->AnchorMax());
        rect.SetPivot(from->Pivot());
        rect.SetSizeDelta(from->SizeDelta());
        rect.SetAnchoredPosition(from->AnchoredPosition());
    }
    engine::Image& image = copy.AddComponent<engine::Image>();
    if (const auto* picture = source.GetComponent<engine::Image>()) {
        image.SetSprite(picture->GetSprite());
        image.SetColor(picture->GetColor());
    }
    copy.SetParent(&parent, true);
    return copy;
}

} // namespace

engine::Promise<void> FarmerPassBoardTutor2::Of()
{
    WindowsController* windows = Game::Windows();
    FarmerPassBoardTutor2* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassBoardTutor2>(true, [](FarmerPassBoardTutor2& opened) { opened.Init(); })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[FarmerPassBoardTutor2] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void FarmerPassBoardTutor2::OnAwake()
{
    ScaleOnAppear = false;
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
    if (auto* opener = Utils::GetChildComponentByName<engine::RectTransform>(root, "fpWindowOpener")) {
        fpWindowOpener = &opener->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassBoardTutor2::Start()
{
    OnStart();
    SetInteractiveState(true);
    OnScaleComplete();
}

void FarmerPassBoardTutor2::Init()
{
    TutorWindowParts::LoadCharacter(Pers.Get());
    if (BackImage) {
        BackImage->SetColor({0, 0, 0, BACK_ALPHA});
    }
    if (engine::Animator* token = PassTokenAnimator()) {
        token->SetBool(TOKEN_TUTOR_PARAMETER, true);
    }
    if (BackClose) {
        BackClose->GetGameObject().SetActive(false);
    }
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
    if (Text) {
        Text->SetText(Game::Localize("tutor_fp3_2"));
    }
    TutorWindowParts::PrepareTapLine(ClickText.Get());
    TutorFarmerPass::saveFpTokenTutor();
    CopyPassButton();
    engine::Handle<FarmerPassBoardTutor2> self(this);
    if (fpWindowOpener) {
        fpWindowOpener->GetGameObject().SetActive(true);
        fpWindowOpener->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassBoardTutor2* window = self.Get()) {
                window->DestroyCopyAndClose();
            }
        });
    }
    if (BackBlock) {
        BackBlock->SetActive(true);
    }
    _delay = TutorWindowParts::AfterTapLineDelay(LifeToken(), [self] {
        if (FarmerPassBoardTutor2* window = self.Get()) {
            window->AfterDelay();
        }
    });
    if (PassButtonCopy) {
        PassButtonCopy->StartBlinkAnimation();
    }
    _tint = TutorWindowParts::TintText(Text.Get());
}

void FarmerPassBoardTutor2::CopyPassButton()
{
    HudContent* hud = PassTutorHud();
    engine::GameObject* source = hud != nullptr ? hud->farmerPassButton.Get() : nullptr;
    if (source == nullptr || Content() == nullptr) {
        return;
    }
    engine::GameObject& copy = CopyButtonFace(*source, Content()->GetGameObject());
    PassButtonCopy = &copy.AddComponent<BasicButton>();
    PassButtonCopy->onClick().Clear();
}

void FarmerPassBoardTutor2::AfterDelay()
{
    if (BackBlock) {
        BackBlock->SetActive(false);
    }
    if (PassButtonCopy) {
        engine::Handle<FarmerPassBoardTutor2> self(this);
        PassButtonCopy->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassBoardTutor2* window = self.Get()) {
                window->DestroyCopyAndClose();
            }
        });
    }
    clickTextScale = TutorWindowParts::ShowTapLine(ClickText.Get());
}

void FarmerPassBoardTutor2::DestroyCopyAndClose()
{
    if (PassButtonCopy) {
        engine::Object::Destroy(&PassButtonCopy->GetGameObject());
    }
    Close();
}

void FarmerPassBoardTutor2::Close()
{
    if (engine::Animator* token = PassTokenAnimator()) {
        token->SetBool(TOKEN_TUTOR_PARAMETER, false);
    }
    if (HudContent* hud = PassTutorHud(); hud != nullptr && hud->FPTokenIcon) {
        engine::Handle<FpTokenDisplay> icon = hud->FPTokenIcon;
        engine::Waits::UnscaledSeconds(TOKEN_HIDE_DELAY).Done([icon] {
            if (icon) {
                icon->GetGameObject().SetActive(false);
            }
        });
    }
    clickTextScale.Kill();
    anim.Kill();
    AbstractWindow::Close();
}

void FarmerPassBoardTutor2::OnDestroy()
{
    _delay.Dispose();
    AbstractWindow::OnDestroy();
}
