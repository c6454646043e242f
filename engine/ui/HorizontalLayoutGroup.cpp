/*
 * Sets up a horizontal group whose children are centred and never stretched.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

HorizontalLayoutGroup& HorizontalLayoutGroup::AddCentredRow(GameObject& node, float spacing)
{
    auto& row = node.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    // With size control off as well, total flexibility stays 0, so spare width shifts the row as a
    // whole.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return row;
}

} // namespace engine
