/*
 * Attaches behaviour components to the HUD's button nodes and points their fields at child nodes
 * found by path. BindButtons drives it: it takes button handles that HudContent already holds, so
 * those must be filled beforehand, and gives each node to AddAwake with a callback that fills the
 * new component. The helpers above it do the same for nested widgets such as the party panel and
 * the dynamite offer. Two orders matter: the offer panel is built before the dynamite button that
 * keeps its pointer, and the bottom rows are built before the party panel that receives them.
 */
#include "UI/HUD/HudContent.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/HUD/ButtonBuffs.h"
#include "UI/HUD/ButtonDynamite.h"
#include "UI/HUD/ButtonEnergyContracts.h"
#include "UI/HUD/ButtonRacing.h"
#include "UI/HUD/ButtonShop.h"
#include "UI/HUD/ButtonStoryMap.h"
#include "UI/HUD/ChatAlarmController.h"
#include "UI/HUD/DynamiteOfferPanel.h"
#include "UI/HUD/FPAlarmController.h"
#include "UI/HUD/InviteFriendsButton.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/HUD/MainGuestIcon.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/HUD/PartyProgressBar.h"
#include "UI/HUD/QuestButton.h"
#include "UI/HUD/SettingsButton.h"
#include "UI/HUD/TrainAlarmButton.h"

#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// Gives the child at path a new T and returns it, or null when there is no such child. T appears
// in no parameter, so callers have to name it. The node is not searched for an existing T first,
// so use this once per path and type.
template <class T>
T* AddButtonPart(engine::GameObject& node, std::string_view path)
{
    engine::GameObject* found = node.Find(path);
    return found != nullptr ? &found->AddComponent<T>() : nullptr;
}

// Builds the counter on the button's child "notif". The search result goes to AddAwake unchecked,
// so what happens without a badge is decided there.
NotificationCounter* AddNotificationCounter(engine::GameObject& button)
{
    engine::GameObject* badge = button.Find("notif");
    return HudContent::AddAwake<NotificationCounter>(badge, [](NotificationCounter& counter, engine::GameObject& node) {
        // The group is read, not added: the badge's node has to bring its own CanvasGroup, or the
        // field is null.
        counter.group = node.GetComponent<engine::CanvasGroup>();
        counter._redBack = node.Find("redBack");
        counter._greenBack = node.Find("greenBack");
        counter.text = HudContent::ComponentAt<engine::Text>(&node, "text");
        counter.alarmText = HudContent::ComponentAt<engine::Text>(&node, "alarmText");
    });
}

// Its counter "count"; stars land on "dropTarget", else on the bar itself.
PartyProgressBar* AddPartyProgressBar(engine::GameObject* node)
{
    return HudContent::AddAwake<PartyProgressBar>(node, [](PartyProgressBar& bar, engine::GameObject& root) {
        bar.count = HudContent::ComponentAt<engine::Text>(&root, "count");
        engine::GameObject* target = root.Find("dropTarget");
        // Both arms of the conditional are the node itself and not a copy, so the address taken is
        // that of a live transform, and DropTarget gets a value with or without the child.
        bar.DropTarget = &(target != nullptr ? *target : root).GetTransform();
    });
}

// The main guest's face, its stars on a slider and a timer per stage, each a child named as its field.
MainGuestIcon* AddMainGuestIcon(engine::GameObject* node)
{
    return HudContent::AddAwake<MainGuestIcon>(node, [](MainGuestIcon& icon, engine::GameObject& root) {
        icon.guestIcon = HudContent::ComponentAt<engine::Image>(&root, "guestIcon");
        // Without this child the field keeps its default value, so the icon can exist without a
        // button.
        if (engine::GameObject* button = root.Find("button")) {
            icon.button = &button->AddComponent<BasicButton>();
        }
        icon.slider = HudContent::AddDisplaySlider(root.Find("slider"));
        icon.starsText = HudContent::ComponentAt<engine::Text>(&root, "starsText");
        // The first std::pair fixes the element type for the braced pairs after it, so the three
        // timer fields must share one type. Each pair holds the field's address; copying the pair
        // in the loop still writes to the icon's own field.
        for (auto [field, name] : {std::pair{&icon.TimerStage0, "TimerStage0"}, {&icon.TimerStage1, "TimerStage1"},
                 {&icon.TimerStage2, "TimerStage2"}}) {
            if (engine::GameObject* timer = root.Find(name)) {
                *field = &timer->AddComponent<IconTextView>();
            }
        }
        icon.TimerInfinity = root.Find("TimerInfinity");
        icon.regressIndicator = root.Find("regressIndicator");
    });
}

// The gap between neighbours in both bottom rows. Three visible buttons 100 wide make a row of 3 *
// 100 + 2 * 20 = 340.
constexpr float BUTTON_ROW_SPACING = 20;

// A row of the bottom buttons that others move their buttons into: it keeps
// each button's size, lines them up from its pivot's side and is as wide as
// the buttons it shows, so an empty row covers nothing.
engine::GameObject* AddButtonRow(engine::GameObject* node, engine::TextAnchor alignment)
{
    // A missing row is passed on as null, and the party panel then stores null for that column.
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(alignment);
    row.SetSpacing(BUTTON_ROW_SPACING);
    // With control and expansion off on both axes the group only places the buttons. Turning
    // either on would let the row resize them or spread them over spare width.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The fitter takes its width from what the layout group reports, so it needs the group on the
    // same node. Only the horizontal fit is set here.
    node->AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return node;
}

// The party buttons are the panel's children named as its fields, each with its mark "alarm".
void AddPartyHud(engine::GameObject* node, engine::GameObject* leftColumn, engine::GameObject* rightColumn)
{
    // The two columns are captured by value as pointers, and either may be null. They come from
    // outside the party panel's node, which is why they are handed in and not searched for under
    // root.
    HudContent::AddAwake<PartyHUD>(node, [leftColumn, rightColumn](PartyHUD& party, engine::GameObject& root) {
        party.leftBottomButtons = leftColumn;
        party.rightBottomButtons = rightColumn;
        party.PartyProgress = AddPartyProgressBar(root.Find("PartyProgress"));
        party.MainGuestIcon = AddMainGuestIcon(root.Find("MainGuestIcon"));
        // The list's type is written out because bare braces give the loop nothing to deduce from.
        // To add a party button, add its field and child name here; the field must be a
        // BasicButtonWithAlarm handle.
        for (auto [field, name] : std::initializer_list<std::pair<engine::Handle<BasicButtonWithAlarm>*, const char*>>{
                 {&party.battlePassBtn, "battlePassBtn"}, {&party.leadersBtn, "leadersBtn"},
                 {&party.beautySaloonBtn, "beautySaloonBtn"}, {&party.forestBtn, "forestBtn"},
                 {&party.submarineBtn, "submarineBtn"}}) {
            // A button absent from the layout is skipped and its field stays at its default; the
            // others are still bound.
            if (engine::GameObject* button = root.Find(name)) {
                auto& alarmed = button->AddComponent<BasicButtonWithAlarm>();
                alarmed.alarm = button->Find("alarm");
                *field = &alarmed;
            }
        }
    });
}

// Returns the panel so that BindButtons can hand it to the dynamite button. Paths run from the
// panel's root, and the two main branches are "info" and "timer".
DynamiteOfferPanel* AddDynamiteOfferPanel(engine::GameObject* node)
{
    return HudContent::AddAwake<DynamiteOfferPanel>(node, [](DynamiteOfferPanel& panel, engine::GameObject& root) {
        if (engine::GameObject* info = root.Find("info")) {
            panel.infoBody = &engine::RectTransform::Ensure(*info);
            panel.infoGroup = info->GetComponent<engine::CanvasGroup>();
        }
        // The "timer" node plays several parts: its group is read here, it becomes a button below,
        // and it is the parent of the countdown text and the slider.
        panel.timerGroup = HudContent::ComponentAt<engine::CanvasGroup>(&root, "timer");
        panel.textCount = HudContent::ComponentAt<engine::Text>(&root, "info/textCount");
        panel.textSale = HudContent::ComponentAt<engine::Text>(&root, "info/sale/textSale");
        panel.textTimer = HudContent::ComponentAt<engine::Text>(&root, "timer/textTimer");
        panel.sale = HudContent::ComponentAt<engine::Image>(&root, "info/sale");
        panel.dynamite = HudContent::ComponentAt<engine::Image>(&root, "info/dynamite");
        if (engine::GameObject* buy = root.Find("info/btnBuy")) {
            ButtonTextIcon& button = buy->AddComponent<ButtonTextIcon>();
            // These names are searched from the buy button, so "text" here means
            // "info/btnBuy/text" seen from the panel.
            button.text = HudContent::ComponentAt<engine::Text>(buy, "text");
            button.icon = HudContent::ComponentAt<engine::Image>(buy, "icon");
            panel.btnBuy = &button;
        }
        panel.timerAllButton = AddButtonPart<BasicButton>(root, "timer");
        panel.sliderTimer = HudContent::AddDisplaySlider(root.Find("timer/sliderTimer"));
    });
}

// The arrow's text is a child of the arrow and moves along with it, while the caption belongs to
// the button. The start and target positions are siblings of the arrow, so moving it does not
// shift them.
void AddQuestButton(engine::GameObject* node)
{
    HudContent::AddAwake<QuestButton>(node, [](QuestButton& quest, engine::GameObject& root) {
        quest.questsNoDone = HudContent::ComponentAt<engine::Image>(&root, "questsNoDone");
        quest.questsHasDone = HudContent::ComponentAt<engine::Image>(&root, "questsHasDone");
        quest.arrow = HudContent::RectAt(root, "arrow");
        quest.startPos = HudContent::RectAt(root, "startPos");
        quest.targetPos = HudContent::RectAt(root, "targetPos");
        quest.text = HudContent::ComponentAt<engine::Text>(&root, "arrow/text");
        quest.btn = AddButtonPart<BasicButton>(root, "btn");
        quest.caption = HudContent::ComponentAt<engine::Text>(&root, "btn/caption");
    });
}

} // namespace

// Run this once per HUD: AddButtonPart and AddButtonRow add their components without looking for
// earlier ones.
void HudContent::BindButtons()
{
    AddAwake<ButtonShop>(shopButton.Get(),
        [](ButtonShop& shop, engine::GameObject& node) { shop.notif = AddNotificationCounter(node); });
    AddAwake<SettingsButton>(btnSettings.Get(), [](SettingsButton& settings, engine::GameObject& node) {
        settings.gear = ComponentAt<engine::Image>(&node, "gear");
    });
    AddAwake<ButtonBuffs>(btnBuffs.Get(), [](ButtonBuffs& buffs, engine::GameObject& node) {
        buffs.shineAnimation = AddButtonPart<engine::SkeletonGraphic>(node, "shine");
    });
    AddAwake<InviteFriendsButton>(btnInviteFriends.Get(),
        [](InviteFriendsButton& invite, engine::GameObject& node) { invite.alarm = node.Find("alarm"); });
    AddAwake<TrainAlarmButton>(
        btnTrain.Get(), [](TrainAlarmButton& train, engine::GameObject& node) { train.alarm = node.Find("alarm"); });
    AddAwake<ChatAlarmController>(chatButton.Get(), [](ChatAlarmController& chat, engine::GameObject& node) {
        chat.alarm = node.Find("alarm");
        // The count lies under the alarm node, so hiding the alarm hides the number too.
        chat.countText = ComponentAt<engine::Text>(&node, "alarm/count");
    });
    AddAwake<FPAlarmController>(
        farmerPassButton.Get(), [](FPAlarmController& pass, engine::GameObject& node) { pass.alarm = node.Find("alarm"); });
    AddAwake<ButtonStoryMap>(btnMap.Get(), [](ButtonStoryMap& map, engine::GameObject& node) {
        map.alarmIcon = node.Find("alarmIcon");
        map.energyContainer = node.Find("energyContainer");
        // The energy text is a child of its container, so switching the container switches both.
        map.energyMap = ComponentAt<engine::Text>(&node, "energyContainer/energyMap");
    });
    // Built first because the callback below copies this pointer. It may be null, and the button
    // then stores null.
    DynamiteOfferPanel* offerPanel = AddDynamiteOfferPanel(Widget("dynamiteOfferPanel"));
    AddAwake<ButtonDynamite>(btnDynamite.Get(), [offerPanel](ButtonDynamite& dynamite, engine::GameObject& node) {
        dynamite.plusBack = HudContent::ComponentAt<engine::Image>(&node, "plusBack");
        dynamite.plusIcon = HudContent::ComponentAt<engine::Image>(&node, "plusBack/plusIcon");
        dynamite.plusCount = HudContent::ComponentAt<engine::Text>(&node, "plusBack/plusCount");
        dynamite.offerPanel = offerPanel;
    });
    AddAwake<ButtonRacing>(btnRacing.Get(),
        [](ButtonRacing& racing, engine::GameObject& node) { racing._notification = node.Find("notification"); });
    AddAwake<ButtonEnergyContracts>(btnEnergyContracts.Get(), [](ButtonEnergyContracts& contracts, engine::GameObject& node) {
        contracts.IconImportant = ComponentAt<engine::Image>(&node, "IconImportant");
    });
    AddQuestButton(questButton.Get());
    // Both rows are finished before AddPartyHud starts, though the language leaves open which of
    // the two is built first. That is harmless, as each call works on its own node.
    AddPartyHud(partyHUD.Get(), AddButtonRow(Widget("leftBottomButtons"), engine::TextAnchor::LowerLeft),
        AddButtonRow(Widget("rightBottomButtons"), engine::TextAnchor::LowerRight));
}
