// The social widgets of the HUD: the friends panel with its rows and go-to
// panels, the visit bar over another player's map, and the zoo panel. Each
// node is named after the field it fills.

#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/General/UserView.h"
#include "UI/HUD/FriendsPanel/FriendItemView.h"
#include "UI/HUD/FriendsPanel/FriendsPanel.h"
#include "UI/HUD/FriendsPanel/FriendsTopPanel.h"
#include "UI/HUD/FriendsPanel/GoToFriendPanel.h"
#include "UI/HUD/Zoo/ZooPanel.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <utility>

namespace {

// Each path serves twice: it tells ReadLayout what to load and it names the resulting template.
constexpr const char* FRIEND_ITEM_VIEW_PATH = "HUD/FriendItemView";
constexpr const char* GO_TO_FRIEND_PANEL_PATH = "HUD/GoToFriendPanel";
// The row size is applied to the row, its layout element and its container alike. With the spacing
// below, five rows take 5 * 150 + 4 * 12 = 798 in width.
constexpr float FRIEND_ROW_WIDTH = 150.0f;
constexpr float FRIEND_ROW_HEIGHT = 170.0f;
constexpr float FRIEND_ROW_SPACING = 12.0f;

// A text button: its widget with its label, the child "text".
ButtonText* FriendsTextButton(engine::GameObject& root, std::string_view path)
{
    // The label is searched from the button's own node, so one helper serves buttons at any depth.
    // A missing button gives null, and callers store that as it is.
    auto* button = HudContent::WidgetAt<ButtonText>(root, path);
    if (button != nullptr) {
        button->text = HudContent::ComponentAt<engine::Text>(&button->GetGameObject(), "text");
    }
    return button;
}

// Shared by the friend rows and the visit bar, so the child names used here have to match in both
// layouts.
UserView* AddUserView(engine::GameObject& root, std::string_view path)
{
    auto* view = HudContent::WidgetAt<UserView>(root, path);
    if (view != nullptr) {
        engine::GameObject& node = view->GetGameObject();
        view->avatar = HudContent::ComponentAt<engine::Image>(&node, "avatar");
        view->userLevel = HudContent::ComponentAt<engine::Text>(&node, "levelBack/userLevel");
        view->userName = HudContent::ComponentAt<engine::Text>(&node, "userName");
        // By the view's mark indices: farm, zoo, estate.
        for (const char* mark : {"farmAlarm", "zooAlarm", "estateAlarm"}) {
            // A missing mark is skipped and takes no slot, so the indices 0, 1 and 2 stand for
            // farm, zoo and estate when the layout has all three children.
            if (engine::Handle<engine::Image> image = HudContent::ComponentAt<engine::Image>(&node, mark)) {
                view->alarms.push_back(image);
            }
        }
    }
    return view;
}

// Expects the layout to have built its children already, since it searches for them by path. Each
// alarm image is a child of the button it belongs to.
void BindGoToPanel(engine::GameObject& root)
{
    auto& panel = root.AddComponent<GoToFriendPanel>();
    panel.btnToFarm = FriendsTextButton(root, "btnToFarm");
    panel.btnToZoo = FriendsTextButton(root, "btnToZoo");
    panel.btnToEstate = FriendsTextButton(root, "btnToEstate");
    panel.farmAlarm = HudContent::ComponentAt<engine::Image>(&root, "btnToFarm/farmAlarm");
    panel.zooAlarm = HudContent::ComponentAt<engine::Image>(&root, "btnToZoo/zooAlarm");
    panel.estateAlarm = HudContent::ComponentAt<engine::Image>(&root, "btnToEstate/estateAlarm");
}

// Gives an empty optional when the layout can't be read, and the caller passes that on to the
// friend rows.
std::optional<engine::Template> GoToPanelTemplate()
{
    std::optional<engine::Template::Builder> layout = WindowTemplates::ReadLayout(GO_TO_FRIEND_PANEL_PATH);
    if (!layout) {
        return std::nullopt;
    }
    // The builder is moved into the closure, so it outlives this function and can run for each
    // panel made from the template.
    return engine::Template(GO_TO_FRIEND_PANEL_PATH, [layout = std::move(*layout)](engine::GameObject& root) {
        // The layout has to run first: it creates the children that the binding looks up.
        layout(root);
        BindGoToPanel(root);
    });
}

// An empty goTo does not stop the row from being built; the view just keeps an empty template for
// its go-to panel.
void BindFriendItem(engine::GameObject& root, const std::optional<engine::Template>& goTo)
{
    auto& view = root.AddComponent<FriendItemView>();
    view.button = HudContent::WidgetAt<BasicButton>(root, "button");
    view.userContent = root.Find("button/userContent");
    view.UserView = AddUserView(root, "button/userContent/UserView");
    view.addContent = root.Find("button/addContent");
    view.addMoneyText = HudContent::ComponentAt<engine::Text>(&root, "button/addContent/addMoneyText");
    view.addMoneyIcon = HudContent::ComponentAt<engine::Image>(&root, "button/addContent/addMoneyIcon");
    view.FBIcon = root.Find("button/FBIcon");
    view.ShareIcon = root.Find("button/ShareIcon");
    view.goToPanelTemplate = goTo;
}

// Without the item layout this returns before the go-to layout is read. If only the go-to layout
// fails, there is still an item template.
std::optional<engine::Template> FriendItemTemplate()
{
    std::optional<engine::Template::Builder> layout = WindowTemplates::ReadLayout(FRIEND_ITEM_VIEW_PATH);
    if (!layout) {
        return std::nullopt;
    }
    // The go-to template is made once, while the closure is created, so building a row does not
    // read that layout again.
    return engine::Template(FRIEND_ITEM_VIEW_PATH, [layout = std::move(*layout), goTo = GoToPanelTemplate()](
                                                       engine::GameObject& root) {
        layout(root);
        BindFriendItem(root, goTo);
    });
}

// Builds the fixed-size shell of a row in code. The item inside comes from a different template,
// FriendItemTemplate.
void MakeFriendRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta({FRIEND_ROW_WIDTH, FRIEND_ROW_HEIGHT});
    auto& size = root.AddComponent<engine::LayoutElement>();
    // The surrounding layout group and its fitter work from preferred sizes, so these must agree
    // with the size set on the rect.
    size.SetPreferredWidth(FRIEND_ROW_WIDTH);
    size.SetPreferredHeight(FRIEND_ROW_HEIGHT);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform& container = engine::RectTransform::Ensure(place);
    container.SetSizeDelta({FRIEND_ROW_WIDTH, FRIEND_ROW_HEIGHT});
    row.container = &container;
}

// Returns null when the panel has no scroll node. When only "scrollContent" is missing, the scroll
// view is still set up, but without its content layout.
ScrollViewAdvanced* AddFriendsScroll(engine::GameObject& panel)
{
    engine::GameObject* node = panel.Find("ScrollViewAdvanced");
    if (node == nullptr) {
        return nullptr;
    }
    auto& scroll = node->AddComponent<ScrollViewAdvanced>();
    if (engine::GameObject* content = node->Find("scrollContent")) {
        scroll.scrollContent = &engine::RectTransform::Ensure(*content);
        // The rows stand side by side from the left, and the content grows with them.
        auto& layout = content->AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetSpacing(FRIEND_ROW_SPACING);
        layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
        // Expansion is off so that a short list stays packed at the left and is not spread over
        // the strip.
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        content->AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    auto& rect = node->AddComponent<engine::ScrollRect>();
    // This reads the field assigned above, so it has to come after the content lookup.
    rect.SetContent(scroll.scrollContent.Get());
    rect.SetVertical(false);
    scroll.rowTemplate = engine::Template("FriendRow", MakeFriendRow);
    scroll.contentTemplate = FriendItemTemplate();
    return &scroll;
}

void BindFriendsPanel(FriendsPanel& panel, engine::GameObject& node)
{
    panel.ScrollViewAdvanced = AddFriendsScroll(node);
    if (engine::GameObject* outside = node.Find("outHideContent")) {
        panel.outHideContent = &engine::RectTransform::Ensure(*outside);
    }
    // Both ends are included, and the constant's value is the child's name: 2 looks up
    // "activeBookmarks/2" and "inactiveBookmarks/2". A button that isn't found still adds an
    // entry, so both lists keep equal length and index k belongs to bookmark NEIGHBOURS + k.
    for (int i = FriendsPanel::NEIGHBOURS; i <= FriendsPanel::SUBSCRIBERS; ++i) {
        const std::string number = std::to_string(i);
        panel.activeBookmarks.emplace_back(FriendsTextButton(node, "activeBookmarks/" + number));
        panel.inactiveBookmarks.emplace_back(FriendsTextButton(node, "inactiveBookmarks/" + number));
    }
    panel.txtNoFriends = HudContent::ComponentAt<engine::Text>(&node, "txtNoFriends");
    panel._nativeAd = node.Find("nativeAd");
}

// The farm, zoo and estate marks sit inside the buttons that lead there, so hiding a button hides
// its mark as well.
void BindTopPanel(FriendsTopPanel& bar, engine::GameObject& node)
{
    bar.userView = AddUserView(node, "userView");
    bar.btnHome = HudContent::WidgetAt<BasicButton>(node, "btnHome");
    bar.btnZoo = HudContent::WidgetAt<BasicButton>(node, "btnZoo");
    bar.btnAddToCommunity = HudContent::WidgetAt<BasicButton>(node, "btnAddToCommunity");
    bar.btnSubscribe = HudContent::WidgetAt<BasicButton>(node, "btnSubscribe");
    bar.btnUnsubscribe = HudContent::WidgetAt<BasicButton>(node, "btnUnsubscribe");
    bar.btnToEstate = HudContent::WidgetAt<BasicButton>(node, "btnToEstate");
    bar.farmAlarm = HudContent::ComponentAt<engine::Image>(&node, "btnHome/farmAlarm");
    bar.zooAlarm = HudContent::ComponentAt<engine::Image>(&node, "btnZoo/zooAlarm");
    bar.estateAlarm = HudContent::ComponentAt<engine::Image>(&node, "btnToEstate/estateAlarm");
}

void BindZooPanel(ZooPanel& panel, engine::GameObject& node)
{
    panel.btnZooBook = HudContent::WidgetAt<BasicButton>(node, "btnZooBook");
    panel.btnZooIncubator = HudContent::WidgetAt<BasicButton>(node, "btnZooIncubator");
    panel.btnZooShop = HudContent::WidgetAt<BasicButton>(node, "btnZooShop");
}

} // namespace

// The leading :: picks the type where a HudContent member has the same name. The first two widgets
// are searched by name and kept in fields, while the zoo panel's handle must already be set.
void HudContent::BindFriends()
{
    Friends = AddAwake<FriendsPanel>(Widget("Friends"), BindFriendsPanel);
    FriendsTopPanel = AddAwake<::FriendsTopPanel>(Widget("FriendsTopPanel"), BindTopPanel);
    AddAwake<::ZooPanel>(ZooPanel.Get(), BindZooPanel);
}
