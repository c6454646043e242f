/*
 * Turns a panel's layout into a registered template that carries its behaviour, and translates
 * between panel types and template paths. Load serves a registered path from Resources; otherwise
 * it reads the layout, picks an attach function from the PanelClasses table, registers both as one
 * builder and loads the result. When the builder runs, the layout makes the nodes first, then the
 * attach function finds them by path, adds components and fills the panel's fields. The attach
 * functions keep no state between calls and lean on small helpers for buttons, count views and
 * drag tools. Node paths in the code must match the layout's names exactly, and the name arrays
 * must follow the order of their enums.
 */
#include "UI/Floating/PanelTemplates.h"

#include "GameLogger.h"
#include "UI/Animals/AnimalOfferPanel.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/ConcretePanels/BubbleBuildPanel.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/BubbleIconInfo.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/ConcretePanels/BubbleItemCountNeed.h"
#include "UI/ConcretePanels/BubbleOptions.h"
#include "UI/ConcretePanels/BubbleTextPlusItemCount.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ConcretePanels/ContentPanel.h"
#include "UI/ConcretePanels/DoubleItemAdPanel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ContractFinishIconPlacer.h"
#include "UI/ContractFinishIconPlacerComp.h"
#include "UI/Floating/BoostPanel.h"
#include "UI/Floating/BuildProcessPanel.h"
#include "UI/Floating/DecorRewardPanel.h"
#include "UI/Floating/Estate/EstatePostmanPanelTemplates.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/Party/GuestBubbleBig.h"
#include "UI/Floating/Party/GuestBubbleSmall.h"
#include "UI/Floating/FieldProcessPanelNew.h"
#include "UI/Floating/FishFinishIcon.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/FishProcessPanel.h"
#include "UI/Floating/FruitTreePanel.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"
#include "UI/Floating/HoneyLeftPanel.h"
#include "UI/Floating/MapProcessFieldPanelWithDraggable.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/Floating/MapRemoveObjectPanelTemplate.h"
#include "UI/Floating/MiningPanelTemplate.h"
#include "UI/Floating/PersAdvertRewardPanel.h"
#include "UI/Floating/PersOrderPanel.h"
#include "UI/Floating/PetPanel.h"
#include "UI/Floating/PlantingPanelTemplate.h"
#include "UI/Floating/RepairPanel.h"
#include "UI/Floating/TaskHelpPanel.h"
#include "UI/Floating/TutorPersPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UserView.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/Production/ProductionViewTemplate.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace {

using AttachPanel = std::function<void(engine::GameObject&)>;

// Finds a node by a path relative to the given root and puts a new component on it. A missing node
// gives null and adds nothing, so an optional part of a layout just leaves its field empty;
// callers that go on to use the component test the pointer first. Each successful call adds a
// component, so it should run once for a given class and node.
template <class C>
C* AddTo(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? &node->AddComponent<C>() : nullptr;
}

// The drag ends on the panel's "dropZone", which lies under the panel over
// its map object: the dragged picture is carried there, and a drop anywhere
// on the zone counts.
void DropOnZone(engine::GameObject& root, DragItem& drag)
{
    // The zone is a child of the panel's root, not of the dragged tool, so callers pass the
    // panel's root here. Without such a child the drag item keeps the settings it was created
    // with.
    if (engine::GameObject* zone = root.Find("dropZone")) {
        drag.dragPlaneRect = &engine::RectTransform::Ensure(*zone);
        // One rectangle serves both purposes: the plane the picture moves on and the area where a
        // drop succeeds. Resizing "dropZone" in the layout therefore changes both at once.
        drag.successFinishZone = drag.dragPlaneRect;
        drag.checkIfInsideRectInsteadOfRaycast = true;
    }
}

void AttachRepair(engine::GameObject& root)
{
    // Named after its class, so scripts and reports reach RepairPanel/repair.
    root.SetName("RepairPanel");
    auto& panel = root.AddComponent<RepairPanel>();
    // The canvas group is looked up, not added, so the root must already carry one by the time the
    // panel is attached.
    panel.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    // The tool's parts all sit on the one "repair" node: the DragItemButton, the Button it refers
    // to and the DragItem. If the layout lacks that node, the whole block is skipped and
    // panel.repair stays unset.
    if (auto* tool = AddTo<DragItemButton>(root, "repair")) {
        engine::GameObject& node = tool->GetGameObject();
        tool->btn = &node.AddComponent<engine::Button>();
        auto& drag = node.AddComponent<DragItem>();
        // The tool's "icon" is carried onto the building, which lies under the
        // panel: a drop anywhere on the "dropZone" there counts, as a tap does.
        if (engine::GameObject* icon = node.Find("icon")) {
            drag.draggingItem = &engine::RectTransform::Ensure(*icon);
        }
        // The zone is searched from the panel's root, while the icon above is searched from the
        // tool's own node; swapping the two would find neither.
        DropOnZone(root, drag);
        tool->drag = &drag;
        panel.repair = tool;
    }
}

// Builds a button with a label and a picture. The two children are looked up from the button's own
// node, not from the root: for "advRow/advButton" the label is the node at "advRow/advButton/text"
// and the picture the one at "advRow/advButton/icon". Gives null when the button's node is
// missing.
ButtonTextIcon* AddTextIconButton(engine::GameObject& root, std::string_view path)
{
    auto* button = AddTo<ButtonTextIcon>(root, path);
    if (button != nullptr) {
        button->text = PanelTemplates::ComponentAt<engine::Text>(button->GetGameObject(), "text");
        button->icon = PanelTemplates::ComponentAt<engine::Image>(button->GetGameObject(), "icon");
    }
    return button;
}

void AttachBuildProcess(engine::GameObject& root)
{
    auto& panel = root.AddComponent<BuildProcessPanel>();
    panel.mapObjectName = PanelTemplates::ComponentAt<engine::Text>(root, "mapObjectName");
    panel.buildTimerText = PanelTemplates::ComponentAt<engine::Text>(root, "buildTimerText");
    panel.instantlyBuildText = PanelTemplates::ComponentAt<engine::Text>(root, "instantlyBuildText");
    // The row is kept as a node of its own beside the button inside it, so the panel can address
    // the row as a whole as well as the button.
    panel.advRow = root.Find("advRow");
    panel.advButton = AddTextIconButton(root, "advRow/advButton");
    // A plain button with no label bound to it; the "instantlyBuildText" label above is a child of
    // the root, not of this button.
    panel.advInstantButton = AddTo<BasicButton>(root, "advInstantButton");
    panel.diamondButton = AddTextIconButton(root, "diamondButton");
}

// The labelled button without a picture, otherwise put together like AddTextIconButton: "text" is
// searched below the button's node, and a missing button gives null.
ButtonText* AddTextButton(engine::GameObject& root, std::string_view path)
{
    auto* button = AddTo<ButtonText>(root, path);
    if (button != nullptr) {
        button->text = PanelTemplates::ComponentAt<engine::Text>(button->GetGameObject(), "text");
    }
    return button;
}

// The timer panel's widgets, shared by its variant with the booster.
void BindProcess(engine::GameObject& root, MapProcessPanel& panel)
{
    // The paths here are relative to the node passed in, which need not be the panel's own. The
    // plain timer passes its root, the booster variant passes its "notDragContent" child, and the
    // animals panel passes the strip nested inside it, so the three layouts can share the same
    // child names.
    panel.nameText = PanelTemplates::ComponentAt<engine::Text>(root, "nameText");
    panel.timeText = PanelTemplates::ComponentAt<engine::Text>(root, "timeText");
    panel.progressSlider = AddTo<engine::Slider>(root, "progressSlider");
    panel.button = AddTextButton(root, "button");
    // Taken from the node passed in. A caller whose panel component sits on a different node has
    // to set this field again afterwards.
    panel.canvasGroup = root.GetComponent<engine::CanvasGroup>();
}

void AttachProcess(engine::GameObject& root)
{
    root.SetName("MapProcessPanel");
    BindProcess(root, root.AddComponent<MapProcessPanel>());
}

// The variant with the booster has two halves under one root: "notDragContent" with the usual
// timer widgets, and "dragContent" with the item to drag. The panel component itself sits on the
// root, and either half may be absent.
void AttachProcessWithDrag(engine::GameObject& root)
{
    auto& panel = root.AddComponent<MapProcessFieldPanelWithDraggable>();
    if (engine::GameObject* timer = root.Find("notDragContent")) {
        BindProcess(*timer, panel);
        panel.notDragContent = timer;
    }
    // This must come after BindProcess, which has just stored the canvas group of
    // "notDragContent". The assignment replaces it with the root's group, which covers both
    // halves; in the other order the panel would be left with the group of the timer half.
    panel.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    panel.dragContent = root.Find("dragContent");
    panel.speedupTime = PanelTemplates::ComponentAt<engine::Text>(root, "dragContent/speedupTime");
    panel.count = PanelTemplates::ComponentAt<engine::Text>(root, "dragContent/drag/count");
    // The button and the drag item share the "dragContent/drag" node, and the count bound above is
    // a child of it. Both fields stay unset if the node is missing.
    if (engine::GameObject* booster = root.Find("dragContent/drag")) {
        booster->AddComponent<engine::Button>();
        panel.dragButton = &booster->AddComponent<BasicButton>();
        panel.drag = &booster->AddComponent<DragItem>();
    }
}

// The field panel is split into two containers kept as nodes: "bubbleContainer" with the crop's
// texts and picture, and "wateringContainer" with the watering tool and its marks. Moving a widget
// to the other container in the layout means changing its path here too.
void AttachFieldProcess(engine::GameObject& root)
{
    auto& panel = root.AddComponent<FieldProcessPanelNew>();
    panel.bubbleContainer = root.Find("bubbleContainer");
    panel.fieldName = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/fieldName");
    panel.fieldLifeTimerText = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/fieldLifeTimerText");
    panel.growTimerText = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/growTimerText");
    panel.resultContractName = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/resultContractName");
    panel.buffValue = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/buffValue");
    panel.resultContractCountText = PanelTemplates::ComponentAt<engine::Text>(root, "bubbleContainer/resultContractCountText");
    panel.resultContractImage = PanelTemplates::ComponentAt<engine::Image>(root, "bubbleContainer/resultContractImage");
    panel.wateringContainer = root.Find("wateringContainer");
    panel.wateringArrow = root.Find("wateringContainer/wateringArrow");
    panel.wateringBackground = PanelTemplates::ComponentAt<engine::Image>(root, "wateringContainer/wateringBackground");
    panel._boostFreeAlarm = root.Find("wateringContainer/_boostFreeAlarm");
    panel._boostAdAlarm = root.Find("wateringContainer/_boostAdAlarm");
    // The watering tool gathers four components on one node: the DragItemButton, its Button, its
    // DragItem and the count view.
    if (auto* can = AddTo<DragItemButton>(root, "wateringContainer/wateringDragItem")) {
        engine::GameObject& node = can->GetGameObject();
        can->btn = &node.AddComponent<engine::Button>();
        can->drag = &node.AddComponent<DragItem>();
        // The count view sits on the tool's node itself and not on a child, so "icon" and "count"
        // are direct children of "wateringDragItem". AddCountView expects the view on a separate
        // node given by a path and adds a view there.
        auto& view = node.AddComponent<ItemCountView>();
        view.icon = PanelTemplates::ComponentAt<engine::Image>(node, "icon");
        view.count = PanelTemplates::ComponentAt<engine::Text>(node, "count");
        can->itemCountView = &view;
        panel.wateringDragItem = can;
    }
}

// Has many of the field panel's texts, but the layout is flat: the widgets are direct children of
// the root, without the "bubbleContainer" prefix.
void AttachFishProcess(engine::GameObject& root)
{
    auto& panel = root.AddComponent<FishProcessPanel>();
    panel.fieldName = PanelTemplates::ComponentAt<engine::Text>(root, "fieldName");
    panel.fieldLifeTimerText = PanelTemplates::ComponentAt<engine::Text>(root, "fieldLifeTimerText");
    panel.growTimerText = PanelTemplates::ComponentAt<engine::Text>(root, "growTimerText");
    panel.resultContractCountText = PanelTemplates::ComponentAt<engine::Text>(root, "resultContractCountText");
    panel.instantlyGrowText = PanelTemplates::ComponentAt<engine::Text>(root, "instantlyGrowText");
    panel.buffValue = PanelTemplates::ComponentAt<engine::Text>(root, "buffValue");
    panel.resultContractImage = PanelTemplates::ComponentAt<engine::Image>(root, "resultContractImage");
    panel.diamondButton = AddTextIconButton(root, "diamondButton");
}

// The icon bubbles share one layout: an inner content with a button and an icon.
template <class B>
B& AddIconBubble(engine::GameObject& root)
{
    // The class is a template parameter because the bubbles are bound by field name: B has to
    // offer icon, btn, innerContent and innerContentCanvasGroup, or the call does not compile. The
    // reference is returned so that the caller can bind the extra widgets of its own bubble.
    auto& bubble = root.AddComponent<B>();
    bubble.icon = PanelTemplates::ComponentAt<engine::Image>(root, "innerContent/icon");
    bubble.btn = AddTo<BasicButton>(root, "innerContent/btn");
    bubble.innerContent = PanelTemplates::ComponentAt<engine::RectTransform>(root, "innerContent");
    // The canvas group is looked for on "innerContent", the same node as the rectangle above, and
    // not on the bubble's root.
    bubble.innerContentCanvasGroup = PanelTemplates::ComponentAt<engine::CanvasGroup>(root, "innerContent");
    return bubble;
}

void AttachBubbleIcon(engine::GameObject& root) { AddIconBubble<BubbleIcon>(root); }

// An icon bubble with two more texts, one above and one below by their names; the shared parts are
// bound first by AddIconBubble, and the extra paths lie inside the same "innerContent".
void AttachStoryItemInfo(engine::GameObject& root)
{
    auto& bubble = AddIconBubble<BubbleIconInfo>(root);
    bubble.textTop = PanelTemplates::ComponentAt<engine::Text>(root, "innerContent/textTop");
    bubble.textBot = PanelTemplates::ComponentAt<engine::Text>(root, "innerContent/textBot");
}

void AttachTextPlusItemCount(engine::GameObject& root)
{
    auto& bubble = AddIconBubble<BubbleTextPlusItemCount>(root);
    bubble.text = PanelTemplates::ComponentAt<engine::Text>(root, "innerContent/text");
    // The count view is an optional part. The bubble's itemCount is set after the view has its
    // icon and count, and stays unset if the node is missing.
    if (auto* view = AddTo<ItemCountView>(root, "innerContent/itemCount")) {
        view->icon = PanelTemplates::ComponentAt<engine::Image>(view->GetGameObject(), "icon");
        view->count = PanelTemplates::ComponentAt<engine::Text>(view->GetGameObject(), "count");
        bubble.itemCount = view;
    }
}

// Unlike the icon bubbles, this one has no "innerContent": the canvas group is the root's own and
// the widgets hang below "btn".
void AttachItemNeed(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<BubbleItemCountNeed>();
    bubble.canvasGroup = root.GetComponent<engine::CanvasGroup>();
    bubble.btn = AddTo<BasicButton>(root, "btn");
    bubble.btnFind = PanelTemplates::ComponentAt<engine::Image>(root, "btn/btnFind");
    // The view shows two numbers, so it binds "needCount" besides the usual icon and count. It
    // lies inside the button, which makes its full path "btn/need/needCount" for the second
    // number.
    if (auto* view = AddTo<ItemCountNeedView>(root, "btn/need")) {
        view->icon = PanelTemplates::ComponentAt<engine::Image>(view->GetGameObject(), "icon");
        view->count = PanelTemplates::ComponentAt<engine::Text>(view->GetGameObject(), "count");
        view->needCount = PanelTemplates::ComponentAt<engine::Text>(view->GetGameObject(), "needCount");
        bubble.itemCountNeed = view;
    }
}

// Binds two choices side by side from matching children of "left" and "right". The sides are not
// fully alike: a lens node is bound for the left one and there is none for the right.
void AttachOptions(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<BubbleOptions>();
    bubble.innerContent = PanelTemplates::ComponentAt<engine::RectTransform>(root, "innerContent");
    bubble.innerContentCanvasGroup = PanelTemplates::ComponentAt<engine::CanvasGroup>(root, "innerContent");
    bubble.ButtonLeft = AddTo<BasicButton>(root, "innerContent/left");
    bubble.ItemLeft = PanelTemplates::ComponentAt<engine::Image>(root, "innerContent/left/item");
    bubble.IconLeft = PanelTemplates::ComponentAt<engine::Image>(root, "innerContent/left/icon");
    bubble.LensLeft = root.Find("innerContent/left/lens");
    bubble.ButtonRight = AddTo<BasicButton>(root, "innerContent/right");
    bubble.ItemRight = PanelTemplates::ComponentAt<engine::Image>(root, "innerContent/right/item");
    bubble.IconRight = PanelTemplates::ComponentAt<engine::Image>(root, "innerContent/right/icon");
}

// Where the cloud stands over its character's pivot when no "panel" bone places
// it: clear of the head of the stand-in figure.
constexpr float THOUGHTS_LIFT = 0.2f;

// The cloud's skeleton lies next to the layout; without it the text shows at once.
void AttachThoughts(engine::GameObject& root)
{
    // Overwrites whatever local position the layout gave the root. The lift is along the second
    // axis, so the bubble starts at (0, 0.2, 0) relative to its parent.
    root.GetTransform().SetLocalPosition({0.0f, THOUGHTS_LIFT, 0.0f});
    auto& bubble = root.AddComponent<BubbleThoughts>();
    bubble.thoughtsTextField = PanelTemplates::ComponentAt<engine::Text>(root, "text");
    if (engine::GameObject* cloud = root.Find("cloud")) {
        // The tutorial that shows the cloud may answer its tap (the cloud takes taps only then).
        cloud->AddComponent<engine::Button>();
        auto& graphic = cloud->AddComponent<engine::SkeletonGraphic>();
        // The skeleton is found from the layouts' folder and not from the working directory, so
        // moving that folder moves both together. The file name is fixed here and must be changed
        // along with the file.
        const std::filesystem::path file = WindowTemplates::Folder() / "Panels/Concrete/BubbleThoughts.skeleton.json";
        graphic.SetSkeletonData(engine::SkeletonData::LoadFile(file.string()));
        // Set when the layout has a "cloud" node. Without one the bubble keeps no skeleton graphic
        // and has just its text field.
        bubble.skeletonGraphic = &graphic;
    }
}

void AttachDoubleItemAd(engine::GameObject& root)
{
    // The pen also hangs this bubble itself, without the panels' manager: it comes with its world canvas.
    FloatingCanvas::MakeWorldSpace(root);
    auto& panel = root.AddComponent<DoubleItemAdPanel>();
    panel._firstItemImage = PanelTemplates::ComponentAt<engine::Image>(root, "first");
    panel._secondItemImage = PanelTemplates::ComponentAt<engine::Image>(root, "second");
    panel._adImage = PanelTemplates::ComponentAt<engine::Image>(root, "ad");
    // The button is put on the node but not handed to the panel, so code that wants its press has
    // to look it up on "back".
    AddTo<BasicButton>(root, "back");
}

void AttachHiveResult(engine::GameObject& root)
{
    // The layout's own "icon" image is handed over as the pattern for the placer's icons; nothing
    // is copied at this point.
    root.AddComponent<HiveFinishContractsIconPlacer>().iconPrefab = PanelTemplates::ComponentAt<engine::Image>(root, "icon");
}

// The "icon" node plays two parts: its image is the picture shown and the same node gets the
// button, so the pressable area follows the picture.
void AttachFishResult(engine::GameObject& root)
{
    auto& panel = root.AddComponent<FishFinishIcon>();
    panel.icon = PanelTemplates::ComponentAt<engine::Image>(root, "icon");
    panel.btn = AddTo<BasicButton>(root, "icon");
}

// The "back" node holds both the background image and the button, and the hammer picture is its
// child. Renaming "back" in the layout would lose all three bindings.
void AttachBuildBubble(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<BubbleBuildPanel>();
    bubble._backImage = PanelTemplates::ComponentAt<engine::Image>(root, "back");
    bubble._hummerImage = PanelTemplates::ComponentAt<engine::Image>(root, "back/hummer");
    bubble.Button = AddTo<BasicButton>(root, "back");
}

void AttachDecorReward(engine::GameObject& root)
{
    auto& panel = root.AddComponent<DecorRewardPanel>();
    panel.itemCountView = AddTo<ItemCountView>(root, "itemCountView");
    panel.timeCount = PanelTemplates::ComponentAt<engine::Text>(root, "timeCount");
    panel.leftCount = PanelTemplates::ComponentAt<engine::Text>(root, "leftCount");
}

void AttachBoost(engine::GameObject& root)
{
    auto& panel = root.AddComponent<BoostPanel>();
    panel.resource = PanelTemplates::ComponentAt<engine::Image>(root, "resource");
    panel.back = PanelTemplates::ComponentAt<engine::Image>(root, "back");
    panel.slider = AddTo<engine::Slider>(root, "slider");
    panel.txtAmount = PanelTemplates::ComponentAt<engine::Text>(root, "txtAmount");
    panel.txtTitle = PanelTemplates::ComponentAt<engine::Text>(root, "txtTitle");
    panel.txtTimer = PanelTemplates::ComponentAt<engine::Text>(root, "txtTimer");
    panel.txtPlusOne = PanelTemplates::ComponentAt<engine::Text>(root, "txtPlusOne");
    // Builds a sprite from a bare picture name: "back_water" becomes "img/Boost/back_water". The
    // view is turned into a std::string first because a string literal and a string_view cannot be
    // joined with a plus.
    const auto picture = [](std::string_view name) { return engine::Sprite{"img/Boost/" + std::string(name), {96, 96}}; };
    // The pictures come in pairs, a resource and its background, for water, feed and gear. They
    // are set here in code because the layout has one "resource" and one "back" image for all
    // three kinds.
    panel.resourceWater = picture("resource_water");
    panel.backWater = picture("back_water");
    panel.resourceFeed = picture("resource_feed");
    panel.backFeed = picture("back_feed");
    panel.resourceGear = picture("resource_gear");
    panel.backGear = picture("back_gear");
    if (auto* button = AddTo<ButtonText>(root, "btnUpgrade")) {
        // Looked up from the root, so the path repeats the button's name; it reaches the same node
        // as "text" searched from the button would.
        button->text = PanelTemplates::ComponentAt<engine::Text>(root, "btnUpgrade/text");
        panel.btnUpgrade = button;
    }
}

// A drag button of the animals panel: its "icon" child follows the finger.
DragItemButton* AddAnimalTool(engine::GameObject& root, std::string_view path, std::string_view picture)
{
    // The child that follows the finger is named by the picture argument and is not the same for
    // all tools: "dragGraphics" for collecting, "animalIcon" for buying, "icon" for feeding and
    // for the boost.
    auto* tool = AddTo<DragItemButton>(root, path);
    if (tool == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = tool->GetGameObject();
    tool->btn = &node.AddComponent<engine::Button>();
    auto& drag = node.AddComponent<DragItem>();
    if (engine::GameObject* icon = node.Find(picture)) {
        drag.draggingItem = &engine::RectTransform::Ensure(*icon);
    }
    // The drag item is linked even when the picture was not found; in that case its draggingItem
    // is left as the component created it.
    tool->drag = &drag;
    return tool;
}

// Adds an item view to the node at the path and binds its "icon" and "count" children, searched
// from that node: "feed/itemCountView" takes its number from "feed/itemCountView/count". Gives
// null if the node is missing, which callers store as it is.
ItemCountView* AddCountView(engine::GameObject& root, std::string_view path)
{
    auto* view = AddTo<ItemCountView>(root, path);
    if (view != nullptr) {
        view->icon = PanelTemplates::ComponentAt<engine::Image>(view->GetGameObject(), "icon");
        view->count = PanelTemplates::ComponentAt<engine::Text>(view->GetGameObject(), "count");
    }
    return view;
}

// Two item views of the same build lie side by side in "group", a normal and a crossed one, and
// both are bound here. The canvas group comes from "group" and not from the root.
void AttachGather(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<BubbleItemCount>();
    bubble.canvasGroup = PanelTemplates::ComponentAt<engine::CanvasGroup>(root, "group");
    bubble.clickImage = AddTo<BasicButton>(root, "group/clickImage");
    bubble.itemCount = AddCountView(root, "group/itemCount");
    bubble.crossedItemCount = AddCountView(root, "group/crossedItemCount");
}

// The offer is an optional child of the animals panel with a component of its own. Its widgets are
// searched from the "Offer" node, and null tells the caller that this layout has no offer.
AnimalOfferPanel* AttachAnimalOffer(engine::GameObject& root)
{
    auto* offer = AddTo<AnimalOfferPanel>(root, "Offer");
    if (offer == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = offer->GetGameObject();
    offer->_title = PanelTemplates::ComponentAt<engine::Text>(node, "_title");
    // The item views are the numbered children of "_items", in order.
    for (int i = 0; node.Find("_items/" + std::to_string(i)) != nullptr; ++i) {
        // The walk ends at the first missing number, so the children must be numbered from 0
        // without gaps: with "0", "1" and "3" the list gets two views and "3" is left out. The
        // position in the list equals the child's number.
        offer->_items.emplace_back(AddCountView(node, "_items/" + std::to_string(i)));
    }
    offer->_oldPrice = PanelTemplates::ComponentAt<engine::Text>(node, "_oldPrice");
    offer->_saleContainer = node.Find("_saleContainer");
    offer->_saleText = PanelTemplates::ComponentAt<engine::Text>(node, "_saleContainer/_saleText");
    offer->_buyButton = AddTextIconButton(node, "_buyButton");
    return offer;
}

// Puts together the largest of the panels here: a timer strip, four drag tools with their marks
// and prices, and the offer. The tools are made first and their extra widgets bound after, since
// some of the later steps work on the tool just stored in the panel.
void AttachAnimals(engine::GameObject& root)
{
    root.SetName("AnimalsPanel");
    auto& panel = root.AddComponent<AnimalsPanel>();
    // The strip's place lies inside the panel's top: the panel sets the
    // strip's local position there, and a press outside the panel closes it.
    panel.processPanelSlider = PanelTemplates::ComponentAt<engine::RectTransform>(root, "processPanelPlace/processPanelSlider");
    // The strip is a complete timer panel nested in this one. It gets its own component, and its
    // widgets are searched from its own node, so its "nameText" cannot be mixed up with a child of
    // the animals panel.
    if (auto* strip = AddTo<MapProcessPanel>(root, "processPanelPlace/processPanelSlider/processPanel")) {
        BindProcess(strip->GetGameObject(), *strip);
        panel.processPanel = strip;
    }
    panel.collect = AddAnimalTool(root, "collect", "dragGraphics");
    // The same node that AddAnimalTool has just made the dragged item; here the panel also gets
    // its image, to change what is carried.
    panel.dragGraphics = PanelTemplates::ComponentAt<engine::Image>(root, "collect/dragGraphics");
    panel.feed = AddAnimalTool(root, "feed", "icon");
    // The count view belongs to the tool and not to the panel, so it can be bound only if the
    // "feed" node was found.
    if (DragItemButton* feed = panel.feed.Get()) {
        feed->itemCountView = AddCountView(root, "feed/itemCountView");
    }
    // The two marks are kept as plain nodes with no component added, one for a free use and one
    // for an advert, going by their names. The boost tool below has the same pair.
    panel._feedFreeAlarm = root.Find("feed/_feedFreeAlarm");
    panel._feedAdAlarm = root.Find("feed/_feedAdAlarm");
    panel.dragBuy = AddAnimalTool(root, "dragBuy", "animalIcon");
    // The bought animal is dragged onto the house below the panel.
    if (DragItem* buy = panel.dragBuy ? panel.dragBuy->drag.Get() : nullptr) {
        DropOnZone(root, *buy);
    }
    // This image is on the node that the buying tool drags, while "animalPlace" below is a
    // separate rectangle beside it under "dragBuy".
    panel.animalIcon = PanelTemplates::ComponentAt<engine::Image>(root, "dragBuy/animalIcon");
    panel.animalPlace = PanelTemplates::ComponentAt<engine::RectTransform>(root, "dragBuy/animalPlace");
    panel.animalPrice = AddCountView(root, "dragBuy/animalPrice");
    panel.boost = AddAnimalTool(root, "boost", "icon");
    panel.txtAmount = PanelTemplates::ComponentAt<engine::Text>(root, "boost/txtAmount");
    panel._boostFreeAlarm = root.Find("boost/_boostFreeAlarm");
    panel._boostAdAlarm = root.Find("boost/_boostAdAlarm");
    panel._animalOfferPanel = AttachAnimalOffer(root);
}

// An action of the fruit tree panel: the drag item is the action's node, its
// "itemCountView" the price or the advert's timer.
DragItemButton* AddTreeAction(engine::GameObject& root, std::string_view path)
{
    // Puts the button and the drag item on the action's node. No separate child is named as the
    // dragged picture, unlike in AddAnimalTool. The count view is searched below the action: for
    // "removeAd" it is "removeAd/itemCountView".
    auto* action = AddTo<DragItemButton>(root, path);
    if (action == nullptr) {
        return nullptr;
    }
    engine::GameObject& node = action->GetGameObject();
    action->btn = &node.AddComponent<engine::Button>();
    action->drag = &node.AddComponent<DragItem>();
    action->itemCountView = AddCountView(node, "itemCountView");
    return action;
}

void AttachFruitTree(engine::GameObject& root)
{
    root.SetName("FruitTreePanel");
    auto& panel = root.AddComponent<FruitTreePanel>();
    panel.removeAd = AddTreeAction(root, "removeAd");
    panel.removeItem = AddTreeAction(root, "removeItem");
    panel.reviveAsk = AddTreeAction(root, "reviveAsk");
    panel.reviveByWatering = AddTreeAction(root, "reviveByWatering");
    panel.removeEnergy = AddTreeAction(root, "removeEnergy");
    // This action has two count views: "itemCountView", bound by AddTreeAction and held by the
    // tool, and this one, held by the panel itself.
    panel.realRemoveEnergy = AddCountView(root, "removeEnergy/realRemoveEnergy");
}

void AttachHoneyLeft(engine::GameObject& root)
{
    root.SetName("HoneyLeftPanel");
    auto& panel = root.AddComponent<HoneyLeftPanel>();
    panel.text = PanelTemplates::ComponentAt<engine::Text>(root, "text");
    panel.progressSlider = AddTo<engine::Slider>(root, "progressSlider");
    // The bar shows how full the target still is.
    if (engine::Slider* slider = panel.progressSlider.Get()) {
        // The fill is searched from the panel's root, which is why the path starts with the
        // slider's own name. It is done after the slider is stored, and skipped when the layout
        // has no slider.
        slider->SetFillRect(PanelTemplates::ComponentAt<engine::RectTransform>(root, "progressSlider/fill"));
    }
}

void AttachProductionResults(engine::GameObject& root)
{
    // The image in the layout is the pattern the placer works from, not one of the results; it is
    // handed over here without making any icons.
    root.AddComponent<ContractFinishIconPlacer>().iconTemplate = PanelTemplates::ComponentAt<engine::Image>(root, "iconTemplate");
}

void AttachProductionResultsComp(engine::GameObject& root)
{
    // The same binding for a different placer class. The two have separate table entries, so a
    // change to one does not reach the other.
    root.AddComponent<ContractFinishIconPlacerComp>().iconTemplate = PanelTemplates::ComponentAt<engine::Image>(root, "iconTemplate");
}

void AttachTaskHelp(engine::GameObject& root) { root.AddComponent<TaskHelpPanel>().TheHand = PanelTemplates::ComponentAt<engine::Image>(root, "TheHand"); }

void AttachTutorPers(engine::GameObject& root)
{
    auto& panel = root.AddComponent<TutorPersPanel>();
    panel.title = PanelTemplates::ComponentAt<engine::Text>(root, "title");
    panel.textDesc = PanelTemplates::ComponentAt<engine::Text>(root, "textDesc");
    // The label is searched from the root as "btn/text". The panel's button is set last and stays
    // unset when there is no "btn" node.
    if (auto* button = AddTo<ButtonText>(root, "btn")) {
        button->text = PanelTemplates::ComponentAt<engine::Text>(root, "btn/text");
        panel.btn = button;
    }
}

void AttachPersOrder(engine::GameObject& root)
{
    auto& panel = root.AddComponent<PersOrderPanel>();
    panel.left = AddCountView(root, "left");
    // The button goes on the icon inside the "left" view, the node whose image AddCountView has
    // just bound. The picture of the item is thus also the place to press, while the count beside
    // it is not part of the button.
    panel.leftItemButton = AddTo<BasicButtonLongClickDisable>(root, "left/icon");
    panel.right1 = AddCountView(root, "right1");
    panel.right2 = AddCountView(root, "right2");
    panel.userAmount = AddCountView(root, "userAmount");
    panel.textTitle = PanelTemplates::ComponentAt<engine::Text>(root, "textTitle");
    panel.textAmountDesc = PanelTemplates::ComponentAt<engine::Text>(root, "textAmountDesc");
    panel.sell = AddTextButton(root, "sell");
    panel.cantSell = AddTextButton(root, "cantSell");
    panel.cancel = AddTextButton(root, "cancel");
}

void AttachPersAdsReward(engine::GameObject& root)
{
    auto& panel = root.AddComponent<PersAdvertRewardPanel>();
    panel.textTitle = PanelTemplates::ComponentAt<engine::Text>(root, "textTitle");
    panel.prizeView = PanelTemplates::ComponentAt<engine::Image>(root, "prizeView");
    panel.watchAd = AddTextButton(root, "watchAd");
    // The node is called "delete", but the field cannot be, as that is a reserved word in C++;
    // this is one of the places where the two names differ.
    panel.deleteButton = AddTextButton(root, "delete");
}

// The pet's panel has two modes, each a container of its own: "feedMode" with the trade and
// "timerMode" with the rest time. Both are kept as nodes so that a mode can be switched as a
// whole, and each widget's path starts with its mode.
void AttachPet(engine::GameObject& root)
{
    auto& panel = root.AddComponent<PetPanel>();
    panel.feedMode = root.Find("feedMode");
    panel.timerMode = root.Find("timerMode");
    panel.timer = PanelTemplates::ComponentAt<engine::Text>(root, "timerMode/timer");
    panel.restDesc = PanelTemplates::ComponentAt<engine::Text>(root, "timerMode/restDesc");
    panel.titleText = PanelTemplates::ComponentAt<engine::Text>(root, "feedMode/titleText");
    panel.left = AddCountView(root, "feedMode/left");
    // A button is added to the item's picture but no field refers to it; it has to be reached
    // through the node.
    AddTo<BasicButton>(root, "feedMode/left/icon");
    // The path string must equal the node's name in the layout letter for letter, so the spelling
    // here cannot be changed without changing the layout too.
    panel.righ = AddCountView(root, "feedMode/righ");
    panel.wait = AddTo<BasicButton>(root, "feedMode/wait");
    // The node is looked up once, because two components go on it: the engine's Button and the
    // BasicButton that the panel keeps.
    if (engine::GameObject* sell = root.Find("feedMode/sell")) {
        sell->AddComponent<engine::Button>();
        panel.sell = &sell->AddComponent<BasicButton>();
    }
    panel.waitText = PanelTemplates::ComponentAt<engine::Text>(root, "feedMode/wait/waitText");
    panel.sellText = PanelTemplates::ComponentAt<engine::Text>(root, "feedMode/sell/sellText");
}

// The position in the list is the numeric value of the PanelType, and the text is the last part of
// the template's path. A type with value 5 gets "Repair". A new name must go where its enum value
// is, since inserting one in the middle shifts the paths of all types after it. The stated size
// matters too: too many names do not compile, while too few leave empty names at the end.
constexpr std::array<std::string_view, 31> VariableNames{"Production", "Planting", "Process", "Remove",
    "MineProduction", "Repair", "Boost", "FieldProcessWithDrag", "AnimalPanel", "PersOrder", "FruitRemoveRevive",
    "HoneyLeft", "HoneyProduction", "TaskHelp", "DecorReward", "TutorPers", "PetPanel", "ProductionComp",
    "FieldProcess", "MushroomProduction", "PeanutProduction", "FishProcess", "BuildProcess", "PersAdsReward",
    "EstatePostmanOrder", "EstatePostmanCooldown", "EstatePostmanTakeReward", "EstatePostmanCantWait",
    "HelicopterProduction", "EstatePostmanCancel", "TruffelProduction"};

// The same arrangement for ConcretePanelType, with its own numbering from 0: value 3 gives
// "HiveResult". The names lead to the "Concrete" folder.
constexpr std::array<std::string_view, 12> ConcreteNames{"ProductionResults", "ContentPanel", "FishResult",
    "HiveResult", "BubbleGather", "BubbleIcon", "BubbleTextPlusItemCount", "BubbleItemNeed", "BubbleStoryItemInfo",
    "BubbleThoughts", "ProductionResultsComp", "BubbleOptions"};

// A bubble not listed below: a plain panel, its "btn" a button its owner listens to.
void AttachBubble(engine::GameObject& root)
{
    // Serves as the fallback in Load for paths without a table entry and as the base of the item
    // bubbles. It therefore assumes nothing about the layout: with no "btn" child the bubble is a
    // panel without a button.
    root.AddComponent<UiPanelBase>();
    if (engine::GameObject* button = root.Find("btn")) {
        button->AddComponent<BasicButton>();
    }
}

// There is nothing to bind, yet the entry in the table is needed: without it the fallback would
// put a UiPanelBase on the root and not a ContentPanel.
void AttachContentPanel(engine::GameObject& root) { root.AddComponent<ContentPanel>(); }

// A character's or a map object's item bubble: a plain bubble with the item it shows.
void AttachItemBubble(engine::GameObject& root)
{
    // The plain bubble comes first and brings the panel and the button; the item view is then
    // added inside that button, at "btn/item".
    AttachBubble(root);
    AddCountView(root, "btn/item");
}

// The bubble of a place that can be unlocked: the item it takes beside its button.
void AttachUnlockBubble(engine::GameObject& root)
{
    // Its labelled button is the one the zoo's tutorials listen to, to take their finger away.
    root.AddComponent<UiPanelBase>();
    AddTextButton(root, "btn");
    // Here the item is a direct child of the root, whereas AttachItemBubble has it inside the
    // button. The two layouts cannot be exchanged.
    AddCountView(root, "item");
}

// The avatar of the friend who helped a tree: the avatar's button shows the friend.
void AttachFriendTreeBubble(engine::GameObject& root)
{
    // Added before the avatar is looked for, so a layout without "TreeWishAva" still ends up with
    // a working plain panel when the function returns early.
    root.AddComponent<UiPanelBase>();
    engine::GameObject* avatar = root.Find("TreeWishAva");
    if (avatar == nullptr) {
        return;
    }
    // A press tints the face and the name over their own colours, so the name stays readable after it.
    avatar->AddComponent<BasicButton>().ColorMultiply = true;
    // The view sits on the avatar's node beside the button, and its parts are searched from there.
    // "levelBack" is kept as a whole node, with the level's number as its child, so the badge and
    // its text can be shown or hidden together.
    auto& view = avatar->AddComponent<UserView>();
    view.avatar = PanelTemplates::ComponentAt<engine::Image>(*avatar, "avatar");
    view.userName = PanelTemplates::ComponentAt<engine::Text>(*avatar, "userName");
    view.userLevelGraphics = avatar->Find("levelBack");
    view.userLevel = PanelTemplates::ComponentAt<engine::Text>(*avatar, "levelBack/userLevel");
}

// The panel class of each template path.
const std::map<std::string, AttachPanel, std::less<>>& PanelClasses()
{
    // Built on the first call and kept for the rest of the run; as a local static it is set up
    // once even if several threads arrive together. The keys come from the same PathOf functions
    // and name constants that form template paths, so they cannot drift apart. Several paths may
    // share one function, as the item and character bubbles do. A path left out is no error: Load
    // gives it the plain bubble.
    static const std::map<std::string, AttachPanel, std::less<>> classes{
        {PanelTemplates::PathOf(PanelType::Repair), &AttachRepair},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleIcon), &AttachBubbleIcon},
        {PanelTemplates::PathOf(ConcretePanelType::ContentPanel), &AttachContentPanel},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleStoryItemInfo), &AttachStoryItemInfo},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleTextPlusItemCount), &AttachTextPlusItemCount},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleItemNeed), &AttachItemNeed},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleGather), &AttachGather},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleOptions), &AttachOptions},
        {PanelTemplates::PathOf(ConcretePanelType::BubbleThoughts), &AttachThoughts},
        {PanelTemplates::PathOf(ConcretePanelType::HiveResult), &AttachHiveResult},
        {PanelTemplates::PathOf(ConcretePanelType::FishResult), &AttachFishResult},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::DOUBLE_ITEM_AD), &AttachDoubleItemAd},
        {std::string(PanelTemplates::PANELS) + "BuildBubble", &AttachBuildBubble},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::ITEM), &AttachItemBubble},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::UNLOCK), &AttachUnlockBubble},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::PERS), &AttachItemBubble},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::NEW_PERS), &AttachItemBubble},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::PARTY_GUEST_SMALL), &GuestBubbleSmall::Attach},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::PARTY_GUEST_BIG), &GuestBubbleBig::Attach},
        {std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::FRIEND_TREE), &AttachFriendTreeBubble},
        {PanelTemplates::PathOf(PanelType::BuildProcess), &AttachBuildProcess},
        {PanelTemplates::PathOf(PanelType::Process), &AttachProcess},
        {PanelTemplates::PathOf(PanelType::FieldProcessWithDrag), &AttachProcessWithDrag},
        {PanelTemplates::PathOf(PanelType::FieldProcess), &AttachFieldProcess},
        {PanelTemplates::PathOf(PanelType::FishProcess), &AttachFishProcess},
        {PanelTemplates::PathOf(PanelType::Boost), &AttachBoost},
        {PanelTemplates::PathOf(PanelType::AnimalPanel), &AttachAnimals},
        {PanelTemplates::PathOf(PanelType::DecorReward), &AttachDecorReward},
        {PanelTemplates::PathOf(PanelType::FruitRemoveRevive), &AttachFruitTree},
        {PanelTemplates::PathOf(PanelType::HoneyLeft), &AttachHoneyLeft},
        {PanelTemplates::PathOf(PanelType::TaskHelp), &AttachTaskHelp},
        {PanelTemplates::PathOf(PanelType::TutorPers), &AttachTutorPers},
        {PanelTemplates::PathOf(PanelType::PersOrder), &AttachPersOrder},
        {PanelTemplates::PathOf(PanelType::PetPanel), &AttachPet},
        {PanelTemplates::PathOf(PanelType::PersAdsReward), &AttachPersAdsReward},
        {PanelTemplates::PathOf(PanelType::EstatePostmanOrder), &EstatePostmanPanelTemplates::AttachOrder},
        {PanelTemplates::PathOf(PanelType::EstatePostmanCooldown), &EstatePostmanPanelTemplates::AttachCooldown},
        {PanelTemplates::PathOf(PanelType::EstatePostmanCancel), &EstatePostmanPanelTemplates::AttachCancel},
        {PanelTemplates::PathOf(PanelType::EstatePostmanCantWait), &EstatePostmanPanelTemplates::AttachCantWait},
        {PanelTemplates::PathOf(PanelType::EstatePostmanTakeReward), &EstatePostmanPanelTemplates::AttachReward},
        {PanelTemplates::PathOf(PanelType::Production), &ProductionViewTemplate::Attach},
        {PanelTemplates::PathOf(PanelType::ProductionComp), &ProductionViewTemplate::AttachComp},
        {PanelTemplates::PathOf(PanelType::TruffelProduction), &ProductionViewTemplate::AttachDogs},
        {PanelTemplates::PathOf(PanelType::MushroomProduction), &ProductionViewTemplate::AttachHedgehogs},
        {PanelTemplates::PathOf(PanelType::HoneyProduction), &ProductionViewTemplate::AttachHive},
        {PanelTemplates::PathOf(PanelType::PeanutProduction), &ProductionViewTemplate::AttachSquirrels},
        {PanelTemplates::PathOf(PanelType::HelicopterProduction), &ProductionViewTemplate::AttachHelicopter},
        {PanelTemplates::PathOf(PanelType::Planting), &PlantingPanelTemplate::Attach},
        {PanelTemplates::PathOf(PanelType::Remove), &MapRemoveObjectPanelTemplate::Attach},
        {PanelTemplates::PathOf(PanelType::MineProduction), &MiningPanelTemplate::Attach},
        {PanelTemplates::PathOf(ConcretePanelType::ProductionResults), &AttachProductionResults},
        {PanelTemplates::PathOf(ConcretePanelType::ProductionResultsComp), &AttachProductionResultsComp},
    };
    return classes;
}

} // namespace

// Returns the template for a path, making it on first use. An empty result means that no layout
// could be read, so callers must be ready for a panel that cannot be shown.
std::optional<engine::Template> PanelTemplates::Load(const std::string& path)
{
    // A path already registered is served at once, without reading the layout again. This also
    // means that a template registered elsewhere under the same path wins over the layout file.
    if (engine::Resources::Contains(path)) {
        return engine::Resources::Load(path);
    }
    std::optional<engine::Template::Builder> layout = WindowTemplates::ReadLayout(path);
    if (!layout) {
        // Nothing is registered on this way out, so a later call for the same path tries to read
        // the layout again and logs again if it still fails.
        GameLogger::warning("[PanelTemplates] No panel template " + path);
        return std::nullopt;
    }
    const auto known = PanelClasses().find(path);
    // The whole path is compared, folder included, so a panel with a known name in another folder
    // gets the plain bubble. The function is copied out of the table.
    AttachPanel attach = known != PanelClasses().end() ? known->second : AttachPanel(&AttachBubble);
    // The builder outlives this call, so it owns what it needs: the layout is moved in and the
    // attach function copied. Capturing either by reference would leave it pointing at locals that
    // are gone when a panel is built.
    engine::Resources::Register(path, [layout = std::move(*layout), attach](engine::GameObject& root) {
        // The layout has to run first, because the attach function finds its widgets among the
        // nodes made here. In the other order the searches would come back empty and the panel's
        // fields would stay unset.
        layout(root);
        attach(root);
    });
    // Goes through Resources as the early return does, so the first caller and the later ones get
    // their template in the same way.
    return engine::Resources::Load(path);
}

// Uses the type's value as an index: value 5 gives PANELS followed by "Variable/Repair". The
// checked access throws std::out_of_range for a value beyond the list, where plain indexing would
// read past its end.
std::string PanelTemplates::PathOf(PanelType type)
{
    return std::string(PANELS) + "Variable/" + std::string(VariableNames.at(static_cast<std::size_t>(type)));
}

// The counterpart for the concrete panels, with the "Concrete/" folder and the other list. The
// parameter's type picks the overload, so equal numbers from the two enums still give different
// paths.
std::string PanelTemplates::PathOf(ConcretePanelType type)
{
    return std::string(PANELS) + "Concrete/" + std::string(ConcreteNames.at(static_cast<std::size_t>(type)));
}

// The reverse of PathOf for the variable panels, working on the bare name and not on the path.
// Letter case counts, and names of concrete panels are not searched, so "BubbleIcon" gives an
// empty result.
std::optional<PanelType> PanelTemplates::TypeNamed(std::string_view name)
{
    for (std::size_t index = 0; index < VariableNames.size(); ++index) {
        if (VariableNames[index] == name) {
            // The index is turned straight back into the enum: "Boost" is found at index 6 and
            // gives the type with value 6. This holds as long as the list follows the enum's
            // order.
            return static_cast<PanelType>(index);
        }
    }
    return std::nullopt;
}
