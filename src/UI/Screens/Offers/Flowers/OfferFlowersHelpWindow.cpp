/*
 * Opens a paged help window whose texts live in its template as localization keys. On waking, the
 * window swaps those keys for their translations and gathers the children of "pages" as the panels
 * of a carousel that it adds to the "carousel" node. Init then starts that carousel through the
 * handle OnAwake filled, so it does nothing if the template has no such node.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

OfferFlowersHelpWindow* OfferFlowersHelpWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

OfferFlowersHelpWindow* OfferFlowersHelpWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<OfferFlowersHelpWindow>(false, [](OfferFlowersHelpWindow& made) { made.Init(); }, false);
}

void OfferFlowersHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // The template holds the title's key, as it holds each page's.
    if (engine::Handle<engine::Text> title = WindowLayout::TextAt(root, "title")) {
        // The label's own text is the key and is overwritten by the translation, so this belongs
        // in OnAwake: a second pass would look up the translated text.
        title->SetText(Game::Localize(title->GetText()));
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "carousel")) {
        TutorCarousel& made = node->AddComponent<TutorCarousel>();
        if (engine::GameObject* pages = WindowLayout::Node(*node, "pages")) {
            for (engine::GameObject* page : pages->Children()) {
                made.panels.emplace_back(page);
                // The template holds each page's key.
                for (engine::Text* text : page->GetComponentsInChildren<engine::Text>(true)) {
                    text->SetText(Game::Localize(text->GetText()));
                }
            }
        }
        made.TakeArrows(*node);
        // Taken from the panels gathered above, so it must follow the loop; without a "pages" node
        // it is 0.
        made.SetMax(static_cast<int>(made.panels.size()));
        carousel = engine::Handle<TutorCarousel>(&made);
    }
    WindowLayout::AddCloser(*this);
}

void OfferFlowersHelpWindow::Init()
{
    if (TutorCarousel* pages = carousel.Get()) {
        pages->Init();
    }
}

void OfferFlowersHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
