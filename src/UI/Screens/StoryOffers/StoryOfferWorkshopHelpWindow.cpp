/*
 * Fills a help window with a portrait and a two-page carousel. OnAwake finds the portrait, builds
 * the carousel on the "controls" node and adds the closer; Init then loads the content into those
 * handles, so it has to run after OnAwake.
 */
#include "UI/Screens/StoryOffers/StoryOfferWorkshopHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/TutorCarouselAuto.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>

StoryOfferWorkshopHelpWindow* StoryOfferWorkshopHelpWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferWorkshopHelpWindow>(false, [](StoryOfferWorkshopHelpWindow& made) { made.Init(); }, false)
        : nullptr;
}

void StoryOfferWorkshopHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    person = WindowLayout::ImageAt(root, "person");
    carousel = CarouselHelpWindow::MakeCarousel(root, WindowLayout::Node(root, "controls"));
    WindowLayout::AddCloser(*this);
}

void StoryOfferWorkshopHelpWindow::Init()
{
    // The empty failure handler drops a load error on purpose: a missing portrait leaves the help
    // pages usable.
    IconPlacer::LoadFromAssets(person.Get(), "img/dialog_perses/master_portrait_2_neutral", true, true)
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    if (TutorCarouselAuto* pages = carousel.Get()) {
        // Each pair is a picture path and the text key shown with it. The pages are handed over
        // before the call without arguments.
        pages->Init({{"img/story_offers/workshop/Tutorial_4_meta_1", "meta1_help_1"},
            {"img/story_offers/workshop/Tutorial_5_meta_1", "meta1_help_2"}});
        pages->Init();
    }
}

void StoryOfferWorkshopHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
