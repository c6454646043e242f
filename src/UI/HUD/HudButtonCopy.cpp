/*
 * Builds a still copy of a button from the source's rectangle, sprite, colour and label. The copy
 * is finished next to the source and only then moved under the given parent, label included.
 */
#include "UI/HUD/HudButtonCopy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::GameObject& HudButtonCopy::Make(engine::GameObject& source, engine::GameObject& parent)
{
    // Created under the source's own parent because the anchors and anchored position copied below
    // mean the same place only against the same parent rectangle.
    engine::GameObject& copy = engine::GameObject::Create(source.Name(), source.Parent());
    engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
    if (const auto* from = source.GetComponent<engine::RectTransform>()) {
        rect.SetAnchors(from->AnchorMin(), from->AnchorMax());
        rect.SetPivot(from->Pivot());
        rect.SetSizeDelta(from->SizeDelta());
        rect.SetAnchoredPosition(from->AnchoredPosition());
    }
    engine::Image& image = copy.AddComponent<engine::Image>();
    if (const auto* picture = source.GetComponent<engine::Image>()) {
        image.SetSprite(picture->GetSprite());
        image.SetColor(picture->GetColor());
    }
    CopyLabel(source, copy);
    copy.SetParent(&parent, true);
    return copy;
}

// The label goes with the face, so that the copy still says which button it is.
void HudButtonCopy::CopyLabel(engine::GameObject& source, engine::GameObject& copy)
{
    const auto* label = source.GetComponentInChildren<engine::Text>(true);
    if (label == nullptr) {
        return;
    }
    engine::GameObject& node = engine::GameObject::Create("text", &copy);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    // The label's own rectangle is not copied: anchors from 0 to 1 with no size delta stretch the
    // text over the whole face.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& text = node.AddComponent<engine::Text>();
    text.SetText(label->GetText());
    text.SetFontSize(label->FontSize());
    text.SetAlignment(label->Alignment());
    text.SetColor(label->GetColor());
}
