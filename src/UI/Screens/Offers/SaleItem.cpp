/*
 * Attaches a sale badge to a node once, reusing the one already there, then either writes its text
 * or removes the node.
 */
#include "UI/Screens/Offers/SaleItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

SaleItem& SaleItem::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<SaleItem>()) {
        return *existing;
    }
    auto& badge = node.AddComponent<SaleItem>();
    badge.Content = &node;
    badge.Text = node.GetComponentInChildren<engine::Text>(true);
    badge.Back = node.GetComponent<engine::Image>();
    return badge;
}

void SaleItem::Show(const std::optional<std::string>& sale)
{
    // Only a missing value removes the badge; an empty string is still written as text.
    if (!sale) {
        engine::Object::Destroy(Content.Get());
        return;
    }
    if (Text) {
        Text->SetText(*sale);
    }
}
