/*
 * Builds a vertical list by pairing a layout group and a size fitter on the content with a scroll
 * rect on the outer node, which also serves as its own viewport.
 */
#include "UI/Screens/Achievements/AchievementsLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

engine::ScrollRect& AchievementsLayout::VerticalList(engine::GameObject& scroll, engine::GameObject& content, float spacing)
{
    auto& rows = content.AddComponent<engine::VerticalLayoutGroup>();
    rows.SetSpacing(spacing);
    // The same gap above the first row and below the last as between rows.
    rows.SetPadding(engine::RectOffset{0, 0, spacing, spacing});
    // Rows keep the width and height they come with; the group only places them.
    rows.SetChildControlWidth(false);
    rows.SetChildControlHeight(false);
    rows.SetChildForceExpandWidth(false);
    rows.SetChildForceExpandHeight(false);
    rows.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The fitter gives the scroll rect its length: three rows 100 high with spacing 12 make 300 +
    // 24 + 24 = 348.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.SetContent(&engine::RectTransform::Ensure(content));
    scrollRect.SetViewport(&engine::RectTransform::Ensure(scroll));
    scrollRect.SetHorizontal(false);
    scrollRect.SetVertical(true);
    return scrollRect;
}
