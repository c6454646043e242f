/*
 * Fills, places and shows the bubble for one troll cell and passes its button press on. Init has
 * to come first: it stores the controller, which supplies both the label text and the receiver of
 * the press. SetCell then remembers the cell through a handle, rebuilds the item counters, chooses
 * the side of the cell and ends in Show. A press hides the bubble and hands the remembered cell to
 * the controller, provided the window allows play.
 */
#include "UI/Screens/MiniGames/ForestGame/ForestTrollInfoClip.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// SetCell builds at most this many counters; further entries of InItems are not drawn.
constexpr std::size_t SHOWN_ITEMS = 2;

} // namespace

void ForestTrollInfoClip::Init(ForestGameController* controller)
{
    _controller = controller;
    // Disposing first keeps a second Init from leaving two handlers on the button.
    _click.Dispose();
    if (btn != nullptr) {
        _click = btn->onClick().Subscribe([this](engine::Unit) { OnBtnClick(); });
    }
    if (btnText != nullptr) {
        btnText->SetText(GetBtnText());
    }
    Hide();
}

std::string ForestTrollInfoClip::GetBtnText() const
{
    const ForestGame* game = _controller != nullptr ? _controller->ForestGame : nullptr;
    const IForestGameData* data = game != nullptr ? game->CurrentForest : nullptr;
    // With no controller, game or data the key becomes "forest_troll_treat"; otherwise the game
    // type is the prefix.
    return Game::Localize((data != nullptr ? data->GetGameType() : std::string("forest")) + "_troll_treat");
}

void ForestTrollInfoClip::SetCell(ForestFieldCellView* cellView)
{
    // Stored even when null: that clears the target but leaves the bubble's visibility and
    // contents as they were.
    _curCell = engine::Handle<ForestFieldCellView>(cellView);
    if (cellView == nullptr) {
        return;
    }
    if (itemsContainer != nullptr) {
        Utils::RemoveAllChilds(itemsContainer->GetGameObject());
        const ForestFieldCell* cell = cellView->FieldCell;
        if (cell != nullptr && cell->InItems && itemTemplate) {
            for (std::size_t k = 0; k < cell->InItems->size() && k < SHOWN_ITEMS; ++k) {
                const ItemCount& need = (*cell->InItems)[k];
                engine::GameObject& counter = itemTemplate->Instantiate(&itemsContainer->GetGameObject());
                if (auto* icon = Utils::GetChildComponentByName<engine::Image>(counter, "icon"); icon != nullptr && need.GetItem()) {
                    IconPlacer::LoadItemImage(icon, *need.GetItem()).Done();
                }
                if (auto* count = Utils::GetChildComponentByName<engine::Text>(counter, "count")) {
                    count->SetText(std::to_string(need.UserCount()) + "/" + std::to_string(need.Count));
                }
            }
        }
    }
    // Rows 0 to 2 get the bubble underneath with the upward pointer, row 3 and beyond get it
    // overhead with the downward one.
    const bool below = cellView->Row < 3;
    if (pipkaUp != nullptr) {
        pipkaUp->GetGameObject().SetActive(below);
    }
    if (pipkaDown != nullptr) {
        pipkaDown->GetGameObject().SetActive(!below);
    }
    engine::Transform& transform = GetTransform();
    engine::Transform* parent = transform.Parent();
    const engine::Vector3 centre = cellView->GetWorldCenter();
    // The centre is brought into the parent's space first, so OFFSET_Y counts in parent units: a
    // centre at y -50 puts the bubble at -250 when below and at 150 when above.
    engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(centre) : centre;
    local.y += below ? -OFFSET_Y : OFFSET_Y;
    transform.SetLocalPosition(local);
    if (btnText != nullptr) {
        btnText->SetText(GetBtnText());
    }
    Show();
}

void ForestTrollInfoClip::Show()
{
    auto& rect = engine::RectTransform::Ensure(GetGameObject());
    Utils::SetAlpha(rect, 0);
    GetGameObject().SetActive(true);
    _showTween.Kill();
    _showTween = Utils::DOFade(rect, 1, 0.3f);
}

void ForestTrollInfoClip::Hide()
{
    // A fade still running would raise the alpha again after it is set to 0 here.
    _showTween.Kill();
    GetGameObject().SetActive(false);
    Utils::SetAlpha(engine::RectTransform::Ensure(GetGameObject()), 0);
}

void ForestTrollInfoClip::OnBtnClick()
{
    // Hiding leaves _curCell set, so the cell is still there to pass on below.
    Hide();
    const ForestGame* game = _controller != nullptr ? _controller->ForestGame : nullptr;
    if (game != nullptr && game->Win != nullptr && game->Win->IsCanPlay()) {
        _controller->OnTrollTreat(_curCell.Get());
    }
}

void ForestTrollInfoClip::OnDestroy()
{
    _showTween.Kill();
    // The click handler captures a raw this, so its subscription must end with the component.
    _click.Dispose();
}
