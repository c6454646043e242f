#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/OffersController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

engine::Handle<BasicButton> ButtonAt(engine::GameObject& panel, std::string_view name)
{
    engine::GameObject* node = panel.Find(name);
    if (node == nullptr) {
        return {};
    }
    BasicButton* button = node->GetComponent<BasicButton>();
    return button != nullptr ? button : &node->AddComponent<BasicButton>();
}

// The list stands its icons one after another along the panel's long side, in
// their sort order, each at the size its scale gives it.
void LayOutOffersPanelList(engine::GameObject& content, OffersPanelType type)
{
    const bool row = type == OffersPanelType::TopRight || type == OffersPanelType::StoryTopRight;
    engine::HorizontalOrVerticalLayoutGroup& list = row
        ? static_cast<engine::HorizontalOrVerticalLayoutGroup&>(content.AddComponent<engine::HorizontalLayoutGroup>())
        : content.AddComponent<engine::VerticalLayoutGroup>();
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(false);
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    list.SetChildScaleWidth(true);
    list.SetChildScaleHeight(true);
    list.SetChildAlignment(row ? engine::TextAnchor::MiddleRight : engine::TextAnchor::UpperCenter);
}

// A panel wakes with its fields set: its type decides how many icons its list shows.
OffersPanel* AddPanel(engine::GameObject& controllerNode, std::string_view name, OffersPanelType type)
{
    engine::GameObject* node = controllerNode.Find(name);
    if (node == nullptr) {
        return nullptr;
    }
    node->SetActive(false);
    OffersPanel& panel = node->AddComponent<OffersPanel>();
    panel.PanelType = type;
    panel.ScrollContent = node->Find("ScrollContent");
    if (engine::GameObject* content = panel.ScrollContent.Get()) {
        LayOutOffersPanelList(*content, type);
    }
    panel.canvasGroup = node->GetComponent<engine::CanvasGroup>();
    panel.BtnUp = ButtonAt(*node, "BtnUp");
    panel.BtnDown = ButtonAt(*node, "BtnDown");
    node->SetActive(true);
    return &panel;
}

} // namespace

void HudContent::BindOffers()
{
    engine::GameObject* node = Widget("offersController");
    if (node == nullptr) {
        return;
    }
    ::OffersController& controller = node->AddComponent<::OffersController>();
    for (auto [slot, name, type] : std::initializer_list<std::tuple<engine::Handle<OffersPanel>*, const char*, OffersPanelType>>{
             {&controller.panelLeft, "panelLeft", OffersPanelType::Left},
             {&controller.panelRight, "panelRight", OffersPanelType::Right},
             {&controller.panelStoryLeft, "panelStoryLeft", OffersPanelType::StoryLeft},
             {&controller.panelStoryRight, "panelStoryRight", OffersPanelType::StoryRight},
             {&controller.panelTopRight, "panelTopRight", OffersPanelType::TopRight},
             {&controller.panelStoryTopRight, "panelStoryTopRight", OffersPanelType::StoryTopRight},
             {&controller.panelEnergy, "panelEnergy", OffersPanelType::Energy},
             {&controller.panelEnergyDiscount, "panelEnergyDiscount", OffersPanelType::EnergyDiscount}}) {
        *slot = AddPanel(*node, name, type);
    }
    offersController = &controller;
}
