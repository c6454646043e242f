/*
 * Tells the player that a story is complete, with a text, a map pin for its island and one closing
 * button. Of() opens the window through the windows controller and hands it to Init(), which takes
 * an animal id from the end task and then draws everything. That id, negative when there is no
 * animal, steers both the text and the button's label, while the text also depends on running
 * offers. DrawPipkaOf() is handed its pin and story, so it works apart from the window's state.
 */
#include "UI/Screens/Story/StoryCompleteWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/Story/StoryController.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/OffersController.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"


StoryCompleteWindow* StoryCompleteWindow::Of(UserStory& userStory, UserTaskLocation& userStoryEndTask)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<StoryCompleteWindow>(true,
                                    [&](StoryCompleteWindow& window) { window.Init(userStory, userStoryEndTask); })
                              : nullptr;
}

int StoryCompleteWindow::AnimalIdOf(const UserTaskLocation& endTask)
{
    return StoryController::EndTaskAnimalId(endTask.LocationTask.get());
}

// Looks for the story's area among the chapter islands first and then among all the user's
// stories, and stops at the first match. When neither list has it, or there is no user, the pin is
// hidden.
void StoryCompleteWindow::DrawPipkaOf(StoryMapPipka* pin, UserStory& story)
{
    if (pin == nullptr) {
        return;
    }
    UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    if (stories != nullptr) {
        for (const auto& island : stories->Chapters.AllIslands()) {
            if (island != nullptr && island->AreaId == story.AreaId) {
                pin->InitForEndWindow(island);
                return;
            }
        }
        for (const auto& [areaId, found] : stories->All()) {
            if (areaId == story.AreaId) {
                pin->InitForEndWindow(*found);
                return;
            }
        }
    }
    pin->GetGameObject().SetActive(false);
}

void StoryCompleteWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleTextField = WindowLayout::TextAt(root, "titleTextField");
    descTextField = WindowLayout::TextAt(root, "descTextField");
    okButton = WindowLayout::ButtonAt(root, "okButton");
    if (engine::GameObject* pin = WindowLayout::Node(root, "storyMapPipka")) {
        StoryMapPipka::Attach(*pin);
        storyMapPipka = pin->GetComponent<StoryMapPipka>();
    }
}

void StoryCompleteWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void StoryCompleteWindow::Init(UserStory& story, UserTaskLocation& endTask)
{
    userStory = &story;
    userStoryEndTask = &endTask;
    // Id and flag are set before Draw(), which reads both; an id of 0 counts as an animal, and
    // only a negative one means none.
    animalId = AnimalIdOf(endTask);
    needGoToZoo = animalId >= 0;
    Draw();
}

void StoryCompleteWindow::Draw()
{
    WindowLayout::SetText(titleTextField, Game::Localize("story_complete_title"));
    DrawText();
    DrawPipka();
    DrawButton();
}

// A flower offer covering the island keeps the island's own text; otherwise a
// running story offer names its event, or the text names the zoo animal.
void StoryCompleteWindow::DrawText()
{
    const std::string name = userStory->Title();
    const auto flowers = OffersController::GetOfferFlowers();
    // The flower offer is tested before the animal id, so it wins even when the end task has an
    // animal; the button then still reads "go_to_zoo", as DrawButton() does not look at offers.
    if (flowers != nullptr && flowers->ContainIsland(userStory->AreaId)) {
        WindowLayout::SetText(descTextField, RegularText(name));
        return;
    }
    if (animalId < 0) {
        const char* key = RunningEventKey();
        // The event's text and the regular one both take the story's title as their argument.
        WindowLayout::SetText(descTextField, key != nullptr ? Game::Localize(key, {name}) : RegularText(name));
        return;
    }
    // Without static data the animal stays null, and the text is built with an empty name.
    const auto animal
        = Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->GetZooAnimalById(animalId) : nullptr;
    WindowLayout::SetText(descTextField, Game::Localize("expedition_complete_text", {animal != nullptr ? animal->Name() : ""}));
}

// The first running story event, in this order, names itself; none without one.
const char* StoryCompleteWindow::RunningEventKey()
{
    if (OffersController::GetStoryOfferMeta1() != nullptr) {
        return "story_complete_desc_meta1";
    }
    if (OffersController::GetStoryOfferMeta2() != nullptr) {
        return "story_complete_desc_meta2";
    }
    if (OffersController::GetStoryOfferTortoise() != nullptr) {
        return "story_complete_desc_meta4";
    }
    if (OffersController::GetStoryOfferMeta5() != nullptr) {
        return "story_complete_desc_meta5";
    }
    return OffersController::GetStoryOfferMeta6() != nullptr ? "story_complete_desc_meta6" : nullptr;
}

std::string StoryCompleteWindow::RegularText(const std::string& locationName) const
{
    // For area 7 the key is "story_complete_desc_7"; when the localization lacks it, the text
    // falls back to "story_complete_desc_1".
    const std::string own = "story_complete_desc_" + std::to_string(userStory->AreaId);
    const bool hasOwn = Game::Localization != nullptr && Game::Localization->ContainsKey(own);
    return Game::Localize(hasOwn ? own : "story_complete_desc_1", {locationName});
}

void StoryCompleteWindow::DrawButton()
{
    if (ButtonText* button = okButton.Get()) {
        // Only the label depends on the animal; the tap calls Close() in both cases.
        button->SetText(Game::Localize(needGoToZoo ? "go_to_zoo" : "ok"));
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void StoryCompleteWindow::DrawPipka() { DrawPipkaOf(storyMapPipka.Get(), *userStory); }
