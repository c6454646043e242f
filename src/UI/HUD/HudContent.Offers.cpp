#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/OffersController.h"

#include "engine/ui/CanvasGroup.h"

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
