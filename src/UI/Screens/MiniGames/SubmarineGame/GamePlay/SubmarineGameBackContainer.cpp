/*
 * Shifts the background layers by fractions of the view's scroll each frame and turns a finite row
 * of tiles into an endless one. CollectLayers fixes the layer order that OnEnterFrame pairs with
 * SPEED_SCALE_X, so it must run before the first frame that is to move them. The boundaries follow
 * the backdrop's position, while ResizeColliders matches their widths to their rectangles.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

void SubmarineGameBackContainer::CollectLayers()
{
    _layers.clear();
    // The order matches SPEED_SCALE_X by index, and null entries stay in place so that later
    // layers keep their factors.
    for (engine::RectTransform* layer : {_layer_0, _waterLine, _layer_1, _layer_2}) {
        _layers.push_back(layer);
    }
}

void SubmarineGameBackContainer::ResizeColliders()
{
    for (engine::BoxCollider2D* box : {_topBoxCollider, _crashBoxCollider}) {
        if (box == nullptr) {
            continue;
        }
        const float width = engine::RectTransform::Ensure(box->GetGameObject()).Size().x;
        if (box->Size().x != width) {
            box->SetSize({width, box->Size().y});
        }
    }
}

void SubmarineGameBackContainer::OnEnterFrame()
{
    if (_gameView == nullptr) {
        return;
    }
    const float p = std::fabs(_gameView->HorizontalScrollPosition());
    for (std::size_t i = 0; i < _layers.size() && i < SPEED_SCALE_X.size(); ++i) {
        engine::RectTransform* layer = _layers[i];
        if (layer == nullptr) {
            continue;
        }
        // At a scroll of -1000, _layer_1 gets x = 500 and _layer_2 gets 750.
        layer->SetAnchoredPosition({p * SPEED_SCALE_X[i], layer->AnchoredPosition().y});
        WrapFirstTile(*layer);
    }
    if (_back != nullptr) {
        _back->SetAnchoredPosition({p, _back->AnchoredPosition().y});
        if (_Colliders != nullptr) {
            _Colliders->SetAnchoredPosition(_back->AnchoredPosition());
        }
    }
}

void SubmarineGameBackContainer::WrapFirstTile(engine::RectTransform& layer) const
{
    engine::GameObject& row = layer.GetGameObject();
    if (row.ChildCount() < 2) {
        return;
    }
    auto& first = engine::RectTransform::Ensure(row.GetChild(0));
    if (_gameView->FarCornerScreenX(first) > 0) {
        return;
    }
    auto& last = engine::RectTransform::Ensure(row.GetChild(row.ChildCount() - 1));
    // One unit of overlap keeps a seam from showing.
    first.SetAnchoredPosition({last.AnchoredPosition().x + last.Size().x - 1, last.AnchoredPosition().y});
    // The moved tile must also become the last child, or child 0 would be the same tile again at
    // the next frame.
    first.GetGameObject().SetAsLastSibling();
}
