/*
 * Turns a plain tree of named nodes into a working message view by adding components according to
 * the names it finds. Attach adds the base view and its texts first, then calls the helpers for
 * pictures, sender, buttons, request and size. A part whose deciding node is absent is not added,
 * and that is how templates differ: code that later asks the view for such a component gets null
 * and skips it. Renaming a node in a template therefore removes a feature without an error from
 * this code.
 */
#include "UI/Screens/Chat/MessageViewLayout.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/MessageComponentAvatar.h"
#include "UI/Screens/Chat/MessageComponentBackImage.h"
#include "UI/Screens/Chat/MessageComponentCommunityRequestButtons.h"
#include "UI/Screens/Chat/MessageComponentCopyToClipboard.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/MessageComponentHintBase.h"
#include "UI/Screens/Chat/MessageComponentImage.h"
#include "UI/Screens/Chat/MessageComponentItem.h"
#include "UI/Screens/Chat/MessageComponentItemHint.h"
#include "UI/Screens/Chat/MessageComponentOnline.h"
#include "UI/Screens/Chat/MessageComponentOnlineRole.h"
#include "UI/Screens/Chat/MessageComponentPinned.h"
#include "UI/Screens/Chat/MessageComponentRequestController.h"
#include "UI/Screens/Chat/MessageComponentSimpleRole.h"
#include "UI/Screens/Chat/MessageComponentSize.h"
#include "UI/Screens/Chat/MessageComponentSystemImage.h"
#include "UI/Screens/Chat/MessageComponentTrainHelp.h"
#include "UI/Screens/Chat/MessageComponentTreeHelp.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Reuses a component that the template already carries, so a second one is not put on the same
// object.
template <class T>
T& Ensure(engine::GameObject& object)
{
    T* found = object.GetComponent<T>();
    return found != nullptr ? *found : object.AddComponent<T>();
}

// Null when the node is missing; a node that is found gets a rect transform if it has none.
engine::RectTransform* RectAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// btnContainer decides whether the view can collapse at all. It needs view.text, so it has to run
// after Attach has filled that in.
void AttachSizeParts(engine::GameObject& root, ChatBaseMessageView& view)
{
    engine::GameObject* container = WindowLayout::Node(root, "btnContainer");
    if (container == nullptr) {
        return;
    }
    // The text's collapsed height is its height in the template.
    if (engine::Text* label = view.text.Get()) {
        auto& collapsed = Ensure<engine::LayoutElement>(label->GetGameObject());
        // A text rect 60 high in the template gives a preferred height of 60, which takes effect
        // while the element is enabled. It is read here, before any message text can change the
        // rect.
        collapsed.SetPreferredHeight(engine::RectTransform::Ensure(label->GetGameObject()).LocalRect().height);
        // Disabled means expanded, which is the starting state until MessageComponentSize::Init
        // decides by the text's height.
        collapsed.SetEnabled(false);
    }
    auto& size = root.AddComponent<MessageComponentSize>();
    size.btnContainer = container;
    size.minBtn = WindowLayout::BasicButtonAt(root, "minBtn");
    size.maxBtn = WindowLayout::BasicButtonAt(root, "maxBtn");
    size.text = view.text;
}

// The progress node marks a request view. The other parts are looked up without a check, so they
// may stay empty.
void AttachRequestParts(engine::GameObject& root)
{
    engine::GameObject* progress = WindowLayout::Node(root, "progress");
    if (progress == nullptr) {
        return;
    }
    auto& request = root.AddComponent<MessageComponentRequestController>();
    request.box = WindowLayout::Node(root, "box");
    request.button = MessageViewLayout::LabelledButtonAt(root, "requestButton");
    request.txtHaveCount = WindowLayout::TextAt(root, "txtHaveCount");
    // The slider is added if the node has none, so the template can supply a bare node.
    request.progress = &Ensure<engine::Slider>(*progress);
    request.progressText = WindowLayout::TextAt(root, "progressText");
    request.infoText = WindowLayout::TextAt(root, "infoText");
}

// Each picture stands by itself: one that is missing does not keep the others from being attached.
void AttachPictures(engine::GameObject& root)
{
    if (auto avatar = WindowLayout::ImageAt(root, "avatar")) {
        root.AddComponent<MessageComponentAvatar>().avatar = avatar;
    }
    if (auto back = WindowLayout::ImageAt(root, "backImage")) {
        root.AddComponent<MessageComponentBackImage>().backImage = back;
    }
    if (auto corner = WindowLayout::ImageAt(root, "cornerImage")) {
        root.AddComponent<MessageComponentImage>().image = corner;
    }
    if (auto system = WindowLayout::ImageAt(root, "systemImage")) {
        root.AddComponent<MessageComponentSystemImage>().systemImage = system;
    }
    // itemImage alone decides on the item component; its count label may be missing.
    if (auto icon = WindowLayout::ImageAt(root, "itemImage")) {
        auto& item = root.AddComponent<MessageComponentItem>();
        item.image = icon;
        item.label = WindowLayout::TextAt(root, "itemCount");
    }
    if (auto label = WindowLayout::TextAt(root, "count")) {
        root.AddComponent<MessageComponentCount>().label = label;
    }
    if (engine::GameObject* press = WindowLayout::Node(root, "itemClick")) {
        root.AddComponent<MessageComponentItemHint>().clickObject = press;
    }
}

// Sets up how the sender is shown: online state, role and the hint.
void AttachSenderParts(engine::GameObject& root)
{
    engine::GameObject* mark = WindowLayout::Node(root, "onlineImage");
    // A view gets at most one of the two online components. With a role label it is the one that
    // has both, even if the mark is missing; with just the mark it is the plain one; with neither
    // there is none.
    if (auto role = WindowLayout::TextAt(root, "roleLabel")) {
        auto& online = root.AddComponent<MessageComponentOnlineRole>();
        online.onlineImage = mark;
        online.roleLabel = role;
    } else if (mark != nullptr) {
        root.AddComponent<MessageComponentOnline>().onlineImage = mark;
    }
    // A different node from roleLabel: this one holds a role without any online state.
    if (auto role = WindowLayout::TextAt(root, "roleText")) {
        root.AddComponent<MessageComponentSimpleRole>().roleText = role;
    }
    // The button decides; without a hintPosition node the position stays empty.
    if (WindowLayout::Node(root, "hintButton") != nullptr) {
        auto& hint = root.AddComponent<MessageComponentHintBase>();
        hint.hintButton = WindowLayout::BasicButtonAt(root, "hintButton");
        hint.hintPosition = RectAt(root, "hintPosition");
    }
}

// The node is looked for before the component is added, so a view does not end up with a button
// component that has no button.
void AttachButtons(engine::GameObject& root)
{
    if (WindowLayout::Node(root, "pinButton") != nullptr) {
        root.AddComponent<MessageComponentPinned>().pinButton = WindowLayout::BasicButtonAt(root, "pinButton");
    }
    // btnAccept stands for the whole group of three, so a template with just btnDeny or btnVisit
    // gets no request buttons.
    if (WindowLayout::Node(root, "btnAccept") != nullptr) {
        auto& answer = root.AddComponent<MessageComponentCommunityRequestButtons>();
        answer.btnDeny = MessageViewLayout::LabelledButtonAt(root, "btnDeny");
        answer.btnVisit = MessageViewLayout::LabelledButtonAt(root, "btnVisit");
        answer.btnAccept = MessageViewLayout::LabelledButtonAt(root, "btnAccept");
    }
    if (WindowLayout::Node(root, "treeHelp") != nullptr) {
        root.AddComponent<MessageComponentTreeHelp>().button = MessageViewLayout::LabelledButtonAt(root, "treeHelp");
    }
    if (WindowLayout::Node(root, "trainHelp") != nullptr) {
        root.AddComponent<MessageComponentTrainHelp>().button = MessageViewLayout::LabelledButtonAt(root, "trainHelp");
    }
}

} // namespace

// Can be called again on the same root: a view that is already there is returned unchanged, its
// type argument is ignored and no component is added twice.
ChatBaseMessageView& MessageViewLayout::Attach(engine::GameObject& root, ChatMessageViewType type)
{
    if (ChatBaseMessageView* existing = root.GetComponent<ChatBaseMessageView>()) {
        return *existing;
    }
    auto& view = root.AddComponent<ChatBaseMessageView>();
    // This kind is what ReturnToCache later uses to choose the pool.
    view.viewType = type;
    view.rectTransform = &engine::RectTransform::Ensure(root);
    view.userName = WindowLayout::TextAt(root, "userName");
    // Filled before the helpers run, because the size and copy parts take over this same text.
    view.text = WindowLayout::TextAt(root, "text");
    view.timeText = WindowLayout::TextAt(root, "timeText");
    view.toCommunityContainer = RectAt(root, "toCommunityContainer");
    if (WindowLayout::Node(root, "toCommunityButton") != nullptr) {
        view.toCommunityButton = MessageViewLayout::LabelledButtonAt(root, "toCommunityButton");
    }
    AttachPictures(root);
    AttachSenderParts(root);
    AttachButtons(root);
    AttachRequestParts(root);
    AttachSizeParts(root, view);
    // Copying is offered only where a tint node exists; the node gets a canvas group if it lacks
    // one.
    if (engine::GameObject* tint = WindowLayout::Node(root, "tintCanvas")) {
        auto& copy = root.AddComponent<MessageComponentCopyToClipboard>();
        copy.tintCanvas = &Ensure<engine::CanvasGroup>(*tint);
        copy.textMesh = view.text;
    }
    return view;
}

// Looks up the button and turns on ColorMultiply, so the labelled buttons attached here share that
// setting. A null result is passed on for the caller to store or check.
ButtonText* MessageViewLayout::LabelledButtonAt(engine::GameObject& root, const char* name)
{
    ButtonText* button = WindowLayout::ButtonAt(root, name);
    if (button != nullptr) {
        button->ColorMultiply = true;
    }
    return button;
}
