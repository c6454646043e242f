/*
 * Opens the circus help window and prepares its page carousel. OnAwake binds the carousel and the
 * character's rect by node name; Init then localises the pages' texts before it starts the
 * carousel. Without the carousel node Init does nothing.
 */
#include "UI/Screens/Offers/Circus/StoryOfferCircusHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
        // The template's pages carry their texts' keys.
        for (engine::Text* text : pages->GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
            // The text's present content serves as the key and is overwritten by its translation,
            // so this pass belongs to a fresh window: a second Init would look up strings that are
            // already translated.
            text->SetText(Utils::Localize(text->GetText()));
        }
        pages->Init();
    }
}

void StoryOfferCircusHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
