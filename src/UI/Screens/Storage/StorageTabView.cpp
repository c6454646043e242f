/*
 * Wires a tab's button and icon, and shows or hides the tab through its first child node, leaving
 * the root node itself untouched.
 */
#include "UI/Screens/Storage/StorageTabView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <utility>

void StorageTabView::Awake()
{
    const auto& children = GetGameObject().Children();
    // SetActive works on this node, so it does nothing before Awake has run or when there are no
    // children.
    content = children.empty() ? nullptr : children.front();
}

void StorageTabView::Init(const std::string& icon, std::function<void()> onClick, const engine::Sprite& standIn)
{
    if (BasicButton* button = btn.Get()) {
        // Released first, so a repeated Init leaves one subscription with the newest handler.
        _click.Dispose();
        _click = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
    IconPlacer::LoadOrStandIn(image.Get(), icon, standIn).Done();
}

void StorageTabView::SetActive(bool active)
{
    if (content != nullptr) {
        content->SetActive(active);
    }
}

void StorageTabView::OnDestroy()
{
    _click.Dispose();
}
