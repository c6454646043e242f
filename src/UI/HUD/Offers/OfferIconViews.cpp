/*
 * Picks, by template path, the function that turns a laid-out node into a working offer icon. For
 * searches a fixed table and gives back a function pointer, to be run on the copy's root node.
 * Each of these functions builds on AttachOfferIcon, which adds the icon component and fills the
 * shared fields, and some then add what their own kind needs, such as lamps, a slider or boxes.
 * Nodes are looked up by name, so the strings here must match the node names in the layouts.
 * Nothing is remembered between calls.
 */
#include "UI/HUD/Offers/OfferIconViews.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/General/StoryCollectItemsQuestIcon.h"
#include "UI/HUD/Offers/MiniGameIcon.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OfferIconBPB.h"
#include "UI/HUD/Offers/OfferIconFlowers.h"
#include "UI/HUD/Offers/OfferIconMO.h"
#include "UI/HUD/Offers/OfferIconMeta2.h"
#include "UI/HUD/Offers/OfferIconMeta5.h"
#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "UI/HUD/Offers/OfferIconMoneyBox.h"
#include "UI/HUD/Offers/OfferIconNoAds.h"
#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "UI/HUD/Offers/OfferIconParty.h"
#include "UI/HUD/Offers/OfferIconPiggyBank.h"
#include "UI/HUD/Offers/OfferIconProd.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/HUD/Offers/OfferIconSvetoforPipka.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Quests/UserQuestsIcon.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/Offers/UserStoryOfferTortoise.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <utility>

namespace {

// Null both when the node is missing and when it has no RectTransform.
engine::RectTransform* OfferIconRectAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? node->GetComponent<engine::RectTransform>() : nullptr;
}

// Any node will do as a marker, since its own transform is taken; the result is null just when the
// node is missing.
engine::Transform* OfferIconMarkerAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &node->GetTransform() : nullptr;
}

// A part its icon shows only when its data asks for it starts hidden.
engine::GameObject* OfferIconHiddenAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node != nullptr) {
        // Hidden once, at attach; afterwards showing the node is up to the icon, as
        // OfferIconRewardAlarm does with alarmPanel.
        node->SetActive(false);
    }
    return node;
}

// The bubble that slides out of the icon, when the layout has one.
engine::GameObject* AttachOfferIconBubble(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "progressGO");
    if (node == nullptr) {
        return nullptr;
    }
    // The component goes on the bubble's own node, the same one the icon keeps as progressGO. Its
    // parts are looked up from that node and not from the icon's root, so "text" here means the
    // bubble's text.
    auto& bubble = node->AddComponent<OfferIconProgressGO>();
    bubble.arrow = OfferIconRectAt(*node, "arrow");
    bubble.text = WindowLayout::TextAt(*node, "text");
    bubble.startPos = OfferIconMarkerAt(*node, "startPos");
    bubble.targetPos = OfferIconMarkerAt(*node, "targetPos");
    return node;
}

// The fields every icon kind has.
template <class T>
T& AttachOfferIcon(engine::GameObject& root)
{
    // The fields are filled after the component is added, so T's constructor can't use them. There
    // is no check for an icon already on the root: run this once per copy.
    auto& icon = root.AddComponent<T>();
    icon.button = WindowLayout::BasicButtonAt(root, "button");
    icon.image = WindowLayout::ImageAt(root, "image");
    icon.timeText = WindowLayout::TextAt(root, "timeText");
    icon.alarmPanel = OfferIconHiddenAt(root, "alarmPanel");
    icon.progressGO = AttachOfferIconBubble(root);
    return icon;
}

// The table holds functions that return void, so AttachOfferIcon, which returns the icon, can't be
// listed itself; this wrapper drops the result for kinds that need no further parts.
template <class T>
void AttachPlainOfferIcon(engine::GameObject& root)
{
    AttachOfferIcon<T>(root);
}

// A lamp row: every child of the node is a lamp with its two pictures.
OfferIconSvetofor* AttachOfferIconLamps(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    // A layout may leave the row out; the icon's lamp field is then null, which
    // OfferIconStoryBase::SetLamps skips.
    if (node == nullptr) {
        return nullptr;
    }
    auto& lamps = node->AddComponent<OfferIconSvetofor>();
    // Child order becomes lamp order, because SetProgress numbers the lamps as they stand in
    // Pipki: with three children and a count of 2, the first two light up and the third stays
    // dark. A child added to the row for decoration would be counted as a lamp too.
    for (engine::GameObject* lampNode : node->Children()) {
        auto& lamp = lampNode->AddComponent<OfferIconSvetoforPipka>();
        lamp.Active = lampNode->Find("Active");
        lamp.Inactive = lampNode->Find("Inactive");
        lamps.Pipki.emplace_back(&lamp);
    }
    return &lamps;
}

// For icons that keep their lamp row in progressObject; T must have that field, or the template
// doesn't compile.
template <class T>
void AttachLampsOfferIcon(engine::GameObject& root)
{
    AttachOfferIcon<T>(root).progressObject = AttachOfferIconLamps(root, "progressObject");
}

// Differs from AttachLampsOfferIcon in the field, and so in the node name: these icons call their
// row progressOfferIconSvetofor.
template <class T>
void AttachStoryLampsOfferIcon(engine::GameObject& root)
{
    AttachOfferIcon<T>(root).progressOfferIconSvetofor = AttachOfferIconLamps(root, "progressOfferIconSvetofor");
}

void AttachPiggyBankIcon(engine::GameObject& root)
{
    // The parts below keep the visibility the layout gives them; only alarmPanel, handled in
    // AttachOfferIcon, is switched off.
    auto& icon = AttachOfferIcon<OfferIconPiggyBank>(root);
    icon.dynamicImage = WindowLayout::ImageAt(root, "dynamicImage");
    icon.dynamicPanel = WindowLayout::Node(root, "dynamicPanel");
    icon.itemImage = WindowLayout::ImageAt(root, "itemImage");
    icon.amountPanel = OfferIconRectAt(root, "amountPanel");
    icon.background = WindowLayout::ImageAt(root, "background");
    icon.tape = WindowLayout::ImageAt(root, "tape");
}

void AttachMiniGameIcon(engine::GameObject& root)
{
    auto& icon = AttachOfferIcon<MiniGameIcon>(root);
    // Called just to hide the node. Its result is dropped because the field takes the text
    // component, fetched on the next line.
    OfferIconHiddenAt(root, "lowLevelText");
    icon.lowLevelText = WindowLayout::TextAt(root, "lowLevelText");
}

void AttachOnlineBonusIcon(engine::GameObject& root)
{
    auto& icon = AttachOfferIcon<OfferIconOnlineBonus>(root);
    icon.donePanel = OfferIconHiddenAt(root, "donePanel");
    // The layout gives only the nodes, so the slider itself is made here and told which rect to
    // fill. Without a "progress" node the icon's slider field is left as it was.
    if (engine::GameObject* node = WindowLayout::Node(root, "progress")) {
        auto& slider = node->AddComponent<engine::Slider>();
        slider.SetFillRect(OfferIconRectAt(*node, "fill"));
        icon.progress = &slider;
    }
}

// One box per type under "Icons", named after the type, each with its box
// ("Icon", whose liquid hangs from its "progress" mark) and its first-show
// object ("BigIcon").
void AttachMoneyBoxIcon(engine::GameObject& root)
{
    auto& icon = AttachOfferIcon<OfferIconMoneyBox>(root);
    icon.glow = WindowLayout::Node(root, "glow");
    icon.initBack = WindowLayout::ImageAt(root, "initBack");
    icon.countPanel = OfferIconRectAt(root, "countPanel");
    icon.countText = WindowLayout::TextAt(root, "countText");
    icon._timerContainer = WindowLayout::Node(root, "_timerContainer");
    // Without this node no box can be found, and the icon's Icons list gets no entries.
    engine::GameObject* boxes = WindowLayout::Node(root, "Icons");
    constexpr std::array<std::pair<MoneyBoxType, std::string_view>, 3> types{
        {{MoneyBoxType::Crystals, "Crystals"}, {MoneyBoxType::Coins, "Coins"}, {MoneyBoxType::Energy, "Energy"}}};
    // A type whose box is missing gets no entry, so a place in Icons says nothing about the type.
    // With "Crystals" absent, Coins lands at index 0 and Energy at 1; search by the stored type
    // instead.
    for (const auto& [type, name] : types) {
        engine::GameObject* box = boxes != nullptr ? boxes->Find(name) : nullptr;
        engine::GameObject* drawn = box != nullptr ? box->Find("Icon") : nullptr;
        // The liquid hangs below its level mark: the box shows only what is inside it.
        if (drawn != nullptr && drawn->GetComponent<engine::RectMask2D>() == nullptr) {
            drawn->AddComponent<engine::RectMask2D>();
        }
        if (box != nullptr) {
            // The entry is made even if the box has no "Icon" node; its drawn part is null in that
            // case.
            icon.Icons.push_back({type, drawn, box->Find("BigIcon")});
        }
    }
}

// The button and the two pictures of whether a quest is done; the strip tells the set's news.
void AttachQuestsIcon(engine::GameObject& root)
{
    // Both pictures are taken as they are, without choosing between them here; that is left to the
    // icon.
    auto& icon = AttachOfferIcon<QuestsIcon>(root);
    icon.questsNoDone = WindowLayout::Node(root, "questsNoDone");
    icon.questsHasDone = WindowLayout::Node(root, "questsHasDone");
    // The caption lies under the button node, hence the path with a slash; the collect-items icon
    // has its caption directly under the root.
    icon.SetCaption("quests_icon", WindowLayout::TextAt(root, "button/caption").Get());
}

void AttachCollectItemsQuestIcon(engine::GameObject& root)
{
    auto& icon = AttachOfferIcon<StoryCollectItemsQuestIcon>(root);
    // An image component here, while QuestsIcon keeps a whole node under the same field name.
    icon.questsHasDone = WindowLayout::ImageAt(root, "questsHasDone");
    icon.SetCaption("story_quest_collect_items_icon", WindowLayout::TextAt(root, "caption").Get());
}

// One table row: a template path and the function that fits icons made from it.
struct OfferIconView {
    std::string_view Path;
    OfferIconViews::Attach Attach;
};

// To add an icon kind, add a row and raise the array size with it; a row too many doesn't compile.
// The paths must be compile-time constants, since the table is constexpr. Several rows may share a
// function: the default template and the energy storm one both get a plain OfferIcon.
constexpr std::array<OfferIconView, 20> OFFER_ICON_VIEWS{{
    {UserOffer::DEFAULT_ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIcon>},
    {UserOfferPiggyBank::ICON_TEMPLATE, &AttachPiggyBankIcon},
    {UserOfferMiniGame::ICON_TEMPLATE, &AttachMiniGameIcon},
    {UserOfferBankPackBonus::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIconBPB>},
    {UserOfferMonthOffer::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIconMO>},
    {UserOfferProd::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIconProd>},
    {UserStoryOfferMeta2::ICON_TEMPLATE, &AttachLampsOfferIcon<OfferIconMeta2>},
    {UserStoryOfferMeta5::ICON_TEMPLATE, &AttachLampsOfferIcon<OfferIconMeta5>},
    {UserStoryOfferMeta6::ICON_TEMPLATE, &AttachLampsOfferIcon<OfferIconMeta6>},
    {UserStoryOfferMeta1::ICON_TEMPLATE, &AttachStoryLampsOfferIcon<StoryOfferIconMeta1>},
    {UserStoryOfferTortoise::ICON_TEMPLATE, &AttachStoryLampsOfferIcon<StoryOfferIconMeta4>},
    {UserStoryOfferCircus::ICON_TEMPLATE, &AttachLampsOfferIcon<StoryOfferIconCircus>},
    {UserOfferFlowers::ICON_TEMPLATE, &AttachLampsOfferIcon<OfferIconFlowers>},
    {UserOfferOnlineBonus::ICON_TEMPLATE, &AttachOnlineBonusIcon},
    {UserStoryOfferParty::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIconParty>},
    {UserOfferMoneyBox::ICON_TEMPLATE, &AttachMoneyBoxIcon},
    {UserOfferInterstitial::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIconNoAds>},
    {UserOfferEnergyStorm::ICON_TEMPLATE, &AttachPlainOfferIcon<OfferIcon>},
    {UserStoryCollectItemsQuestIcon::ICON_TEMPLATE, &AttachCollectItemsQuestIcon},
    {UserQuestsIcon::ICON_TEMPLATE, &AttachQuestsIcon},
}};

} // namespace

OfferIconViews::Attach OfferIconViews::For(std::string_view path)
{
    // The whole path must match, letter for letter. The first matching row wins, so if two kinds
    // had the same template path, the later row would never be reached.
    for (const OfferIconView& view : OFFER_ICON_VIEWS) {
        if (view.Path == path) {
            return view.Attach;
        }
    }
    return nullptr;
}
