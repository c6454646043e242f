#include "UI/Screens/Offers/Circus/StoryOfferCircusHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

StoryOfferCircusHelpWindow* StoryOfferCircusHelpWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferCircusHelpWindow>(false, [](StoryOfferCircusHelpWindow& made) { made.Init(); }, false)
        : nullptr;
}

void StoryOfferCircusHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "carousel")) {
        carousel = engine::Handle<TutorCarousel>(&TutorCarousel::MakeOn(*node));
    }
    if (engine::GameObject* pers = WindowLayout::Node(root, "Pers")) {
        Pers = &engine::RectTransform::Ensure(*pers);
    }
    WindowLayout::AddCloser(*this);
}

void StoryOfferCircusHelpWindow::Init()
{
    if (TutorCarousel* pages = carousel.Get()) {
        pages->Init();
    }
}

void StoryOfferCircusHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
