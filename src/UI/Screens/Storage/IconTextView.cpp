/*
 * Finds an icon and a label by name under one node and forwards text, colour and visibility
 * changes to whichever exists; with one missing, its setters do nothing and its getters return an
 * empty string or a default colour.
 */
#include "UI/Screens/Storage/IconTextView.h"

#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void IconTextView::Awake()
{
    const engine::GameObject& root = GetGameObject();
    // A handle set before waking is kept; the lookup by node name fills only an empty one.
    if (!text) {
        text = TrainLayout::Text(root, "text");
    }
    if (!image) {
        image = TrainLayout::Image(root, "image");
    }
}

std::string IconTextView::Text() const { return text ? text->GetText() : std::string(); }

void IconTextView::SetText(const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

engine::Color IconTextView::TextColor() const { return text ? text->GetColor() : engine::Color(); }

void IconTextView::SetTextColor(engine::Color value)
{
    if (text) {
        text->SetColor(value);
    }
}

void IconTextView::SetTextVisible(bool visible)
{
    if (text) {
        text->GetGameObject().SetActive(visible);
    }
}

void IconTextView::SetImageVisible(bool visible)
{
    if (image) {
        image->GetGameObject().SetActive(visible);
    }
}
