/*
 * Finds the common parts of the thinking windows in the layout, fills in the thought and times the
 * moment when taps are let through. A derived window calls ShowThought to fill the parts, then
 * StartDelay with the work to do when the wait ends, and StopThought when it closes. Parts are
 * found by name and may be missing, so they are checked or handed on as possibly null.
 */
#include "UI/Screens/FarmerPass/FarmerPassBoardTutorBase.h"

#include "Game.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

void FarmerPassBoardTutorBase::OnAwake()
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
}

void FarmerPassBoardTutorBase::ShowThought(const std::string& key, float backAlpha)
{
    TutorWindowParts::LoadCharacter(Pers.Get());
    if (BackImage) {
        BackImage->SetColor({0, 0, 0, backAlpha});
    }
    if (BackClose) {
        // With the closer switched off, a tap on the background does not end the tutorial step.
        BackClose->GetGameObject().SetActive(false);
    }
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
    if (Text) {
        Text->SetText(Game::Localize(key));
    }
    TutorWindowParts::PrepareTapLine(ClickText.Get());
    _tint = TutorWindowParts::TintText(Text.Get());
}

void FarmerPassBoardTutorBase::StartDelay(std::function<void()> then)
{
    if (BackBlock) {
        BackBlock->SetActive(true);
    }
    // Dropping the earlier wait first means that a second call replaces it, so two callbacks never
    // end up pending together.
    _delay.Dispose();
    engine::Handle<FarmerPassBoardTutorBase> self(this);
    _delay = TutorWindowParts::AfterTapLineDelay(LifeToken(), [self, then = std::move(then)] {
        FarmerPassBoardTutorBase* window = self.Get();
        if (window == nullptr) {
            return;
        }
        if (window->BackBlock) {
            // The order matters: the blocker goes first, then `then` can subscribe its click
            // handlers, and only after that does the tap line invite the player to tap.
            window->BackBlock->SetActive(false);
        }
        then();
        window->clickTextScale = TutorWindowParts::ShowTapLine(window->ClickText.Get());
    });
}

void FarmerPassBoardTutorBase::StopThought()
{
    // Stops the bubble's sequence and the tap line's pulse, the two animations kept from
    // ShowThought and StartDelay.
    clickTextScale.Kill();
    anim.Kill();
}

void FarmerPassBoardTutorBase::OnDestroy()
{
    // A wait still pending is dropped along with the window it would have acted on.
    _delay.Dispose();
    AbstractWindow::OnDestroy();
}
