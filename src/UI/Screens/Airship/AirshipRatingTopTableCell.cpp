/*
 * Fills a place's header row with its title and, for places 1 to 3, a chest that opens the help
 * window. Init binds the layout, stores the place and then calls DrawChest, which reads both.
 */
#include "UI/Screens/Airship/AirshipRatingTopTableCell.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipHelpWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void AirshipRatingTopTableCell::BindLayout()
{
    AirshipRatingTableCell::BindLayout();
    engine::GameObject& root = GetGameObject();
    _chestImage = WindowLayout::ImageAt(root, "_chestImage");
    _titleText = WindowLayout::TextAt(root, "_titleText");
    _rewardText = WindowLayout::TextAt(root, "_rewardText");
}

AirshipRatingTableCell& AirshipRatingTopTableCell::Init(int place)
{
    BindLayout();
    _place = place;
    WindowLayout::SetText(_titleText, Utils::Localize("airship_top_" + std::to_string(place)));
    WindowLayout::SetText(_rewardText, Utils::Localize("prize"));
    DrawChest();
    return *this;
}

void AirshipRatingTopTableCell::DrawChest()
{
    // Place 4 keeps its title but shows neither chest nor reward text.
    const bool prize = _place >= 1 && _place <= 3;
    if (_rewardText) {
        _rewardText->GetGameObject().SetActive(prize);
    }
    engine::Image* chest = _chestImage.Get();
    if (chest == nullptr) {
        return;
    }
    chest->GetGameObject().SetActive(prize);
    if (!prize) {
        return;
    }
    // Chest art is numbered against the places: place 1 loads Chest_3, place 3 loads Chest_1.
    IconPlacer::LoadFromAssets(chest, CHEST_PATH + std::to_string(4 - _place)).Done();
    // Without this a second Init would leave two listeners on the button.
    _chestClick.Dispose();
    if (auto* button = chest->GetGameObject().GetComponent<BasicButton>()) {
        // Place 1 opens page 3, place 3 opens page 5.
        const int page = _place + 2;
        _chestClick = button->onClick().Subscribe([page](const engine::Unit&) { AirshipHelpWindow::Of(page); });
    }
}
