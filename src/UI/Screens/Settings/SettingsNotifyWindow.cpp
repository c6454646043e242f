/*
 * Builds the list of notification switches and the hour range, and saves what the player changes.
 * OnAwake creates the sliders and the scroll view, Init fills the texts and rows, and OnStart
 * gives the slider the stored hours before listening to it. A switch marks its row with wasChanged
 * and a slider move sets timeWasChanged; both restart one timer. When it runs out, or the window
 * closes, Save collects the marks, writes the values back to the user's notifications and queues
 * one request.
 */
#include "UI/Screens/Settings/SettingsNotifyWindow.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Account/SettingsSendNotifyOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/Settings/SettingsNotifyElement.h"
#include "UI/Screens/Settings/SettingsRangeSlider.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotificationGroup.h"
#include "User/Notifications/UserNotifications.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <memory>
#include <string_view>

namespace {

// Each slider moves its own handle and one bar of the range: the right bar
// fills up to the highest hour and the left one, in the track's colour, covers
// it up to the lowest, so the hours in between show filled.
void AttachSliderParts(engine::Slider& slider, engine::GameObject& rangeNode, std::string_view fill)
{
    if (engine::GameObject* handle = slider.GetGameObject().Find("handle")) {
        slider.SetHandleRect(&engine::RectTransform::Ensure(*handle));
    }
    if (engine::GameObject* bar = rangeNode.Find(fill)) {
        slider.SetFillRect(&engine::RectTransform::Ensure(*bar));
    }
}

constexpr const char* NOTIFY_PANEL = "Content/Panel/";
// The day's hours; the handles keep at least one hour apart.
constexpr std::pair<float, float> NOTIFY_HOURS{0, 24};
constexpr float NOTIFY_ROW_HEIGHT = 90;
constexpr float NOTIFY_HEADER_HEIGHT = 70;
constexpr engine::Color NOTIFY_TICK_COLOR{0.3f, 0.55f, 0.25f, 1};

// Names are paths below the panel, so "scrollRect/content" is looked up as
// "Content/Panel/scrollRect/content".
engine::GameObject* NotifyNode(const engine::GameObject& root, const std::string& name)
{
    return root.Find(NOTIFY_PANEL + name);
}

void SetNotifyLabel(const engine::GameObject& root, const std::string& name, const std::string& text)
{
    engine::GameObject* node = NotifyNode(root, name);
    if (auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

// Whole hours, in invariant digits.
std::string HourText(float hour) { return std::to_string(static_cast<int>(std::nearbyint(hour))); }

// A child over the whole of its parent, less `inset`.
engine::GameObject& AddNotifyStretched(engine::GameObject& parent, const char* name, engine::Vector2 inset)
{
    engine::GameObject& node = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    // With the anchors on opposite corners the size delta is added to the parent's size: {-160, 0}
    // on a row 1000 wide gives a child 840 wide and as high as the row.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta(inset);
    rect.SetAnchoredPosition({0, 0});
    return node;
}

engine::Text& AddNotifyText(engine::GameObject& parent, const std::string& text)
{
    engine::GameObject& label = AddNotifyStretched(parent, "text", {-160, 0});
    auto& component = label.AddComponent<engine::Text>();
    component.SetText(text);
    component.SetFontSize(40);
    component.SetAlignment(engine::TextAnchor::MiddleLeft);
    return component;
}

// The row's switch: a box the tick stands on, the tick showing while it is on.
engine::Toggle& AddNotifyToggle(engine::GameObject& row)
{
    engine::GameObject& toggleNode = engine::GameObject::Create("toggle", &row);
    engine::RectTransform& toggleRect = engine::RectTransform::Ensure(toggleNode);
    // Both anchors sit on the middle of the row's right edge, so the switch keeps its 70 by 70
    // size and its distance from that edge whatever the row's width.
    toggleRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    toggleRect.SetAnchoredPosition({-80, 0});
    toggleRect.SetSizeDelta({70, 70});
    // Invisible, it takes the taps for the box and the tick.
    toggleNode.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    AddNotifyStretched(toggleNode, "toggleBack", {0, 0}).AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& mark = AddNotifyStretched(toggleNode, "tick", {0, 0}).AddComponent<engine::Text>();
    mark.SetText("\u2713");
    mark.SetFontSize(50);
    mark.SetAlignment(engine::TextAnchor::MiddleCenter);
    mark.SetColor(NOTIFY_TICK_COLOR);
    mark.SetRaycastTarget(false);
    auto& toggle = toggleNode.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&mark);
    return toggle;
}

} // namespace

SettingsNotifyWindow* SettingsNotifyWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<SettingsNotifyWindow>(false, [](SettingsNotifyWindow& window) { window.Init(); })
        : nullptr;
}

// The user owns the object; the pointer is fetched anew for each use and is null without a user,
// which the callers check.
UserNotifications* SettingsNotifyWindow::Notifications()
{
    return Game::User != nullptr ? Game::User->Notifications.get() : nullptr;
}

void SettingsNotifyWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    if (engine::GameObject* close = NotifyNode(root, "closeBtn")) {
        if (auto* button = close->GetComponent<engine::Button>()) {
            button->SwapOnClick();
            button->OnClick().Subscribe([this](engine::Unit) { CloseWindow(); });
        }
    }
    InitScrollView();
    engine::GameObject* sliderNode = NotifyNode(root, "rangeSlider");
    engine::GameObject* left = sliderNode != nullptr ? sliderNode->Find("leftSlider") : nullptr;
    engine::GameObject* right = sliderNode != nullptr ? sliderNode->Find("rightSlider") : nullptr;
    // Without both sliders rangeSlider stays empty; OnStart and Save test it, so the switches
    // still work and save.
    if (left == nullptr || right == nullptr) {
        return;
    }
    auto& leftSlider = left->AddComponent<engine::Slider>();
    auto& rightSlider = right->AddComponent<engine::Slider>();
    AttachSliderParts(leftSlider, *sliderNode, "fillArea/leftFill");
    AttachSliderParts(rightSlider, *sliderNode, "fillArea/rightFill");
    // Setup reads a slider's value as a share of the range, so 1 puts the right handle on 0 + 24 *
    // 1 = 24, the upper end.
    rightSlider.SetValueWithoutNotify(1);
    rangeSlider = &sliderNode->AddComponent<SettingsRangeSlider>();
    // Range, gap and whole numbers go in before Setup, which reads all three: it scales the
    // sliders by the range and rounds the gap.
    rangeSlider->rangeMinMax = NOTIFY_HOURS;
    rangeSlider->deltaMinMax = 1;
    // The server keeps whole hours: the slider shows and sends nothing else.
    rangeSlider->wholeNumbers = true;
    rangeSlider->Setup(leftSlider, rightSlider);
}

// The rows scroll inside their box, which cuts off what lies beyond it.
void SettingsNotifyWindow::InitScrollView()
{
    engine::GameObject* view = NotifyNode(GetGameObject(), "scrollRect");
    engine::GameObject* content = view != nullptr ? view->Find("content") : nullptr;
    if (view == nullptr || content == nullptr) {
        return;
    }
    view->AddComponent<engine::RectMask2D>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Ensure(*content));
    scroll.SetHorizontal(false);
    Util::SetPlatformSetting(scroll, true);
    scrollRect = &scroll;
}

void SettingsNotifyWindow::Init()
{
    const UserNotifications* notifications = Notifications();
    // The hours are kept as text because the label and the request both take them so; they have to
    // be set before ShowTime.
    minTime = std::to_string(notifications != nullptr ? notifications->MinTime : 0);
    maxTime = std::to_string(notifications != nullptr ? notifications->MaxTime : 0);
    const engine::GameObject& root = GetGameObject();
    SetNotifyLabel(root, "headerText", Utils::Localize("notifications_window_title"));
    SetNotifyLabel(root, "infoText", Utils::Localize("tutor_notif_2"));
    SetNotifyLabel(root, "notifyTimeHeader", Utils::Localize("notifications_time_desc"));
    ShowTime();
    CreateContent();
}

void SettingsNotifyWindow::ShowTime()
{
    _notifyTimeValue = minTime + ":00 - " + maxTime + ":00";
    SetNotifyLabel(GetGameObject(), "notifyTimevalue", _notifyTimeValue);
}

// Builds the list from nothing each time, so it can be called again. The wasChanged marks sit on
// the rows, and a rebuild drops those not yet saved.
void SettingsNotifyWindow::CreateContent()
{
    engine::GameObject* content = NotifyNode(GetGameObject(), "scrollRect/content");
    if (content == nullptr) {
        return;
    }
    for (engine::GameObject* child : content->Children()) {
        engine::Object::Destroy(child);
    }
    // The old rows' subscriptions go before new ones are added, so that no removed switch can
    // restart the timer.
    _rowChanges.Clear();
    settingsNotifyElements.clear();
    const UserNotifications* notifications = Notifications();
    if (notifications == nullptr) {
        return;
    }
    float top = 0;
    for (std::size_t i = 0; i < notifications->Groups.size(); ++i) {
        // The groups are asked for by number from 1 while the vector counts from 0, so Groups[0]
        // goes with number 1. A group without rows gets no header either.
        const auto rows = notifications->GetNotificationsOfGroup(static_cast<int>(i) + 1);
        if (rows.empty()) {
            continue;
        }
        // top is passed by reference and grows with every row added: a header at 0 and two rows at
        // 70 and 160 leave it at 250.
        engine::GameObject* header = AddRow(*content, "groupHeader", top, NOTIFY_HEADER_HEIGHT);
        // A group's title stands on the cream panel itself, so it takes the window's ink.
        AddNotifyText(*header, Utils::Localize("ns_section_group_" + std::to_string(notifications->Groups[i]->id)))
            .SetColor({0.25f, 0.16f, 0.08f, 1});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            engine::GameObject* row = AddRow(*content, "notify_" + std::to_string(rows[r]->id), top, NOTIFY_ROW_HEIGHT);
            auto& element = row->AddComponent<SettingsNotifyElement>();
            element.image = &row->AddComponent<engine::Image>();
            element.image->SetColor(element.dark);
            element.text = &AddNotifyText(*row, "");
            element.toggle = &AddNotifyToggle(*row);
            // Text and toggle have to be set by now, since Init writes into both.
            element.Init(rows[r]);
            // The subscription holds a handle, not the element, so a row destroyed meanwhile is
            // skipped.
            engine::Handle<SettingsNotifyElement> handle(&element);
            _rowChanges.Add(element.toggle->OnValueChanged().Subscribe([this, handle](bool) {
                if (SettingsNotifyElement* changed = handle.Get()) {
                    changed->wasChanged = true;
                }
                ResetSaveTimer();
            }));
            // Rows start dark and every second one is lightened: r = 0 dark, 1 bright, 2 dark. The
            // count starts again in each group.
            if (r % 2 == 1) {
                element.SetDark(false);
            }
            settingsNotifyElements.push_back(handle);
        }
    }
    // The list scrolls over its rows' height, from the first row at its top.
    engine::RectTransform& list = engine::RectTransform::Ensure(*content);
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    // top now holds the sum of all heights: one group of three rows takes 70 + 3 * 90 = 340.
    list.SetSizeDelta({0, top});
    list.SetAnchoredPosition({0, 0});
}

engine::GameObject* SettingsNotifyWindow::AddRow(engine::GameObject& content, const std::string& name, float& top, float height)
{
    engine::GameObject& row = engine::GameObject::Create(name, &content);
    engine::RectTransform& rect = engine::RectTransform::Ensure(row);
    // Anchored to the content's top edge across its full width, with the pivot at the top, so the
    // offset is minus the height used so far.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
    top += height;
    return &row;
}

void SettingsNotifyWindow::OnStart()
{
    AbstractWindow::OnStart();
    if (SettingsRangeSlider* slider = rangeSlider.Get()) {
        const UserNotifications* notifications = Notifications();
        slider->SetMinValue(static_cast<float>(notifications != nullptr ? notifications->MinTime : 0));
        slider->SetMaxValue(static_cast<float>(notifications != nullptr ? notifications->MaxTime : 0));
        // The stored hours are no change of the player's.
        _sliderChange = slider->OnValueChanged().Subscribe(
            [this](std::pair<float, float> minMax) { RangeSlider_onValueChanged(minMax); });
    }
    ResetSaveTimer();
    PreventScrollingOnStart();
}

void SettingsNotifyWindow::PreventScrollingOnStart()
{
    Utils::NextFrame().Done(_alive.Wrap([this] {
        if (scrollRect) {
            scrollRect->SetVelocity({0, 0});
        }
    }));
}

void SettingsNotifyWindow::RangeSlider_onValueChanged(std::pair<float, float> minMax)
{
    minTime = HourText(minMax.first);
    maxTime = HourText(minMax.second);
    ShowTime();
    timeWasChanged = true;
    ResetSaveTimer();
}

void SettingsNotifyWindow::ResetSaveTimer()
{
    // Dropping the running timer first pushes the save back: with 5 seconds, changes at 0 and 3
    // are saved together at 8. The callback holds a plain this, so the timer has to be disposed
    // before the window goes.
    timer.Dispose();
    timer = engine::FrameStreams::Interval(saveInterval, [this] { Save(); });
}

void SettingsNotifyWindow::Save()
{
    std::string entries;
    bool rowsChanged = false;
    for (const auto& handle : settingsNotifyElements) {
        SettingsNotifyElement* row = handle.Get();
        // Only rows the player touched are read. A locked row shows off whatever is stored, so
        // reading it too would overwrite its enabled value with false.
        if (row == nullptr || !row->wasChanged || row->notification == nullptr || row->Toggle() == nullptr) {
            continue;
        }
        const bool on = row->Toggle()->IsOn();
        row->notification->enabled = on;
        // Entries are id:state joined with a bar: kind 3 switched on and kind 7 switched off give
        // "3:1|7:0". rowsChanged is still false at the first entry, which therefore gets no bar.
        entries += (rowsChanged ? "|" : "") + std::to_string(row->notification->id) + (on ? ":1" : ":0");
        // Cleared at once, so the next timer or the save on closing does not send the row again.
        row->wasChanged = false;
        rowsChanged = true;
    }
    if (!rowsChanged && !timeWasChanged) {
        return;
    }
    // The hours are written back even when only a row changed; the slider holds whole numbers, so
    // the cast cuts nothing off.
    if (UserNotifications* notifications = Notifications(); notifications != nullptr && rangeSlider) {
        notifications->MinTime = static_cast<int>(rangeSlider->Min());
        notifications->MaxTime = static_cast<int>(rangeSlider->Max());
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<SettingsSendNotifyOperation>(entries, minTime, maxTime));
    }
    timeWasChanged = false;
}

// The marks are cleared by this Save, so the one in BeforeClose finds nothing left to send.
void SettingsNotifyWindow::CloseWindow()
{
    Save();
    Close();
}

void SettingsNotifyWindow::BeforeClose()
{
    // The back key and closing every window keep the changes too.
    Save();
    timer.Dispose();
    AbstractWindow::BeforeClose();
}

void SettingsNotifyWindow::OnDestroy()
{
    // The timer, slider and row callbacks hold a plain this and have to be cut off before the
    // window goes; BeforeClose may not have run.
    timer.Dispose();
    _sliderChange.Dispose();
    _rowChanges.Dispose();
    AbstractWindow::OnDestroy();
}
