#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/HUD/OffersGroup/ActionsGroup.h"
#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"
#include "UI/HUD/OffersGroup/OffersGroup.h"
#include "UI/OffersController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace {

// The gap between two icons of a list; the template's columns are sized for it.
constexpr float OFFER_ICONS_SPACING = 8.0f;
// The icons the template's columns show at once; a page turn shows the next as many.
constexpr int LEFT_COLUMN_ROWS = 3;
constexpr int RIGHT_COLUMN_ROWS = 4;
// How far past a left column's edge an icon's message bubble may reach.
constexpr float OFFER_BUBBLE_ROOM = 260.0f;

bool IsColumn(OffersPanelType type)
{
    return type == OffersPanelType::Left || type == OffersPanelType::StoryLeft || type == OffersPanelType::Right
        || type == OffersPanelType::StoryRight;
}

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
    list.SetSpacing(OFFER_ICONS_SPACING);
}

// A column pages its list through a masked viewport: its scroll buttons step
// a page at a time, and an icon past the page is out of sight until then. The
// left columns' icons slide their message bubbles out to the right, so there
// the mask cuts off only what lies above and below the page.
void AddColumnScroller(OffersPanel& panel, engine::GameObject& viewport, engine::GameObject& content)
{
    const bool left = panel.PanelType == OffersPanelType::Left || panel.PanelType == OffersPanelType::StoryLeft;
    auto& mask = viewport.AddComponent<engine::RectMask2D>();
    if (left) {
        mask.SetPadding({.Right = -OFFER_BUBBLE_ROOM});
    }
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::GameObject& node = panel.GetGameObject();
    auto& scroll = node.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&engine::RectTransform::Ensure(viewport));
    scroll.SetContent(&engine::RectTransform::Ensure(content));
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto& scroller = node.AddComponent<ScrollRectController>();
    scroller.ScrollRect = &scroll;
    scroller.leftBtn = panel.BtnUp;
    scroller.rightBtn = panel.BtnDown;
    scroller.itemsVisible = left ? LEFT_COLUMN_ROWS : RIGHT_COLUMN_ROWS;
    scroller.itemsPerPage = scroller.itemsVisible;
}

void BindOffersGroup(OffersPanel& panel, engine::GameObject& node)
{
    auto& group = node.AddComponent<OffersGroup>();
    group.position = IconsGroupBase::Position::AlwaysBottom;
    if (engine::GameObject* content = node.Find("panelContent")) {
        auto& strip = content->AddComponent<engine::HorizontalLayoutGroup>();
        strip.SetChildControlWidth(false);
        strip.SetChildControlHeight(false);
        strip.SetChildForceExpandWidth(false);
        strip.SetChildForceExpandHeight(false);
        strip.SetChildScaleWidth(true);
        strip.SetChildScaleHeight(true);
        strip.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        group.panelContent = &strip;
    }
    for (auto [rect, name] : {std::pair{&group.panelLeft, "panelLeft"}, std::pair{&group.panelRight, "panelRight"}}) {
        if (engine::GameObject* side = node.Find(name)) {
            *rect = &engine::RectTransform::Ensure(*side);
        }
    }
    group.buttonLeft = ButtonAt(node, "panelLeft/buttonLeft");
    group.buttonRight = ButtonAt(node, "panelRight/buttonRight");
    group.alarmPanel = node.Find("alarmPanel");
    panel.offersGroup = &group;
}

ActionsGroup& BindActionsGroup(OffersPanel& panel, engine::GameObject& node)
{
    auto& group = node.AddComponent<ActionsGroup>();
    group.position = IconsGroupBase::Position::AlwaysBottom;
    // The grouped icons wait unseen and untouchable (a group counts only live
    // icons, so they stay active): the actions screen shows their offers.
    if (engine::GameObject* content = node.Find("panelContent")) {
        group.panelContent = &content->AddComponent<engine::VerticalLayoutGroup>();
        auto& hidden = content->AddComponent<engine::CanvasGroup>();
        hidden.SetAlpha(0);
        hidden.SetInteractable(false);
        hidden.SetBlocksRaycasts(false);
    }
    group.button = ButtonAt(node, "button");
    group.timer = node.Find("timer") != nullptr ? node.Find("timer")->GetComponent<engine::Text>() : nullptr;
    for (auto [image, name] : {std::pair{&group.iconNormal, "button/iconNormal"}, std::pair{&group.iconZh, "button/iconZh"}}) {
        if (engine::GameObject* picture = node.Find(name)) {
            *image = picture->GetComponent<engine::Image>();
        }
    }
    group.alarmPanel = node.Find("alarmPanel");
    group.screenTemplate = ActionsGroupScreen::LoadTemplate();
    panel.offersGroup = &group;
    return group;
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
    engine::GameObject* viewport = node->Find("Viewport");
    panel.ScrollContent = node->Find("Viewport/ScrollContent");
    panel.canvasGroup = node->GetComponent<engine::CanvasGroup>();
    panel.BtnUp = ButtonAt(*node, "BtnUp");
    panel.BtnDown = ButtonAt(*node, "BtnDown");
    if (engine::GameObject* content = panel.ScrollContent.Get()) {
        LayOutOffersPanelList(*content, type);
        if (IsColumn(type) && viewport != nullptr) {
            AddColumnScroller(panel, *viewport, *content);
        }
        if (engine::GameObject* group = content->Find("offersGroup")) {
            BindOffersGroup(panel, *group);
        }
    }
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
    if (OffersPanel* right = controller.panelRight.Get()) {
        if (engine::GameObject* group = right->ScrollContent ? right->ScrollContent->Find("actionsGroup") : nullptr) {
            actionsGroup = &BindActionsGroup(*right, *group);
        }
    }
    offersController = &controller;
}
