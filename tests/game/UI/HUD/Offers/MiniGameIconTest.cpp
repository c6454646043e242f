/*
 * Checks how a mini-game's HUD icon looks while the player's level is too low, when a level-up
 * opens the game, and when the game has no schedules at all. A stub offer with fixed answers makes
 * its icon through the registered template, and the test then attaches the listeners itself. What
 * differs between the tests is the schedule list in the offer's shared GlobalForest state, which
 * has to be filled before the icon is made. From there the icon is driven by the level-up event,
 * OnTimer and SetAlarm.
 */
#include "game/UI/HUD/Offers/OffersFixture.h"
#include "game/User/Racing/FakeMiniGameSchedule.h"

#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/MiniGameIcon.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/UserData.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

// Opens at a level; the player's level number is its id.
class LevelSchedule : public FakeMiniGameSchedule {
public:
    explicit LevelSchedule(int level) { InitLevel = level; }
};

// Answers with constants, so the icon's look depends only on the schedules in State and on the
// player's level.
class ForestOffer : public UserOfferMiniGame {
public:
    // Delegates so that the base class and State share one GlobalForest; schedules added through
    // State are then the ones the base sees.
    ForestOffer() : ForestOffer(std::make_shared<GlobalForest>()) {}
    // The base is initialised before the member, so it takes its copy of the pointer before the
    // move empties the parameter.
    explicit ForestOffer(std::shared_ptr<GlobalForest> state) : UserOfferMiniGame(state), State(std::move(state)) {}
    std::shared_ptr<GlobalForest> State;
    std::string TimeLeftString() const override { return "2h 10m"; }
    // Agrees with the text above: 7800 s is 130 minutes, or 2h 10m.
    std::int64_t TimeLeft() const override { return 7800; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Left}; }
    int SortIndex() const override { return 3; }
    bool IsAvailable() const override { return true; }
    bool NeedShowIcon() const override { return true; }
    engine::Vector3 IconScale() const override { return {1, 1, 1}; }
    void OnAdd() override {}
    void OnRemove() override {}
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>&) override {}
    bool HideFromPanel() const override { return false; }
    bool IsGroup() const override { return false; }
    std::string ToString() const override { return "ForestOffer"; }
};

class MiniGameIconTest : public OffersFixture {
protected:
    MiniGameIconTest()
    {
        engine::Resources::Register(std::string(UserOfferMiniGame::ICON_TEMPLATE), [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& icon = root.AddComponent<MiniGameIcon>();
            icon.button = &root.AddComponent<BasicButton>();
            icon.image = &engine::GameObject::Create("image", &root).AddComponent<engine::Image>();
            icon.timeText = &engine::GameObject::Create("time", &root).AddComponent<engine::Text>();
            icon.lowLevelText = &engine::GameObject::Create("lowLevel", &root).AddComponent<engine::Text>();
            icon.alarmPanel = &engine::GameObject::Create("alarm", &root);
        });
    }

    // Works only if the icon's promise resolves at once: the callback writes to a local variable,
    // which is read right after Done. The listeners are added by hand because the icon is put into
    // no panel here.
    static MiniGameIcon& IconOf(const std::shared_ptr<ForestOffer>& offer)
    {
        OfferIcon* icon = nullptr;
        offer->GetIcon().Then([&icon](OfferIcon* made) { icon = made; }).Done();
        EXPECT_NE(icon, nullptr);
        icon->AddListeners();
        return *dynamic_cast<MiniGameIcon*>(icon);
    }

    static bool Greyed(const MiniGameIcon& icon) { return icon.image->Material() == engine::UiMaterial::Grey; }
};

TEST_F(MiniGameIconTest, BelowTheStartLevelTheIconIsGreyWithTheLevelTextUntilTheLevelUpThatReachesIt)
{
    auto offer = std::make_shared<ForestOffer>();
    offer->State->Schedules.All = {std::make_shared<LevelSchedule>(2)};
    MiniGameIcon& icon = IconOf(offer);
    EXPECT_TRUE(icon.IsLowLevel());
    EXPECT_TRUE(Greyed(icon));
    EXPECT_TRUE(icon.lowLevelText->GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.lowLevelText->GetText(), Game::Localize("need_level_desc", {"2"}));
    EXPECT_FALSE(icon.timeText->GetGameObject().ActiveSelf());
    // Emptied first, so that a tick which wrote the time would show up as a non-empty text.
    icon.timeText->SetText("");
    icon.OnTimer();
    EXPECT_EQ(icon.timeText->GetText(), "") << "no time while locked";

    const auto first = Game::User->Level;
    // The level is changed before the event is raised, so a listener that reads the player's level
    // already finds 2. No tick follows, so the event itself must also fill in the time.
    Game::User->Level = Game::Static->GameLevels->Get(2);
    Game::User->LevelUpEvent.Invoke(first, Game::User->Level);
    EXPECT_FALSE(icon.IsLowLevel());
    EXPECT_FALSE(Greyed(icon));
    EXPECT_FALSE(icon.lowLevelText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(icon.timeText->GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.timeText->GetText(), "2h 10m");
}

TEST_F(MiniGameIconTest, AGameWithoutSchedulesIsOpenAndItsBadgeFollowsTheGamesAlarm)
{
    auto offer = std::make_shared<ForestOffer>();
    MiniGameIcon& icon = IconOf(offer);
    EXPECT_FALSE(icon.IsLowLevel());
    EXPECT_FALSE(Greyed(icon));
    EXPECT_EQ(icon.timeText->GetText(), "2h 10m");
    for (bool alarm : {true, false}) {
        icon.SetAlarm(alarm);
        EXPECT_EQ(icon.IsShowedAlarm(), alarm);
    }
    // Without a badge object SetAlarm has nothing to switch on; it must accept that, and
    // IsShowedAlarm must answer false.
    icon.alarmPanel = {};
    icon.SetAlarm(true);
    EXPECT_FALSE(icon.IsShowedAlarm()) << "no badge, nothing to show";
}

} // namespace
} // namespace test
