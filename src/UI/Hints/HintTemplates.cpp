/*
 * Builds hint templates from layout data and code. A table maps each resource name to a function
 * that adds the hint's class to a built root and ties its fields to nodes found by path. Load
 * looks in the engine's resources first; otherwise it pairs the layout with that function,
 * registers the pair and loads it back. The node paths in the attach functions therefore have to
 * match the layouts, and the layout has to run before the attach function. Small parts that hints
 * copy come from templates too, some through Load and some straight from a layout.
 */
#include "UI/Hints/HintTemplates.h"

#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/AcademyElementHint.h"
#include "UI/Hints/ChatUserHint.h"
#include "UI/Hints/ContractHint.h"
#include "UI/Hints/EnergyContractHint.h"
#include "UI/Hints/EntityNameHint.h"
#include "UI/Hints/Estate2RestorerHint.h"
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"
#include "UI/Hints/EstateTreasuryElementHint.h"
#include "UI/Hints/FPPrizeHint.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HintEntityReward.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Hints/HintMiniGameText.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/ItemCountHint.h"
#include "UI/Hints/ItemCountsHint.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Hints/ItemNameHint.h"
#include "UI/Hints/ItemProductionExpSellHintBubble.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemProductionHintBubble.h"
#include "UI/Hints/ItemShopBuyHintBubble.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"
#include "UI/Hints/LeaderboardRewardHint.h"
#include "UI/Hints/Marathon2ChestHint.h"
#include "UI/Hints/MuseumCollectionItemHint.h"
#include "UI/Hints/PartyForestChestHint.h"
#include "UI/Hints/PetHint.h"
#include "UI/Hints/QuestItemsHint.h"
#include "UI/Hints/RacingCommunityEmblemHint.h"
#include "UI/Hints/TextHint.h"
#include "UI/Hints/TextHintBtnBubble.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/Hints/TextImageHintBubble.h"
#include "UI/Hints/TextRightHint.h"
#include "UI/Hints/TicketRacingHint.h"
#include "UI/Hints/TrainRewardHint.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <map>

namespace {

using AttachHint = std::function<void(engine::GameObject&)>;

// Serves as resource name, table key and the one name FillList leaves out, so the three uses have
// to stay the same.
constexpr const char* COUNTER = "HintItemCounter";

// Finds a component that is already on the node. A missing node and a missing component both give
// null, so the attach functions store the result unchecked and the field just stays empty.
template <class C>
C* Node(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? node->GetComponent<C>() : nullptr;
}

// Unlike Node, this puts a new component on the node, for classes the layout does not bring
// itself. It gives null only when the path finds nothing.
template <class C>
C* AddNode(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    return node != nullptr ? &node->AddComponent<C>() : nullptr;
}

engine::Text* TextAt(engine::GameObject& root, std::string_view path) { return Node<engine::Text>(root, path); }

// The label is looked up from the button, not from the root: for the path "button" it is the node
// "button/text".
ButtonText* AddTextButton(engine::GameObject& root, std::string_view path)
{
    auto* button = AddNode<ButtonText>(root, path);
    if (button != nullptr) {
        button->text = Node<engine::Text>(button->GetGameObject(), "text");
    }
    return button;
}

// Takes a root and returns nothing, like the attach functions, so it can stand in the table, be
// passed to WindowTemplates::Load, or be called on a counter that is already part of a hint's
// layout.
void BindCounter(engine::GameObject& node)
{
    auto& view = node.AddComponent<ItemCountView>();
    view.icon = Node<engine::Image>(node, "icon");
    view.count = Node<engine::Text>(node, "count");
}

// Goes through Load, so the first hint that needs the counter registers it and later ones get the
// registered resource. The result is empty if the counter has no layout.
std::optional<engine::Template> CounterTemplate() { return HintTemplates::Load(COUNTER); }

// A counter wide enough for a count against a need ("1200/20") on one line.
std::optional<engine::Template> NeedCounterTemplate()
{
    return WindowTemplates::Load(std::string(HintTemplates::HINTS) + "ContractHintCounter", &BindCounter);
}

// A part a hint copies, with a layout of its own and no class.
std::optional<engine::Template> PartTemplate(const std::string& name)
{
    // The layout is read on each call and moved into the template; nothing is registered under
    // this path, unlike in Load.
    std::optional<engine::Template::Builder> layout = WindowTemplates::ReadLayout(HintTemplates::HINTS + name);
    if (!layout) {
        GameLogger::warning(std::string("[HintTemplates] No hint part ") + HintTemplates::HINTS + name);
        return std::nullopt;
    }
    return engine::Template(name, std::move(*layout));
}

// For a counter that the layout already contains: adds the view to that node and returns it, or
// null when the node is missing. CounterTemplate is for counters created later as copies.
ItemCountView* BindCounterAt(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    if (node == nullptr) {
        return nullptr;
    }
    BindCounter(*node);
    return node->GetComponent<ItemCountView>();
}

template <class H>
H& AddHint(engine::GameObject& root)
{
    return root.AddComponent<H>();
}

// Hints that show one text in the node "text".
template <class H>
void AttachOneText(engine::GameObject& root)
{
    AddHint<H>(root).text = TextAt(root, "text");
}

// Fits any hint class with the fields header and description. The field names decide which of
// these shared templates a class can use: classes with title and desc go through AttachTitleDesc.
template <class H>
void AttachHeaderText(engine::GameObject& root)
{
    auto& hint = AddHint<H>(root);
    hint.header = TextAt(root, "header");
    hint.description = TextAt(root, "description");
}

template <class H>
void AttachTitleDesc(engine::GameObject& root)
{
    auto& hint = AddHint<H>(root);
    hint.title = TextAt(root, "title");
    hint.desc = TextAt(root, "desc");
}

// The background is kept as a whole object, not as an image component, so the hint can reach the
// node itself.
template <class H>
void AttachItemBubble(engine::GameObject& root)
{
    auto& hint = AddHint<H>(root);
    hint.background = root.Find("background");
    hint.resultName = TextAt(root, "resultName");
    hint.resultDesc = TextAt(root, "resultDesc");
}

void AttachTextHintBtnBubble(engine::GameObject& root)
{
    auto& hint = AddHint<TextHintBtnBubble>(root);
    hint.title = TextAt(root, "title");
    hint.desc = TextAt(root, "desc");
    hint.button = Node<engine::Button>(root, "button");
}

template <class H>
void AttachTextImage(engine::GameObject& root)
{
    auto& hint = AddHint<H>(root);
    hint.title = TextAt(root, "title");
    hint.image = Node<engine::Image>(root, "image");
}

// The children keep the sizes of their layout, placed one after another.
void KeepChildSizes(engine::HorizontalOrVerticalLayoutGroup& group)
{
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
}

// Children stacked top down, each at its own height, a hidden one leaving no
// gap, and the hint's height fitted to them.
void StackColumn(engine::GameObject& root, float padding)
{
    // With padding 8 and two visible children 20 and 30 high, the hint becomes 8 + 20 + 4 + 30 + 8
    // = 70 high.
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding(engine::RectOffset{padding, padding, padding, padding});
    column.SetSpacing(4);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    KeepChildSizes(column);
    // Only the height is fitted; the width stays as the layout set it.
    root.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

// Counters side by side, centred in their row.
engine::GameObject* CounterRow(engine::GameObject& root, std::string_view path)
{
    // A missing row gives null, and no group is added anywhere. Callers that go on to use the row,
    // such as AttachHintMiniGameBox, have to check for it.
    engine::GameObject* row = root.Find(path);
    if (row == nullptr) {
        return nullptr;
    }
    auto& group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group.SetSpacing(6);
    group.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    KeepChildSizes(group);
    return row;
}

void AttachItemCountsHint(engine::GameObject& root)
{
    auto& hint = AddHint<ItemCountsHint>(root);
    hint.title = TextAt(root, "title");
    hint.desc = TextAt(root, "desc");
    // The row and the counter template go to the hint separately: the template is what it needs to
    // make counters after attaching, when its data is known.
    hint.counters = CounterRow(root, "counters");
    hint.counter = CounterTemplate();
    hint.bottomCorner = root.Find("bottomCorner");
    hint.upCorner = root.Find("upCorner");
}

void AttachItemCountHint(engine::GameObject& root)
{
    auto& hint = AddHint<ItemCountHint>(root);
    // The title and the counter row are both direct children of the root, so the column places the
    // row under the title and the hint grows with them.
    StackColumn(root, 8);
    hint.title = TextAt(root, "title");
    hint.counters = CounterRow(root, "counters");
    hint.counter = CounterTemplate();
}

// The storages have no art of their own: each shows its stand-in tile.
engine::Sprite StoragePicture(std::string_view kind, const char* nameKey)
{
    // The key is used twice: localized as the name, and unchanged as the last argument. The kind
    // is separate because the two can differ, as with "silos" and "silo".
    return IconStandIn::SpriteOf(kind, Utils::Localize(nameKey), nameKey);
}

void AttachContractHint(engine::GameObject& root)
{
    auto& hint = AddHint<ContractHint>(root);
    StackColumn(root, 10);
    if (engine::GameObject* backgrounds = root.Find("backgrounds")) {
        // The backgrounds node is a child of the root like the texts. Without this the column
        // would stack it among them and add its height to the hint.
        backgrounds->AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        // The order fixes the indexes: 0 is storage, 1 is plain, 2 is gathering. A child that is
        // not found still takes its place as an empty entry, so the others don't shift.
        for (const char* name : {"storage", "plain", "gathering"}) {
            hint.backgrounds.emplace_back(backgrounds->Find(name));
        }
    }
    hint.nameText = TextAt(root, "name");
    hint.timeText = TextAt(root, "time");
    hint.spacer = root.Find("spacer");
    hint.levelText = TextAt(root, "level");
    hint.needContainer = CounterRow(root, "needs");
    // Uses the wide counter instead of the common one, because a contract's needs are shown as a
    // count against a need.
    hint.counter = NeedCounterTemplate();
    // Green for a material there is enough of, red for one that falls short; the hint class gets
    // both here because the layout does not carry them.
    hint.materialEnough = engine::Color(0.12f, 0.5f, 0.12f, 1);
    hint.materialNotEnough = engine::Color(0.8f, 0.12f, 0.1f, 1);
    hint.amountBlock = root.Find("amount");
    hint.amountText = TextAt(root, "amount/text");
    // There is one image node but three sprites below, one per storage, so the hint can switch the
    // picture without switching nodes.
    hint.storagePicture = Node<engine::Image>(root, "amount/storage");
    hint.shedPicture = StoragePicture("shed", "shed");
    hint.siloPicture = StoragePicture("silos", "silo");
    hint.fishStoragePicture = StoragePicture("fishstorage", "fish_storage");
}

// Shared by hints that consist of a title and a row of counters. The row starts with what the
// layout gives it, and the template is there for the copies.
template <class H>
void AttachPrizeList(engine::GameObject& root)
{
    auto& hint = AddHint<H>(root);
    hint.title = TextAt(root, "title");
    hint.container = CounterRow(root, "container");
    hint.counter = CounterTemplate();
}

void AttachHintEntityReward(engine::GameObject& root)
{
    auto& hint = AddHint<HintEntityReward>(root);
    hint.entityName = TextAt(root, "entityName");
    hint.entityDesc = TextAt(root, "entityDesc");
    hint.iconPlace = Node<engine::RectTransform>(root, "iconPlace");
}

void AttachPetHint(engine::GameObject& root)
{
    auto& hint = AddHint<PetHint>(root);
    hint.title = TextAt(root, "title");
    hint.time = TextAt(root, "time");
    hint.level = TextAt(root, "level");
    // The counter is part of the layout here, so it is bound in place and no template is needed.
    if (engine::GameObject* counter = root.Find("counter")) {
        BindCounter(*counter);
        hint.counter = counter->GetComponent<ItemCountView>();
    }
}

void AttachFPPrizeHint(engine::GameObject& root)
{
    auto& hint = AddHint<FPPrizeHint>(root);
    hint.resultTitle = TextAt(root, "resultTitle");
    hint.resultDesc = TextAt(root, "resultDesc");
    hint.premTitle = TextAt(root, "premTitle");
    // The text lies inside premDescRow, which is also kept on its own below: hiding the row hides
    // the text and whatever else is in it.
    hint.premDesc = TextAt(root, "premDescRow/premDesc");
    hint.premDescRow = root.Find("premDescRow");
    hint.topPipka = root.Find("topPipka");
    hint.botPipka = root.Find("botPipka");
}

void AttachItemWhereCanGetHintBubble(engine::GameObject& root)
{
    auto& hint = AddHint<ItemWhereCanGetHintBubble>(root);
    hint.trainIcon = Node<engine::Image>(root, "trainIcon");
    if (hint.trainIcon) {
        // The train has no art of its own: its stand-in tile names the station.
        hint.trainIcon->SetSprite(StoragePicture("train", "train_station"));
        // White leaves the sprite's own colours unchanged; any tint set by the layout would
        // otherwise be multiplied into the tile.
        hint.trainIcon->SetColor({1, 1, 1, 1});
    }
    hint.buildingPlace = Node<engine::RectTransform>(root, "buildingPlace");
    hint.resultDesc = TextAt(root, "resultDesc");
    hint.button = AddTextButton(root, "button");
}

void AttachItemShopBuyHintBubble(engine::GameObject& root)
{
    auto& hint = AddHint<ItemShopBuyHintBubble>(root);
    // Kept as a rect transform rather than an image, since the place is an area to put something
    // into.
    hint.buildingPlace = Node<engine::RectTransform>(root, "buildingPlace");
    hint.resultDesc = TextAt(root, "resultDesc");
    hint.button = AddTextButton(root, "button");
}

void AttachItemProductionExpSellHintBubble(engine::GameObject& root)
{
    auto& hint = AddHint<ItemProductionExpSellHintBubble>(root);
    hint._background = root.Find("_background");
    hint._resultName = TextAt(root, "_resultName");
    hint._resultDesc = TextAt(root, "_resultDesc");
    hint._itemImage = Node<engine::Image>(root, "_itemImage");
    hint._itemCount = TextAt(root, "_buttonsContainer/_itemCount");
    hint._buttonsContainer = root.Find("_buttonsContainer");
    hint._itemsAmountInc = AddNode<BasicButton>(root, "_buttonsContainer/_itemsAmountInc");
    hint._itemsAmountDec = AddNode<BasicButton>(root, "_buttonsContainer/_itemsAmountDec");
    // The same two nodes get a second component: BasicButton was added to them above, and
    // LongPressButton joins it here. Both therefore receive the pointer events of one node, and a
    // change to either path has to be made in both pairs.
    hint._itemsAmountIncLong = AddNode<LongPressButton>(root, "_buttonsContainer/_itemsAmountInc");
    hint._itemsAmountDecLong = AddNode<LongPressButton>(root, "_buttonsContainer/_itemsAmountDec");
    hint._sellBtn = AddNode<BasicButton>(root, "_sellBtn");
    hint._sellText = TextAt(root, "_sellBtn/_sellText");
    hint._sellCount = TextAt(root, "_sellBtn/_sellCount");
}

void AttachEstatePostmanRewardBubbleHint(engine::GameObject& root)
{
    auto& hint = AddHint<EstatePostmanRewardBubbleHint>(root);
    hint.counter = BindCounterAt(root, "counter");
    // The bound counter exists once in the layout; this template supplies further ones when a
    // reward needs more than that.
    hint.counterCopy = CounterTemplate();
}

void AttachLeaderboardRewardHint(engine::GameObject& root)
{
    auto& hint = AddHint<LeaderboardRewardHint>(root);
    if (engine::GameObject* row = root.Find("row")) {
        // The group goes on the parent of the counter, so copies placed in the same row are laid
        // out beside the first one.
        row->AddComponent<engine::HorizontalLayoutGroup>();
    }
    hint.counter = BindCounterAt(root, "row/counter");
    hint.counterCopy = CounterTemplate();
}

void AttachPartyForestChestHint(engine::GameObject& root)
{
    auto& hint = AddHint<PartyForestChestHint>(root);
    if (engine::GameObject* rows = root.Find("rows")) {
        rows->AddComponent<engine::VerticalLayoutGroup>();
    }
    engine::GameObject* row = root.Find("rows/row");
    // Without the row there is nothing to measure or copy. The hint is still attached, but row,
    // counterPlace, rowCopy and counter stay unset.
    if (row == nullptr) {
        return;
    }
    row->AddComponent<engine::HorizontalLayoutGroup>();
    hint.row = row;
    hint.counterPlace = row->Find("counter");
    // Read now and captured by value, because the builder below runs later, for each copy, and
    // must not depend on the original row still being there.
    const engine::Vector2 size = engine::RectTransform::Ensure(*row).SizeDelta();
    // A copy gets the row's size and a layout group but none of its children, so its contents have
    // to be added by whoever makes the copy.
    hint.rowCopy = engine::Template("row", [size](engine::GameObject& copy) {
        engine::RectTransform::Ensure(copy).SetSizeDelta(size);
        copy.AddComponent<engine::HorizontalLayoutGroup>();
    });
    hint.counter = CounterTemplate();
}

void AttachMarathon2ChestHint(engine::GameObject& root)
{
    auto& hint = AddHint<Marathon2ChestHint>(root);
    hint.picture = Node<engine::Image>(root, "picture");
    // The count is a plain text here, not an ItemCountView, so no counter is bound.
    hint.count = TextAt(root, "count");
}

void AttachMuseumCollectionItemHint(engine::GameObject& root)
{
    auto& hint = AddHint<MuseumCollectionItemHint>(root);
    hint.collectionName = TextAt(root, "collectionName");
    hint.collectionDesc = TextAt(root, "collectionDesc");
    hint.progressCount = TextAt(root, "progressCount");
}

// The button is added as a ButtonText along with its label, so the layout needs only the node
// "button" with a child "text".
void AttachChatUserHint(engine::GameObject& root) { AddHint<ChatUserHint>(root).button = AddTextButton(root, "button"); }

void AttachAcademyElementHint(engine::GameObject& root)
{
    auto& hint = AddHint<AcademyElementHint>(root);
    hint.title = TextAt(root, "title");
    hint.level = TextAt(root, "level");
    hint.description = TextAt(root, "description");
    hint.rows = root.Find("rows");
    if (hint.rows) {
        hint.rows->AddComponent<engine::VerticalLayoutGroup>();
    }
    // Rows have no class of their own, so they come from PartTemplate and not from the table. If
    // the part has no layout, this stays empty and a warning is logged.
    hint.row = PartTemplate("AcademyElementHintRow");
}

void AttachHintMiniGameBox(engine::GameObject& root)
{
    auto& hint = AddHint<HintMiniGameBox>(root);
    // The box is as big as what it holds, so a single key covers little of the window under it.
    engine::GameObject* row = CounterRow(root, "itemsContainer");
    hint.itemsContainer = row;
    if (row != nullptr) {
        // CounterRow has just added this group, so it is there to be read. Two entries 50 wide
        // give 16 + 50 + 6 + 50 + 16 = 138 for the box.
        row->GetComponent<engine::HorizontalLayoutGroup>()->SetPadding(engine::RectOffset{16, 16, 15, 15});
        // The fitter sits on the row and not on the root, unlike in StackColumn, and fits both
        // directions, so the box follows the number of entries.
        auto& fitter = row->AddComponent<engine::ContentSizeFitter>();
        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    hint.itemTemplate = CounterTemplate();
    // The entity needs a bare slot instead of a counter: HintMiniGameBox puts the icon inside it.
    hint.entityTemplate = PartTemplate("HintMiniGameBoxEntity");
}

void AttachRacingCommunityEmblemHint(engine::GameObject& root)
{
    auto& hint = AddHint<RacingCommunityEmblemHint>(root);
    hint.emblem = CommunityEmblemView::On(root.Find("emblem"));
    hint.commName = TextAt(root, "commName");
    // These buttons are looked up, not added, so the layout has to bring the engine's Button on
    // both nodes.
    hint.btn_details = Node<engine::Button>(root, "btn_details");
    hint.btn_visit = Node<engine::Button>(root, "btn_visit");
}

void AttachHintMiniGameText(engine::GameObject& root) { AddHint<HintMiniGameText>(root).descText = TextAt(root, "descText"); }

// The hint class of each resource, by resource name.
const std::map<std::string, AttachHint, std::less<>>& HintClasses()
{
    // Built on the first call and kept from then on, so the iterator taken in Load stays valid. A
    // new hint needs an entry here as well as a layout of the same name; the map keeps the names
    // sorted, which also sets the order in FillList.
    static const std::map<std::string, AttachHint, std::less<>> classes{
        {COUNTER, &BindCounter},
        {"TextHint", &AttachOneText<TextHint>},
        {"TextRightHint", &AttachOneText<TextRightHint>},
        {"ItemNameHint", &AttachOneText<ItemNameHint>},
        {"EntityNameHint", &AttachOneText<EntityNameHint>},
        {"HeaderTextHint", &AttachHeaderText<HeaderTextHint>},
        {"HeaderTextHintBubble", &AttachHeaderText<HeaderTextHintBubble>},
        {"TextHintBubble", &AttachTitleDesc<TextHintBubble>},
        {"ItemProductionHint", &AttachTitleDesc<ItemProductionHint>},
        {"EnergyContractHint", &AttachTitleDesc<EnergyContractHint>},
        {"ContractHint", &AttachContractHint},
        {"ItemProductionHintBubble", &AttachItemBubble<ItemProductionHintBubble>},
        {"ItemDescriptionHintBubble", &AttachItemBubble<ItemDescriptionHintBubble>},
        {"TextHintBtnBubble", &AttachTextHintBtnBubble},
        {"TextImageHintBubble", &AttachTextImage<TextImageHintBubble>},
        {"Estate2RestorerHint", &AttachTextImage<Estate2RestorerHint>},
        {"EstateTreasuryElementHint", &AttachHeaderText<EstateTreasuryElementHint>},
        {"TicketRacingHint", &AttachTitleDesc<TicketRacingHint>},
        {"RacingCommunityEmblemHint", &AttachRacingCommunityEmblemHint},
        {"ItemCountHint", &AttachItemCountHint},
        {"ItemCountsHint", &AttachItemCountsHint},
        {"TrainRewardHint", &AttachPrizeList<TrainRewardHint>},
        {"QuestItemsHint", &AttachPrizeList<QuestItemsHint>},
        {"EstatePostmanRewardBubbleHint", &AttachEstatePostmanRewardBubbleHint},
        {"LeaderboardRewardHint", &AttachLeaderboardRewardHint},
        {"PartyForestChestHint", &AttachPartyForestChestHint},
        {"Marathon2ChestHint", &AttachMarathon2ChestHint},
        {"MuseumCollectionItemHint", &AttachMuseumCollectionItemHint},
        {"ChatUserHint", &AttachChatUserHint},
        {"AcademyElementHint", &AttachAcademyElementHint},
        {"HintEntityReward", &AttachHintEntityReward},
        {"PetHint", &AttachPetHint},
        {"FPPrizeHint", &AttachFPPrizeHint},
        {"HintMiniGameBox", &AttachHintMiniGameBox},
        {"HintMiniGameText", &AttachHintMiniGameText},
        {"ItemWhereCanGetHintBubble", &AttachItemWhereCanGetHintBubble},
        {"ItemShopBuyHintBubble", &AttachItemShopBuyHintBubble},
        {"ItemProductionExpSellHintBubble", &AttachItemProductionExpSellHintBubble},
    };
    return classes;
}

} // namespace

// Returns the template for a bare resource name, without the HINTS prefix. A name without an entry
// in the table or without a layout gives an empty result and a warning, so callers have to check.
std::optional<engine::Template> HintTemplates::Load(const std::string& name)
{
    const std::string path = HINTS + name;
    // Whatever is already registered under the path wins, and the table is not consulted. This
    // also makes repeated calls cheap: the layout is read and registered by the first successful
    // one only.
    if (engine::Resources::Contains(path)) {
        return engine::Resources::Load(path);
    }
    const auto known = HintClasses().find(name);
    std::optional<engine::Template::Builder> layout = WindowTemplates::ReadLayout(path);
    if (known == HintClasses().end() || !layout) {
        GameLogger::warning("[HintTemplates] No hint template " + path);
        return std::nullopt;
    }
    // The builder owns the layout and a copy of the attach function, since it outlives this call.
    // The layout has to run first: it creates the nodes that the attach function looks up, and in
    // the other order those lookups would find nothing.
    engine::Resources::Register(path, [layout = std::move(*layout), attach = known->second](engine::GameObject& root) {
        layout(root);
        attach(root);
    });
    return engine::Resources::Load(path);
}

// Adds the hints in name order. One that cannot be loaded is left out after Load's warning, and
// the rest are still added.
void HintTemplates::FillList(HintsList& list)
{
    for (const auto& [name, attach] : HintClasses()) {
        // The counter is in the table so that Load can build it, but it is a part used inside
        // hints and not a hint, so it does not belong in the list.
        if (name == COUNTER) {
            continue;
        }
        if (std::optional<engine::Template> resource = Load(name)) {
            list.Add(*resource);
        }
    }
}
