// The party buttons of the HUD: which show by the party kind, the room's
// leaderboard and the tutorials passed, the alarms behind them, and the
// columns the buttons move into.

#include "game/UI/HUD/HudFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyForestData.h"
#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyHUD.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A free pack that can be taken now, or one that waits.
void SetFreePackReady(UserStoryOfferPartyHawaii& party, bool ready)
{
    PartyForestData data;
    // The end time decides readiness: 0 has long passed, so the pack can be taken, while
    // 2147483647, the largest 32-bit value, is still ahead, so the pack waits.
    data.Packs.emplace()[1].EndTime = ready ? 0 : std::numeric_limits<std::int32_t>::max();
    // The data is a local, so the pointer is good only for the length of this call.
    party.Forest->Update(&data);
}

// Wires a PartyHUD by hand between two plain columns, so the tests control each button, alarm,
// party and saved tutorial value. A change to a party or a setting is looked for only after
// Update.
class PartyHUDTest : public test::HudFixture {
protected:
    PartyHUDTest()
    {
        // Fresh settings for each test, so no tutorial progress carries over from another one.
        Game::User->Settings = std::make_shared<UserSettings>();
        if (Game::User->Offers == nullptr) {
            Game::User->Offers = std::make_shared<UserOffers>();
        }
        Left = &engine::GameObject::Create("leftBottomButtons", ContentNode);
        Right = &engine::GameObject::Create("rightBottomButtons", ContentNode);
        engine::GameObject& root = engine::GameObject::Create("partyHUD", ContentNode);
        // Kept inactive while the component is added and its fields are filled, so that the panel
        // starts with its columns, buttons and alarms in place.
        root.SetActive(false);
        Panel = &root.AddComponent<PartyHUD>();
        Panel->leftBottomButtons = Left;
        Panel->rightBottomButtons = Right;
        for (auto [field, name] : {std::pair{&Panel->battlePassBtn, "battlePassBtn"}, {&Panel->leadersBtn, "leadersBtn"},
                 {&Panel->beautySaloonBtn, "beautySaloonBtn"}, {&Panel->forestBtn, "forestBtn"},
                 {&Panel->submarineBtn, "submarineBtn"}}) {
            // The buttons begin as children of the panel; the frame at the end of the constructor
            // gives the panel the chance to move them into the columns.
            auto& button = engine::GameObject::Create(name, &root).AddComponent<BasicButtonWithAlarm>();
            button.alarm = &engine::GameObject::Create("alarm", &button.GetGameObject());
            *field = &button;
        }
        root.SetActive(true);
        Frame();
    }

    // The returned pointer shares the object with the user's offer list, so what a test changes on
    // it later is what the panel reads at the next update.
    template <class Party>
    std::shared_ptr<Party> Run()
    {
        auto party = std::make_shared<Party>(5);
        party->Type = "party";
        Game::User->Offers->All.push_back(party);
        return party;
    }
    static void Save(std::string_view key, int value) { Game::User->Settings->SetInt(key, value); }

    // The buttons shown, with "!" after those whose alarm is on.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        // The names come in this fixed order, whatever column a button stands in, and expected
        // lists must follow it. A hidden button is left out together with its alarm, so
        // "forestBtn!" means that both are on.
        for (const auto* button : {&Panel->battlePassBtn, &Panel->leadersBtn, &Panel->beautySaloonBtn,
                 &Panel->forestBtn, &Panel->submarineBtn}) {
            const BasicButtonWithAlarm& b = **button;
            if (b.GetGameObject().ActiveSelf()) {
                names.push_back(b.GetGameObject().Name() + (b.alarm->ActiveSelf() ? "!" : ""));
            }
        }
        return names;
    }
    std::vector<std::string> Update()
    {
        Panel->UpdateVisual();
        return Shown();
    }

    engine::GameObject* Left = nullptr;
    engine::GameObject* Right = nullptr;
    PartyHUD* Panel = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(PartyHUDTest, TheButtonsMoveIntoTheHudColumnsInOrder)
{
    ASSERT_EQ(Left->Children().size(), 1u);
    EXPECT_EQ(Left->Children()[0]->Name(), "leadersBtn");
    Names right;
    for (engine::GameObject* child : Right->Children()) {
        right.push_back(child->Name());
    }
    // The pass closes the right column although it comes first in the lists above.
    EXPECT_EQ(right, (Names{"beautySaloonBtn", "forestBtn", "submarineBtn", "battlePassBtn"}));
}

TEST_F(PartyHUDTest, AnotherPartyShowsThePassAndTheLeaderboardOnceItsPlayersCame)
{
    auto party = Run<UserStoryOfferParty>();
    // Sets the low 16 bits, 256 among them, and the next two values are those that open the forest
    // and the submarine for Hawaii. With all tutorials passed, only the kind of party can keep
    // those buttons hidden.
    Save(PartyTutorHawaii::KEY, 0xFFFF);
    Save(PartyForestStartTutor::KEY, 8);
    Save(PartySubmarineTutor::KEY, 1);
    EXPECT_EQ(Update(), Names{"battlePassBtn"});
    party->LeaderboardRoomRating = std::make_shared<ServerPartyLeaderboardRoomRating>();
    EXPECT_EQ(Update(), Names{"battlePassBtn"}) << "no players data yet";
    // The player map is created empty: its presence is enough to show the leaderboard button.
    party->LeaderboardRoomRating->RoomPlayersByUserId.emplace();
    // One reward turns on the pass alarm, which gives the "!" in the last expectation.
    party->BattlePass->Rewards.push_back(std::make_shared<RewardItem>());
    EXPECT_EQ(Update(), (Names{"battlePassBtn!", "leadersBtn"}));
}

TEST_F(PartyHUDTest, HawaiiButtonsFollowTheirTutorials)
{
    auto party = Run<UserStoryOfferPartyHawaii>();
    // The pack stays ready through all the cases, so the forest alarm differs by the tutorial
    // value alone: 1 shows the button without it, 8 with it.
    SetFreePackReady(*party, true);
    // Free fuel is due from the start.
    struct Case {
        const char* name;
        int hawaii, forest, submarine;
        Names shown;
    };
    // The salon looks at bits: 128 has none of 256, while 256 | 128 = 384 contains it, so the
    // extra bit does no harm. For the submarine a nonzero value is not enough: 1 shows the button
    // and 2 does not.
    const Case cases[] = {{"no tutorial yet", 0, 0, 0, {"battlePassBtn"}},
        {"the salon needs every bit of 256", 128, 0, 0, {"battlePassBtn"}},
        {"salon open", 256 | 128, 0, 0, {"battlePassBtn", "beautySaloonBtn"}},
        {"forest begun: no alarm before its end", 0, 1, 0, {"battlePassBtn", "forestBtn"}},
        {"forest done with a free pack", 0, 8, 0, {"battlePassBtn", "forestBtn!"}},
        {"another submarine tutorial", 0, 0, 2, {"battlePassBtn"}},
        {"submarine launched with free fuel due", 0, 0, 1, {"battlePassBtn", "submarineBtn!"}}};
    // All three keys are written each time, so no case depends on what the one before it saved.
    for (const Case& c : cases) {
        Save(PartyTutorHawaii::KEY, c.hawaii);
        Save(PartyForestStartTutor::KEY, c.forest);
        Save(PartySubmarineTutor::KEY, c.submarine);
        EXPECT_EQ(Update(), c.shown) << c.name;
    }

    SetFreePackReady(*party, false);
    // With the query marked as sent, the free fuel no longer raises the alarm, though the button
    // stays.
    party->Submarine->FreeFuelQuerySended = true;
    Save(PartyForestStartTutor::KEY, 8);
    Save(PartySubmarineTutor::KEY, 1);
    EXPECT_EQ(Update(), (Names{"battlePassBtn", "forestBtn", "submarineBtn"})) << "nothing to give";
}

TEST_F(PartyHUDTest, AHiddenPanelHidesEveryButtonButThePassAlarmStillFollowsThePass)
{
    auto party = Run<UserStoryOfferPartyHawaii>();
    party->BattlePass->Rewards.push_back(std::make_shared<RewardItem>());
    // The pack, the tutorial values and the untouched fuel are those that light both alarms on a
    // visible panel, so the hidden panel is the only reason for them to be off.
    SetFreePackReady(*party, true);
    Save(PartyForestStartTutor::KEY, 8);
    Save(PartySubmarineTutor::KEY, 1);
    // The buttons now live in the HUD's columns and not under the panel, so hiding the panel does
    // not hide them; UpdateVisual has to switch each one off.
    Panel->GetGameObject().SetActive(false);
    Panel->UpdateVisual();
    EXPECT_TRUE(Shown().empty());
    // Read directly, because Shown skips the alarms of hidden buttons.
    EXPECT_TRUE(Panel->battlePassBtn->alarm->ActiveSelf());
    EXPECT_FALSE(Panel->forestBtn->alarm->ActiveSelf());
    EXPECT_FALSE(Panel->submarineBtn->alarm->ActiveSelf());
}

// The HUD's own content: once the party panel shows, its buttons stand in the
// bottom rows of the feature buttons (fading with them), side by side.
class PartyHudContentTest : public test::HudFixture {};

TEST_F(PartyHudContentTest, ThePanelsButtonsJoinTheHudsBottomRows)
{
    Hud->HudInit();
    ASSERT_TRUE(Hud->Content && Hud->Content->partyHUD);
    // Activation and one frame let the panel move its buttons; the forced canvas update then lays
    // the rows out, without which the corners read below could be stale.
    Hud->Content->partyHUD->SetActive(true);
    Frame();
    engine::Canvas::ForceUpdateCanvases();
    auto* panel = Hud->Content->partyHUD->GetComponent<PartyHUD>();
    ASSERT_NE(panel, nullptr);
    const engine::GameObject* buttons = Hud->Content->GetGameObject().Find("buttons");
    // A missing button, or a row that is not a direct child of the buttons node, gives a readable
    // name, so the comparison fails with a message and not with a crash.
    auto rowOf = [buttons](const engine::Handle<BasicButtonWithAlarm>& button) {
        const engine::GameObject* row = button ? button->GetGameObject().Parent() : nullptr;
        return row != nullptr && row->Parent() == buttons ? row->Name() : std::string("outside the buttons");
    };
    EXPECT_EQ(rowOf(panel->leadersBtn), "leftBottomButtons");
    // Far left of anything on the screen, so the first button passes.
    float lastRight = -1e9f;
    for (const auto* button : {&panel->beautySaloonBtn, &panel->forestBtn, &panel->submarineBtn, &panel->battlePassBtn}) {
        ASSERT_EQ(rowOf(*button), "rightBottomButtons") << (*button)->GetGameObject().Name();
        const auto corners = engine::RectTransform::Ensure((*button)->GetGameObject()).WorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. Buttons may touch but not
        // overlap: if one ends at x = 180, the next must begin at 180 or further right.
        EXPECT_GE(corners[0].x, lastRight) << (*button)->GetGameObject().Name() << " stands right of the one before";
        lastRight = corners[2].x;
    }
}

} // namespace
