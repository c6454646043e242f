/*
 * Turns a layout node into a selectable colour swatch whose state lives in its nodes: the colour
 * in the main image, the selection in whether the checker is active.
 */
#include "UI/Screens/Community/CommunityColorSelector.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

// Adds a component at every call, so call it once per node. The button is looked up under the
// node's own name.
CommunityColorSelector* CommunityColorSelector::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& swatch = node->AddComponent<CommunityColorSelector>();
    swatch.mainImage = WindowLayout::ImageAt(*node, "mainImage");
    swatch.checker = WindowLayout::Node(*node, "checker");
    swatch.button = WindowLayout::BasicButtonAt(*node, node->Name());
    return &swatch;
}

// White stands in when the swatch has no image.
engine::Color CommunityColorSelector::Color() const { return mainImage ? mainImage->GetColor() : engine::Color::White(); }

void CommunityColorSelector::SetColor(engine::Color color)
{
    if (mainImage) {
        mainImage->SetColor(color);
    }
}

void CommunityColorSelector::SetSelected(bool val) { WindowLayout::SetActive(checker.Get(), val); }

// Without a checker the swatch always reads as unselected.
bool CommunityColorSelector::IsSelected() const { return checker && checker->ActiveSelf(); }
