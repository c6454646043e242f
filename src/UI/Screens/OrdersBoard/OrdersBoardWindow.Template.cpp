// The board's fields found by name in its template: the cards under
// "orderRewardsViews" and the needed-item rows under "orderItemsViews" in
// their order, the side panel's names under "activeContent", since the cards
// reuse some of them ("activePanel", "timerText").

#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"

#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/FillButtonSlider.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrderItemView.h"
#include "UI/Utils/TimerTitlePanel.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <type_traits>

namespace {

// The node is found through its RectTransform. Null when nothing matches, which lets the widget
// builders below return null for a part that the template does not have.
engine::GameObject* BoardNode(const engine::GameObject& from, std::string_view name)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(from, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

template <typename T>
T* BoardPart(const engine::GameObject& from, std::string_view name)
{
    return Utils::GetChildComponentByName<T>(from, name);
}

// A widget added on the named node, its label (and icon) being the node's "text" (and "icon").
template <typename T>
T* BoardWidget(const engine::GameObject& from, std::string_view name)
{
    engine::GameObject* node = BoardNode(from, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& widget = node->AddComponent<T>();
    // Each branch is compiled just for a T with the matching base, so a T without a text or icon
    // member, such as BasicButton, can use this template too.
    if constexpr (std::is_base_of_v<ButtonText, T>) {
        widget.text = BoardPart<engine::Text>(*node, "text");
    }
    if constexpr (std::is_base_of_v<ButtonTextIcon, T>) {
        widget.icon = BoardPart<engine::Image>(*node, "icon");
    }
    return &widget;
}

// The icon and the count are searched below the named node and not from the caller's start, so
// several counters can use the same child names. Null when the node is missing.
ItemCountView* BoardCount(const engine::GameObject& from, std::string_view name)
{
    engine::GameObject* node = BoardNode(from, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<ItemCountView>();
    view.icon = BoardPart<engine::Image>(*node, "icon");
    view.count = BoardPart<engine::Text>(*node, "count");
    return &view;
}

// The fill around a send button: it unlocks the button's own engine button,
// and its greyed copy, cut by the mask, covers the part not filled yet.
FillButtonSlider* BoardFill(const engine::GameObject& from, std::string_view name, ButtonText* button)
{
    engine::GameObject* node = BoardNode(from, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& fill = node->AddComponent<FillButtonSlider>();
    // The button has to be built before its fill, because its engine button and its label are
    // copied here. With a null button just the mask and the greyed copy are bound.
    if (button != nullptr) {
        fill.btn = button->GetGameObject().GetComponent<engine::Button>();
        fill.textOriginal = button->text;
    }
    // The copy is searched inside the mask, so without a mask it stays unbound as well. Its label
    // is the copy's own "text", a different object from textOriginal.
    if (engine::GameObject* mask = BoardNode(*node, "overlayMask")) {
        mask->AddComponent<engine::RectMask2D>();
        fill.overlayMask = &engine::RectTransform::Ensure(*mask);
        if (engine::GameObject* copy = BoardNode(*mask, "overlayButton")) {
            fill.overlayButton = &engine::RectTransform::Ensure(*copy);
            fill.textCopy = BoardPart<engine::Text>(*copy, "text");
        }
    }
    return &fill;
}

// Turns one template node into a card. Each lookup starts at this node, so the cards can all use
// the same child names, and a name that is not found leaves its handle empty.
BoardOrderView& BindCard(engine::GameObject& node)
{
    auto& card = node.AddComponent<BoardOrderView>();
    // Taken from the card's node itself, not from a named child.
    card.canvasGroup = node.GetComponent<engine::CanvasGroup>();
    card.selectButton = BoardWidget<BasicButton>(node, "selectButton");
    card.activePanel = BoardNode(node, "activePanel");
    card.pinActive = BoardPart<engine::Image>(node, "pinActive");
    card.activeSelected = BoardNode(node, "activeSelected");
    card.timeAlarmBorder = BoardPart<engine::Image>(node, "timeAlarmBorder");
    card.goldCount = BoardCount(node, "goldCount");
    card.expCount = BoardCount(node, "expCount");
    card.FpCount = BoardCount(node, "FpCount");
    card.siluetImage = BoardPart<engine::Image>(node, "siluetImage");
    card.galka = BoardNode(node, "galka");
    card.Back = BoardPart<engine::Image>(node, "Back");
    card.WaitingBack = BoardPart<engine::Image>(node, "WaitingBack");
    card.BackPattern = BoardPart<engine::Image>(node, "BackPattern");
    card.waitingPanel = BoardNode(node, "waitingPanel");
    card.pinWaiting = BoardPart<engine::Image>(node, "pinWaiting");
    card.waitingSelected = BoardNode(node, "waitingSelected");
    card.timerText = BoardPart<engine::Text>(node, "timerText");
    card.emptyPanel = BoardNode(node, "emptyPanel");
    return card;
}

// Binds the icon and both amount texts of a row. The row's click button is not made here: OnAwake
// adds it to the same node, because the window keeps the buttons in a list of its own.
OrderItemView& BindRow(engine::GameObject& node)
{
    auto& row = node.AddComponent<OrderItemView>();
    row.img = BoardPart<engine::Image>(node, "img");
    row.textEnough = BoardPart<engine::Text>(node, "textEnough");
    row.textNotEnough = BoardPart<engine::Text>(node, "textNotEnough");
    return row;
}

} // namespace

// Builds the window's parts from the template's named nodes, which Init and the drawing methods
// then use. Some steps depend on earlier ones: the side panel is found before anything inside it,
// and each send button before its fill. A missing node leaves an empty handle or a shorter list,
// and the window's drawing code tests for that.
void OrdersBoardWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    windowName = BoardPart<engine::Text>(root, "windowName");
    // A card's place in this list is its order's place too: RefreshOrders puts sorted order i on
    // card i, so moving a child in the template moves the order shown there.
    if (engine::GameObject* cards = BoardNode(root, "orderRewardsViews")) {
        for (engine::GameObject* child : cards->Children()) {
            orderRewardsViews.emplace_back(&BindCard(*child));
        }
    }
    activeContent = BoardNode(root, "activeContent");
    if (activeContent) {
        const engine::GameObject& side = *activeContent;
        activePanel = BoardNode(side, "activePanel");
        advertOrderText = BoardPart<engine::Text>(side, "advertOrderText");
        if (engine::GameObject* rows = BoardNode(side, "orderItemsViews")) {
            for (engine::GameObject* child : rows->Children()) {
                // The row and its button are added in the same step, so _rowButtons[k] belongs to
                // orderItemsViews[k]. DrawOrdinaryOrder pairs them by index, and an entry added to
                // just one list would send clicks to the wrong item.
                orderItemsViews.emplace_back(&BindRow(*child));
                _rowButtons.emplace_back(&child->AddComponent<BasicButtonLongClickDisable>());
            }
        }
        placeImage = BoardPart<engine::Image>(side, "placeImage");
        placeName = BoardPart<engine::Text>(side, "placeName");
        sendOrderButton = BoardWidget<ButtonText>(side, "sendOrderButton");
        sendAdvertOrderButton = BoardWidget<ButtonText>(side, "sendAdvertOrderButton");
        // Must follow the creation of both send buttons above. Called earlier, it would get a null
        // button and the fill would have no engine button to unlock.
        sendOrdersFill = BoardFill(side, "sendOrdersFill", sendOrderButton.Get());
        sendAdvertOrdersFill = BoardFill(side, "sendAdvertOrdersFill", sendAdvertOrderButton.Get());
        deleteOrderButton = BoardWidget<ButtonText>(side, "deleteOrderButton");
        _timerContainer = BoardNode(side, "_timerContainer");
        _regularTimerBackground = BoardNode(side, "_regularTimerBackground");
        _redTimerBackground = BoardNode(side, "_redTimerBackground");
        _timerOrderText = BoardPart<engine::Text>(side, "_timerOrderText");
        inactivePanel = BoardNode(side, "inactivePanel");
        waitText = BoardPart<engine::Text>(side, "waitText");
        timerText = BoardPart<engine::Text>(side, "timerText");
        descriptionText = BoardPart<engine::Text>(side, "descriptionText");
        speedUpText = BoardPart<engine::Text>(side, "speedUpText");
        speedUpButton = BoardWidget<ButtonTextIcon>(side, "speedUpButton");
        speedUpAdText = BoardPart<engine::Text>(side, "speedUpAdText");
        speedUpAdButton = BoardWidget<ButtonTextIcon>(side, "speedUpAdButton");
    }
    // From here on the search starts at the root, so these parts are bound even when the template
    // has no "activeContent".
    tutorPanel = BoardNode(root, "tutorPanel");
    tutorText = BoardPart<engine::Text>(root, "tutorText");
    FPPanel = BoardNode(root, "FPPanel");
    FPDesc = BoardPart<engine::Text>(root, "FPDesc");
    BtnFPBuy = BoardWidget<ButtonTextIcon>(root, "BtnFPBuy");
    BtnFPOk = BoardWidget<ButtonTextIcon>(root, "BtnFPOk");
    FPItem = BoardCount(root, "FPItem");
    FPBottomPanel = BoardNode(root, "FPBottomPanel");
    FPTimer = BoardPart<engine::Text>(root, "FPTimer");
    FPTextTimer = BoardPart<engine::Text>(root, "FPTextTimer");
    VipSnPanel = BoardNode(root, "VipSnPanel");
    VipActive = BoardNode(root, "VipActive");
    VipInActive = BoardNode(root, "VipInActive");
    VipDesc = BoardPart<engine::Text>(root, "VipDesc");
    VipCnt1 = BoardPart<engine::Text>(root, "VipCnt1");
    VipCnt2 = BoardPart<engine::Text>(root, "VipCnt2");
    BtnVip = BoardWidget<BasicButton>(root, "BtnVip");
    buttonInfo = BoardWidget<BasicButton>(root, "buttonInfo");
    if (engine::GameObject* node = BoardNode(root, "timerTitlePanel")) {
        // The panel gets its two texts here, before DrawSkinTitle starts it with a caption and a
        // countdown.
        auto& panel = node->AddComponent<TimerTitlePanel>();
        panel.Setup(BoardPart<engine::Text>(*node, "title"), BoardPart<engine::Text>(*node, "timer"));
        timerTitlePanel = &panel;
    }
    skinsExtraGraphics = BoardNode(root, "skinsExtraGraphics");
    if (engine::GameObject* node = BoardNode(root, "skinContainer")) {
        // DrawSkinTitle later chooses among its graphics by the skin item's ModelId.
        skinContainer = &TagGraphicsEnabler::AddTo(*node);
    }
    _nativeAd = BoardNode(root, "_nativeAd");
    if (auto* close = BoardPart<engine::Button>(root, "closeButton")) {
        // The handler captures a raw this, so its subscription is kept in _buttons, which
        // OnDestroy disposes. The click can also be refused, as Close first asks CanClose.
        _buttons.Add(close->OnClick().Subscribe([this](engine::Unit) { Close(); }));
    }
}
