/*
 * Fills a row's title and value, then rebuilds the layout once, after both texts, so that it is
 * measured with the new strings.
 */
#include "UI/General/LabelValueView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LabelValueView::Init(const std::string& title, const std::string& value)
{
    if (textName) {
        textName->SetText(title);
    }
    if (textValue) {
        textValue->SetText(value);
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}
