/*
 * Turns a viewport and its content node into a clipped vertical list. Setup adds the mask, the row
 * layout, the height fitting and the scroll once, and returns the scroll that the caller later
 * passes to Refresh after changing rows.
 */
#include "UI/General/VerticalScrollList.h"

#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

engine::ScrollRect* VerticalScrollList::Setup(engine::GameObject* viewport, engine::GameObject* content, float spacing)
{
    if (viewport == nullptr || content == nullptr) {
        return nullptr;
    }
    // A scroll already there is returned before anything is touched, so a second call adds no
    // second layout or fitter, and its spacing and content are ignored.
    if (auto* existing = viewport->GetComponent<engine::ScrollRect>()) {
        return existing;
    }
    if (viewport->GetComponent<engine::RectMask2D>() == nullptr) {
        viewport->AddComponent<engine::RectMask2D>();
    }
    engine::RectTransform& rows = engine::RectTransform::Ensure(*content);
    // The content is tied to the viewport's top edge and, with a width delta of 0, is as wide as
    // the viewport. The pivot at the top makes added height extend downwards.
    rows.SetAnchors({0, 1}, {1, 1});
    rows.SetPivot({0.5f, 1});
    rows.SetSizeDelta({0, rows.SizeDelta().y});
    rows.SetAnchoredPosition({0, 0});
    auto& layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep the sizes their templates give them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(spacing);
    // The spacing also pads both ends: three rows of 40 with a spacing of 6 need 6 + 40 + 6 + 40 +
    // 6 + 40 + 6 = 144.
    layout.SetPadding(engine::RectOffset{0, 0, spacing, spacing});
    content->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&rows);
    scroll.SetViewport(&engine::RectTransform::Ensure(*viewport));
    scroll.SetHorizontal(false);
    Util::SetPlatformSetting(scroll);
    return &scroll;
}

void VerticalScrollList::Refresh(engine::ScrollRect* scroll)
{
    if (scroll == nullptr || scroll->Content() == nullptr) {
        return;
    }
    // The normalized position is relative to the content's height, so the new height has to be in
    // place before the scroll moves to 1, the top.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->Content());
    scroll->SetVerticalNormalizedPosition(1);
}
