/*
 * Binds the title, tabs and close button when the screen awakes, and Init then fills them for one
 * museum. Init has to follow OnAwake: with the handles still empty it would store the museum and
 * show nothing. A widget absent from the template is skipped.
 */
#include "UI/Screens/Museum/MuseumScreen.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Museum/UserMuseum.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

void MuseumScreen::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    museumScreenTitleField = TrainLayout::Text(root, "museumScreenTitleField");
    if (engine::GameObject* tabs = TrainLayout::Node(root, "museumTabs")) {
        museumTabs = &MuseumTabs::Attach(*tabs);
    }
    if (BasicButton* close = TrainLayout::PlainButton(root, "closeButton")) {
        close->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
}

void MuseumScreen::Init(std::shared_ptr<UserMuseum> currentUserMuseum, MuseumTabs::FromCollectionItemsHud fromCollectionItemsHud)
{
    userMuseum = std::move(currentUserMuseum);
    if (engine::Text* title = museumScreenTitleField.Get()) {
        title->SetText(Utils::Localize("museum_win_title"));
    }
    if (MuseumTabs* tabs = museumTabs.Get()) {
        // Reads the member, because the parameter was emptied by the move above.
        tabs->Init(userMuseum, fromCollectionItemsHud);
    }
}
