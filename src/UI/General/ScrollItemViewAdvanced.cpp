/*
 * Lends a row a content view while it is visible and gives it back to the list afterwards. Init
 * stores the data and the list before its first check, because OnVisible needs both.
 */
#include "UI/General/ScrollItemViewAdvanced.h"

#include "UI/General/ScrollItemViewContent.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/General/VisibilityController.h"

#include "engine/scene/GameObject.h"

#include <utility>

void ScrollItemViewAdvanced::Init(ScrollViewAdvanced* scroll, std::shared_ptr<void> data)
{
    Data = std::move(data);
    Scroll = scroll;
    auto& controller = GetGameObject().AddComponent<::VisibilityController>();
    VisibilityController = &controller;
    controller.Init(this, scroll != nullptr ? scroll->ScrollRect() : nullptr);
    Check();
}

void ScrollItemViewAdvanced::Check()
{
    if (VisibilityController) {
        VisibilityController->Check();
    }
}

void ScrollItemViewAdvanced::OnVisible()
{
    // Repeated calls change nothing, so a row never asks for a second view.
    if (isVisible || Scroll == nullptr) {
        return;
    }
    if (!Content) {
        Content = Scroll->CreateContent(*this);
    }
    if (Content) {
        Content->Data = Data;
        Content->SetData(Data);
    }
    isVisible = true;
}

void ScrollItemViewAdvanced::OnInvisible()
{
    if (!isVisible) {
        return;
    }
    if (Content && Scroll != nullptr) {
        Scroll->OnContentBecameInvisible(*Content);
    }
    // The handle is emptied because the list may give the same view to another row.
    Content = {};
    isVisible = false;
}
