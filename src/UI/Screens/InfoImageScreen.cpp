/*
 * Opens help pages about the animal houses, each a message box with a picture. The four static
 * openers differ only in the entity, text key and picture they hand to OpenHelpPage(), which asks
 * the window controller for the window, fills it through Init() and then adds one button that
 * closes it. Init() can also be called directly with ready texts and an optional picture.
 */
#include "UI/Screens/InfoImageScreen.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void InfoImageScreen::OfBeesInfoWindow() { OpenHelpPage("BeeHiveTree", "tutor_hive_text", "img/hive"); }

void InfoImageScreen::OfHedgehogsInfoWindow()
{
    OpenHelpPage("HedgehogsHouse", "tutor_hedgehogs_text", "img/hedgehogs");
}

void InfoImageScreen::OfSquirrelsInfoWindow()
{
    OpenHelpPage("SquirrelsHouse", "tutor_squirrels_text", "img/squirrels");
}

void InfoImageScreen::OfDogsInfoWindow() { OpenHelpPage("DogsHouse", "tutor_dogs_text", "img/dogs"); }

void InfoImageScreen::OpenHelpPage(const char* entityCode, const char* textKey, const char* picture)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    // Missing static data or an unknown entity does not stop the page: the title then falls back
    // to the code itself, such as "DogsHouse".
    const Entities* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    const std::shared_ptr<Entity> entity = entities != nullptr ? entities->Get(entityCode) : nullptr;
    const std::string title = entity != nullptr ? entity->Name() : std::string(entityCode);
    InfoImageScreen* page = windows->ScreenChange<InfoImageScreen>(false,
        [&](InfoImageScreen& window) { window.Init(title, Game::Localize(textKey), std::string(picture)); });
    if (page != nullptr) {
        page->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("submarine_thanks"))
            .FinishAddingButtons();
    }
}

void InfoImageScreen::Init(const std::string& title, const std::string& main,
    const std::optional<std::string>& imagePath, std::function<void()> onClick, engine::GameObject* buttonInstance)
{
    // Both texts go straight to the labels without being stored, so Title() and Main() of the base
    // class stay empty for this window.
    ShowText("Content/Panel/title", title);
    ShowText("Content/Panel/main", main);
    // The button is adopted before the picture is checked, because a box without a picture returns
    // early below and still needs its button.
    AdoptButton(buttonInstance, std::move(onClick));
    if (!imagePath || imagePath->empty()) {
        return;
    }
    // The path is kept even when the image node is missing, so PicturePath() tells which picture
    // was asked for, not whether it is on screen.
    _picturePath = *imagePath;
    engine::GameObject* node = GetGameObject().Find("Content/Panel/image");
    if (auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr) {
        // Without its art the picture is a tile with the picture sign: the
        // title over it already names the page.
        IconPlacer::LoadOrStandIn(image, _picturePath, IconStandIn::IllustrationOf(PICTURE_STAND_IN_KIND)).Done();
    }
}
