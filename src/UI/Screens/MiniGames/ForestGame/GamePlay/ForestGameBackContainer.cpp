/*
 * Keeps a row of background tiles going behind a board that scrolls. Draw lays the tiles out side
 * by side, and each update moves tiles from the left end to the right end until the leftmost one
 * is still in view.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameBackContainer.h"

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ForestGameBackContainer::Init(ForestGameView* gameView)
{
    _gameView = gameView;
    Draw();
}

void ForestGameBackContainer::Draw()
{
    engine::GameObject& self = GetGameObject();
    backs.clear();
    if (self.ChildCount() == 0) {
        return;
    }
    engine::GameObject& first = self.GetChild(0);
    // A board drawn again keeps its tiles.
    while (self.ChildCount() > 1) {
        engine::Object::DestroyImmediate(&self.GetChild(self.ChildCount() - 1));
    }
    for (int i = 0; i < BACK_COUNT; ++i) {
        if (i > 0 && !tileTemplate) {
            break;
        }
        engine::GameObject& tile = i == 0 ? first : tileTemplate->Instantiate(&self);
        auto& rect = engine::RectTransform::Ensure(tile);
        // With a width of 400 the tiles start at -1, 399 and 799.
        rect.SetAnchoredPosition({rect.LocalRect().width * static_cast<float>(i) - 1, 0});
        backs.push_back(&rect);
    }
    while (CheckMove()) {
    }
}

void ForestGameBackContainer::OnUpdate()
{
    // Repeats because one long scroll step can leave more than one tile behind.
    while (CheckMove()) {
    }
}

bool ForestGameBackContainer::CheckMove()
{
    if (backs.empty() || _gameView == nullptr) {
        return false;
    }
    engine::RectTransform* leftmost = backs.front();
    engine::RectTransform* rightmost = backs.front();
    for (engine::RectTransform* tile : backs) {
        if (tile->GetTransform().Position().x < leftmost->GetTransform().Position().x) {
            leftmost = tile;
        }
        if (tile->GetTransform().Position().x > rightmost->GetTransform().Position().x) {
            rightmost = tile;
        }
    }
    const float width = leftmost->LocalRect().width;
    // A lone tile has nothing to follow, and a zero-width tile would gain no ground when moved, so
    // the callers' loops might not end.
    if (width == 0 || leftmost == rightmost) {
        return false;
    }
    const float leftEnd = leftmost->GetTransform().TransformPoint({width - 1, 0, 0}).x;
    if (_gameView->NullGlobalPoint().x <= leftEnd) {
        return false;
    }
    // The one-unit overlap hides the seam: after a tile at 799 with width 400 the next goes to
    // 1198.
    leftmost->SetAnchoredPosition({rightmost->AnchoredPosition().x + rightmost->LocalRect().width - 1, 0});
    return true;
}
