// The notification settings: rows by section, locked rows below their level
// with their level's hint,
// the hours slider's push, clamps, handles and filled range, and one "setnotif" of the changed rows
// and whole hours after five quiet seconds or on any close.

#include "game/GameStartFixture.h"

#include "Network/Queries/Operations/Api/Account/SettingsSendNotifyOperation.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/GameLevels/GameLevels.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Screens/Settings/SettingsNotifyElement.h"
#include "UI/Screens/Settings/SettingsNotifyWindow.h"
#include "UI/Screens/Settings/SettingsRangeSlider.h"
#include "User/Notifications/UserNotification.h"
#include "User/Notifications/UserNotificationGroup.h"
#include "User/Notifications/UserNotifications.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Gives the player four notification kinds in sections and a quiet time of 8 to 22, opens the
// settings window on them and listens to the operation manager for what the window sends. Tests
// move toggles and slider handles, let frames pass or close the window, then compare the recorded
// requests and the player's own notification data. The fixture fills that data before Open(),
// since the rows are made from it. Time is counted in frames, so the waits depend on how many the
// tests run.
class SettingsNotifyWindowTest : public GameStartFixture {
protected:
    SettingsNotifyWindowTest()
    {
        BuildMainScene();
        UseSettings(Settings());
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        _sent = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (auto* notify = dynamic_cast<SettingsSendNotifyOperation*>(operation.get())) {
                Sent.emplace_back(notify->RequestObject()->Notif.value_or("<none>"),
                    notify->RequestObject()->NotifTime.value_or("<none>"));
            }
        });
        auto level = std::make_shared<GameLevel>();
        // Level 5 lies between the required levels used below: 0 is open to the player, 9 is
        // locked.
        level->Id = 5;
        Game::User->Level = level;
        auto notifications = std::make_shared<UserNotifications>();
        notifications->MinTime = 8;
        notifications->MaxTime = 22;
        for (int id : {1, 2, 3}) {
            auto group = std::make_shared<UserNotificationGroup>();
            // The ids 10, 20 and 30 never equal the section numbers 1 and 3 that the kinds carry,
            // so no row can owe its section to a match on the group's id.
            group->id = 10 * id;
            notifications->Groups.push_back(group);
        }
        // Group 2 is empty; kind 15 needs level 9.
        const int kinds[][4] = {{12, 1, 2, 0}, {11, 1, 1, 0}, {15, 3, 1, 9}, {16, 3, 2, 0}};
        // Each entry is id, section, order and required level. Kind 12 is listed before 11 but has
        // the later order, so a window that kept the list's order would fail the row test.
        for (const auto& [id, group, order, level] : kinds) {
            auto kind = std::make_shared<UserNotification>();
            kind->id = id;
            kind->group = group;
            kind->order = order;
            kind->reqLevel = level;
            kind->enabled = true;
            notifications->Notifications.push_back(kind);
        }
        Game::User->Notifications = notifications;
    }
    // The callback captures this and writes to Sent, so it is detached before the fixture's
    // members go.
    ~SettingsNotifyWindowTest() override { _sent.Dispose(); }

    SettingsNotifyWindow* Open()
    {
        SettingsNotifyWindow* window = SettingsNotifyWindow::Of();
        Frames(2);
        return window;
    }
    // The index counts rows as displayed, headers left out: 0 is kind 11, 1 is kind 12, 2 is kind
    // 15 and 3 is kind 16. An index past the end throws.
    static SettingsNotifyElement& Row(const SettingsNotifyWindow& window, std::size_t index)
    {
        return *window.SettingsNotifyElements().at(index).Get();
    }
    // Five seconds of frames.
    void Quiet() { Frames(260); }

    // One pair for each request: the changed rows as "id:1" or "id:0" joined by "|", then the
    // hours as "from:to".
    std::vector<std::pair<std::string, std::string>> Sent;

private:
    engine::Disposable _sent;
};

TEST_F(SettingsNotifyWindowTest, RowsComeBySectionInOrderAndLockedBelowTheirLevel)
{
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SettingsNotifyElements().size(), 4U);
    std::vector<int> ids;
    for (const auto& row : window->SettingsNotifyElements()) {
        ids.push_back(row->Notification()->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 15, 16}));
    const engine::GameObject* content = window->GetGameObject().Find("Content/Panel/scrollRect/content");
    int headers = 0;
    for (const engine::GameObject* child : content->Children()) {
        headers += child->Name() == "groupHeader" ? 1 : 0;
    }
    EXPECT_EQ(headers, 2) << "the empty second group has no header";
    // Kind 15 needs level 9 and the player has 5. Its toggle shows off although the stored switch
    // is on, so drawing the lock must not write back to the data.
    const SettingsNotifyElement& locked = Row(*window, 2);
    EXPECT_FALSE(locked.Toggle()->IsOn());
    EXPECT_FALSE(locked.Toggle()->Interactable());
    EXPECT_EQ(locked.text->GetColor(), locked.textDisabled);
    EXPECT_TRUE(locked.Notification()->enabled) << "the stored switch stays";
    EXPECT_NE(locked.GetGameObject().GetComponent<HintDisplayMouseDownWithDelayClose>(), nullptr);
    EXPECT_EQ(Row(*window, 0).GetGameObject().GetComponent<HintDisplayMouseDownWithDelayClose>(), nullptr)
        << "only a locked row explains itself";
    EXPECT_TRUE(Row(*window, 0).Toggle()->IsOn());
    EXPECT_EQ(Row(*window, 1).image->GetColor(), Row(*window, 1).bright) << "every second row of a section";
    EXPECT_EQ(window->NotifyTimeValue(), "8:00 - 22:00");
}

// Twelve rows are more than the list's box holds: they scroll in it, cut at its edges.
TEST_F(SettingsNotifyWindowTest, ALongListScrollsInsideItsBox)
{
    // Eight more kinds join the first section. Their orders 30 to 37 put them after 11 and 12, and
    // with the four of the fixture they make twelve rows.
    for (int id = 30; id < 38; ++id) {
        auto kind = std::make_shared<UserNotification>();
        kind->id = id;
        kind->group = 1;
        kind->order = id;
        Game::User->Notifications->Notifications.push_back(kind);
    }
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::ScrollRect* scroll = window->ScrollView();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(scroll->GetGameObject().GetComponent<engine::RectMask2D>(), nullptr);
    EXPECT_TRUE(scroll->Inertia());
    EXPECT_EQ(scroll->Velocity(), engine::Vector2(0, 0)) << "the list opens still";
    engine::RectTransform& content = *scroll->Content();
    const float top = content.AnchoredPosition().y;
    // Zero is the bottom end of the list. The content moves up to show its last rows, so its y
    // grows from the value noted before.
    scroll->SetVerticalNormalizedPosition(0);
    Frames(2);
    EXPECT_GT(content.AnchoredPosition().y, top + 400) << "scrolled down to the last rows";
}

TEST_F(SettingsNotifyWindowTest, ChangesAreSentOnceAfterFiveQuietSeconds)
{
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Setting up the toggles and the slider must not count as a change, so a full wait passes
    // first.
    Quiet();
    EXPECT_TRUE(Sent.empty()) << "opening changes nothing";

    Row(*window, 3).Toggle()->SetIsOn(false);
    Frames(100);
    Row(*window, 0).Toggle()->SetIsOn(false);
    Row(*window, 0).Toggle()->SetIsOn(true);
    // By now 300 frames have passed since the first change but only 200 since the last, and
    // nothing may have gone out. The 60 that follow make 260 after the last change, enough for the
    // single request.
    Frames(200);
    EXPECT_TRUE(Sent.empty()) << "each change restarts the wait";
    Frames(60);
    ASSERT_EQ(Sent.size(), 1U);
    EXPECT_EQ(Sent[0].first, "11:1|16:0") << "a row switched back is still sent, in display order";
    EXPECT_EQ(Sent[0].second, "8:22");
    EXPECT_FALSE(Row(*window, 3).Notification()->enabled);
    // Sending clears the list of changed rows, otherwise the same rows would go out again after
    // another wait.
    Quiet();
    EXPECT_EQ(Sent.size(), 1U) << "nothing new, nothing sent";
}

TEST_F(SettingsNotifyWindowTest, HoursAreWholeAndABackKeyCloseStillSaves)
{
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SettingsRangeSlider* hours = window->RangeSlider();
    ASSERT_NE(hours, nullptr);
    // The slider takes fractions and the window rounds them: 9.5 becomes 10, and by the same rule
    // 8.5 would become 8.
    hours->leftSlider->SetValue(9.5f);
    EXPECT_EQ(window->NotifyTimeValue(), "10:00 - 22:00") << "halves to even";
    window->Back();
    ASSERT_EQ(Sent.size(), 1U);
    // No frame ran after Back(), so closing sends at once instead of waiting. No row changed,
    // which makes the first part empty, while the hours carry the rounded 10.
    EXPECT_EQ(Sent[0], (std::pair<std::string, std::string>{"", "10:22"}));
    EXPECT_EQ(Game::User->Notifications->MinTime, 10);
    EXPECT_EQ(Game::User->Notifications->MaxTime, 22);
}

TEST_F(SettingsNotifyWindowTest, TheRangeSliderPushesTheOtherHandleAndStaysInItsRange)
{
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SettingsRangeSlider& hours = *window->RangeSlider();
    struct Case {
        const char* Name;
        bool Left;
        float Value;
        float Min;
        float Max;
    };
    // The cases share one slider and each starts where the one before it ended, so their order
    // matters. From 8 to 22, left at 22 pushes right to 23; left at 24 is held at 23 with right at
    // 24; right at 3 pushes left to 2; right at 0 is held at 1 with left at 0; right at 18 leaves
    // left at 0.
    const Case cases[] = {
        {"the left handle pushes the right one", true, 22, 22, 23},
        {"the left handle stops one hour below the top", true, 24, 23, 24},
        {"the right handle pushes the left one", false, 3, 2, 3},
        {"the right handle stops one hour above the bottom", false, 0, 0, 1},
        {"apart, a handle moves alone", false, 18, 0, 18},
    };
    for (const Case& c : cases) {
        (c.Left ? hours.leftSlider : hours.rightSlider)->SetValue(c.Value);
        EXPECT_FLOAT_EQ(hours.Min(), c.Min) << c.Name;
        EXPECT_FLOAT_EQ(hours.Max(), c.Max) << c.Name;
        // The handles must agree with the range after a push or a clamp, not just the handle that
        // was moved.
        EXPECT_FLOAT_EQ(hours.leftSlider->Value(), c.Min) << c.Name;
        EXPECT_FLOAT_EQ(hours.rightSlider->Value(), c.Max) << c.Name;
    }
}

TEST_F(SettingsNotifyWindowTest, TheHoursSliderDrawsBothHandlesAndFillsTheHoursBetween)
{
    SettingsNotifyWindow* window = Open();
    ASSERT_NE(window, nullptr);
    SettingsRangeSlider& hours = *window->RangeSlider();
    for (engine::Slider* slider : {hours.leftSlider.Get(), hours.rightSlider.Get()}) {
        ASSERT_NE(slider->HandleRect(), nullptr);
        ASSERT_NE(slider->FillRect(), nullptr);
        EXPECT_NE(slider->HandleRect()->GetGameObject().GetComponent<engine::Image>(), nullptr);
    }
    hours.rightSlider->SetValue(18);
    hours.leftSlider->SetValue(6);
    // Anchors are fractions of a 24-hour track: 6 gives 0.25 and 18 gives 0.75. The left fill ends
    // at 0.25 in the track's colour and the right one at 0.75, so the part that looks filled is
    // the span between them.
    EXPECT_FLOAT_EQ(hours.leftSlider->HandleRect()->AnchorMin().x, 6 / 24.0f);
    EXPECT_FLOAT_EQ(hours.rightSlider->HandleRect()->AnchorMax().x, 18 / 24.0f);
    EXPECT_FLOAT_EQ(hours.leftSlider->FillRect()->AnchorMax().x, 6 / 24.0f) << "the track's colour up to the lowest hour";
    EXPECT_FLOAT_EQ(hours.rightSlider->FillRect()->AnchorMax().x, 18 / 24.0f) << "filled up to the highest";
}

} // namespace
