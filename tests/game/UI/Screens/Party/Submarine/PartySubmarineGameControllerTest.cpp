// The party run: items counted by catalogue item, an ingredient fixed by its
// pattern, random slots drawn by the party map, the big bonus's value, the
// pool's counts, the level built from the catalogue's presets over frames, and
// the flow's pulse.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameBigBonus.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameFlow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredient.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredientsPanel.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsContainer.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "Localization/GameLocalization.h"
#include "UI/General/ItemCountView.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineStorageRemoveWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/FixedSteps.h"
#include "engine/ui/PointerEventData.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a party run's window in code and drives its controller, item pool, patterns, panels and
// closing windows without a player. The fixture loads a small catalogue with settings and presets,
// hangs the window on a scene object and prepares the pool, and the tests then take items from it
// or let frames pass. Time moves through Frame, whose length a test may change, and the launch
// also needs fixed physics steps. The window instance, localization, random seed, screen size and
// scene are global state, so the fixture sets what a run needs and its destructor clears what
// would reach the next test.
constexpr int RUN_COIN = 1861;
constexpr int RUN_PART_2 = 1863;
constexpr int RUN_PINEAPPLE = 3094;

class PartySubmarineGameControllerTest : public test::PlayerFixture {
protected:
    PartySubmarineGameControllerTest()
    {
        // These are the ids the tests can resolve. The end window test uses 99999 because it is
        // absent here.
        Load({{"items.json", R"({"items": {"1860": {"id": 1860}, "1861": {"id": 1861}, "1862": {"id": 1862},
            "1863": {"id": 1863}, "1864": {"id": 1864}, "3094": {"id": 3094}, "2001": {"id": 2001}}})"}});
        // A fixed seed makes the random draws repeat from run to run, and the time reset keeps a
        // frame length set by an earlier test out of this one.
        engine::Random::Seed(5);
        engine::Time::Reset();
        engine::Screen::SetSize(1920, 1080);
        Party->Static = std::make_shared<PartyStaticData>();
        // The settings tie an item's type name to its catalogue id and the presets hold the
        // pattern layouts, so both are loaded before the window and its pool are made.
        Party->Static->LoadWithCrc(*test::AnswerPart({{"party_submarine_settings.json", SETTINGS},
            {"party_submarine_presets.json", PRESETS}}));
        engine::GameObject& root = engine::GameObject::Create("PartySubmarineGameWindow");
        SubmarineGameLayout::Rect(root, {0, 0}, {1920, 1080}, {0, 0});
        Window = &root.AddComponent<PartySubmarineGameWindow>();
        Window->Party = Party.get();
        // Code that asks for the running window through this static finds the party one. The
        // ingredient speed test sets it to null to stand outside a party run.
        SubmarineGameWindow::Instance = Window;
        Controller = Window->PartyGameController();
        Controller->_partyWin = Window;
        Controller->Config = Config;
        // The pool is prepared last, when the controller it is given already has its window and
        // config.
        Window->Layout.Pool->Init(*Controller);
    }
    // Clears the globals a test may have changed. The scene goes before the resources, so objects
    // are dropped while what they were built from is still there.
    ~PartySubmarineGameControllerTest() override
    {
        Game::Localization.reset();
        engine::SceneManager::Reset();
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
    }

    static std::shared_ptr<PartySubmarineGameMap> Map(const std::string& model, std::shared_ptr<PartySubmarineGameConfig> config)
    {
        const auto record = engine::json::FromText<SubmarineMapModel>(model);
        return std::make_shared<PartySubmarineGameMap>(&*record, std::move(config));
    }
    // The result is dereferenced at once, so the type must be one the pool can supply. The
    // reference is to an item of the scene, and the caller does not delete it.
    SubmarineGameItem& Pooled(const std::string& type)
    {
        return *Window->Layout.Pool->GetItemFromPoolByType(type, *Window->Layout.Templates);
    }
    // One step of FrameSeconds followed by the scene's end-of-frame pass, so that work the scene
    // leaves to that point is finished when this returns.
    void Frame()
    {
        App.Step(FrameSeconds);
        engine::SceneManager::EndOfFrame();
    }
    // Lists the regular patterns first and the bottom ones after them, each in the controller's
    // order. The level test compares the whole list, so this order matters.
    std::vector<std::string> PatternNames() const
    {
        std::vector<std::string> names;
        for (const auto* list : {&Controller->_gamePatterns, &Controller->_bottomGamePatterns}) {
            for (const SubmarineGameItemsPattern* pattern : *list) {
                names.push_back(pattern->GetGameObject().Name());
            }
        }
        return names;
    }

    // Links coin to 1861 and the three parts to 1862, 1863 and 1864. Types with no entry, such as
    // battery, have no catalogue item to be counted under.
    static constexpr const char* SETTINGS = R"({"link_items": {"data": {"coin": {"item": 1861},
        "part_1": {"item": 1862}, "part_2": {"item": 1863}, "part_3": {"item": 1864}}}})";
    // Id 1 appears in both the regular and the bottom group, so an id names a preset only together
    // with its group. The second number of the first "trans" pair is the height the placement test
    // expects: 480 for regular 1 and 100 for bottom 4.
    static constexpr const char* PRESETS = R"({"regular": {"1": {"trans": [[0, 480], [400, 300]], "coin": [[10, 10]]},
        "2": {"trans": [[0, 0], [400, 300]], "2001": [[20, 20]]}, "3": {"trans": [[0, 0], [400, 300]]},
        "9": {"coin": [[1, 1]]}}, "bottom": {"1": {"trans": [[0, 0], [300, 100]]}, "4": {"trans": [[0, 100], [300, 100]], "coin": [[50, 0]]}}})";

    engine::Application App;
    // A member rather than an argument of Frame, so a test can switch between short and long
    // frames and leave its loops as they are.
    float FrameSeconds = 0.016f;
    std::shared_ptr<UserStoryOfferPartyHawaii> Party = std::make_shared<UserStoryOfferPartyHawaii>(1551);
    std::shared_ptr<PartySubmarineGameConfig> Config = std::make_shared<PartySubmarineGameConfig>();
    // Points at a component of a scene object, so nothing here deletes it, and it must not be used
    // after the scene is reset.
    PartySubmarineGameWindow* Window = nullptr;
    PartySubmarineGameController* Controller = nullptr;
};

TEST_F(PartySubmarineGameControllerTest, CollectedItemsAreCountedByTheirCatalogueItems)
{
    // Three coins add up under one id and part_2 counts under 1863. The battery has no link in the
    // settings and must leave no entry in the result.
    for (const char* type : {"coin", "coin", "coin", "part_2", "battery"}) {
        Controller->AddToCollected(Pooled(type));
    }
    for (int i = 0; i < 3; ++i) {
        auto& ingredient = dynamic_cast<PartySubmarineGameIngredient&>(Pooled("ingredient"));
        // The id is set before OnSpawn, which settles what the ingredient carries: the first two
        // are fixed to the pineapple and the third, with 0, is left to a draw.
        ingredient.ManualItemId = i < 2 ? RUN_PINEAPPLE : 0;
        ingredient.OnSpawn();
        Controller->AddToCollected(ingredient);
    }
    std::map<int, int> counted(Controller->_items.begin(), Controller->_items.end());
    // The third ingredient drew from a window without a map and carries nothing.
    EXPECT_EQ(counted, (std::map<int, int>{{RUN_COIN, 3}, {RUN_PART_2, 1}, {RUN_PINEAPPLE, 2}}));
    EXPECT_EQ(Controller->GetItemCount(*Party->Submarine->Static()->CoinItem).Count, 3);
}

TEST_F(PartySubmarineGameControllerTest, IngredientsRiseSlowlyInAPartyRunUntilTheTutorialHasShownOne)
{
    Game::User->Settings = std::make_shared<UserSettings>();
    // Both ends of the range are 12, so an ingredient at normal speed gets exactly 12 whatever the
    // random draw is.
    Config->BonusSpeedY = {12, 12};
    auto& ingredient = dynamic_cast<PartySubmarineGameIngredient&>(Pooled("ingredient"));
    ingredient.Config = Config;
    struct Case {
        int state;
        bool partyRun;
        int speed;
    };
    // The saved tutorial state is a bit mask. INGREDIENT_STAGE - 1 sets the bits below this stage
    // and leaves its own clear, so the slow speed still applies, and INGREDIENT_STAGE alone sets
    // it and gives 12.
    constexpr int INGREDIENT_STAGE = 1 << PartySubmarineTutor::IngredientTutor;
    for (const Case& c : {Case{0, true, PartySubmarineGameIngredient::TUTOR_SPEED}, Case{INGREDIENT_STAGE - 1, true, 5},
             Case{INGREDIENT_STAGE, true, 12}, Case{0, false, 12}}) {
        Game::User->Settings->Set(std::string(PartySubmarineTutor::KEY), c.state, false);
        // Without a window instance there is no party run, so the last case expects 12 even though
        // its tutorial state is 0.
        SubmarineGameWindow::Instance = c.partyRun ? Window : nullptr;
        // The speed is chosen on spawning, so the state and the window must both be in place
        // before this call.
        ingredient.OnSpawn();
        EXPECT_EQ(ingredient.Speed(), c.speed) << c.state << (c.partyRun ? " in a party run" : " outside one");
    }
}

TEST_F(PartySubmarineGameControllerTest, RandomSlotsAreDrawnByThePartyMapAtTheDistanceReached)
{
    // The cast checks that the layout made the party's own container, since the draws below depend
    // on its CheckRandom.
    auto* items = dynamic_cast<PartySubmarineGameItemsContainer*>(Window->Layout.Items);
    ASSERT_NE(items, nullptr);
    const auto map = Map(R"({"id": 1, "prob": {"coin": 0, "ingredient": 0.2}, "prob_2": {"big_bonus": 1}})", Config);
    EXPECT_EQ(items->CheckRandom("rand", *map, false), "coin") << "no ingredient weight at the start";
    // "rand_2" draws from "prob_2", where the big bonus is the sole entry, so the answer does not
    // hang on the seed.
    EXPECT_EQ(items->CheckRandom("rand_2", *map, false), "big_bonus");
    // A name that is not a random slot comes back unchanged.
    EXPECT_EQ(items->CheckRandom("fish", *map, false), "fish");
    SubmarineGameMap plain;
    // A map that is not a party map has no party weights to draw from, and the slot falls back to
    // a coin.
    EXPECT_EQ(items->CheckRandom("rand", plain, false), "coin");
}

TEST_F(PartySubmarineGameControllerTest, ThePoolHoldsThePartyKindsAndTheBigBonusIsWorthTheConfigsCount)
{
    SubmarineGameItemsPool& pool = *Window->Layout.Pool;
    // The counts are read before any item is taken out, so they show what Init made and not what a
    // test has left.
    EXPECT_EQ(pool.Count("coin"), 0) << "coins are made as the patterns need them";
    EXPECT_EQ(pool.Count("ingredient"), 10);
    EXPECT_EQ(pool.Count("flow"), 5);
    EXPECT_EQ(pool.Count("big_bonus"), 5);

    auto& bonus = dynamic_cast<PartySubmarineGameBigBonus&>(Pooled("big_bonus"));
    Config->BigBonusCount = 4;
    bonus.Config = Config;
    EXPECT_EQ(bonus.Value(), 4);
    // The base config has no big bonus count, so the bonus must answer 0 rather than keep the
    // earlier 4.
    bonus.Config = std::make_shared<SubmarineGameConfig>();
    EXPECT_EQ(bonus.Value(), 0) << "a config of another kind";
}

TEST_F(PartySubmarineGameControllerTest, TheLevelIsBuiltFromTheMapsPresetsOverFrames)
{
    // The map names one preset from each source: 2 from "seq", 1 from "patterns" and 4 from
    // "bottom_patterns". That is why three patterns are expected.
    const auto map = Map(R"({"id": 1, "seq": "2", "patterns": "1", "bottom_patterns": "4"})", Config);
    bool built = false;
    Controller->CreatePresets(*map).Done([&built] { built = true; });
    EXPECT_FALSE(built) << "after a short frame the building starts on the next";
    Frame();
    EXPECT_TRUE(built) << "short frames: the rest at once";
    EXPECT_EQ(PatternNames(), (std::vector<std::string>{
        "submarine_game_pattern_1", "submarine_game_pattern_2", "submarine_game_bottom_pattern_4"}));

    // One long frame passes before the second build is asked for, so the builder already sees a
    // frame of 0.1 s when it starts and spreads its steps instead of finishing them together.
    FrameSeconds = 0.1f;
    Frame();
    // The first build left the flag true, and without this reset the loop below would not run at
    // all.
    built = false;
    Controller->CreatePresets(*map).Done([&built] { built = true; });
    int frames = 0;
    // The limit of ten frames turns a build that does not finish into a failed count instead of an
    // endless loop.
    while (!built && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2) << "a long frame yields after each of the three steps";
    // Three patterns after two builds, not six, shows that the second build replaced the first.
    EXPECT_EQ(PatternNames().size(), 3u) << "the earlier patterns were destroyed first";
}

// A preset's layout places the pattern at its height: the sea bed's items sit
// on the bed, not on the screen's bottom edge, wherever the run puts the pattern.
TEST_F(PartySubmarineGameControllerTest, APlacedPresetKeepsTheHeightOfItsLayout)
{
    const auto map = Map(R"({"id": 1, "patterns": "1", "bottom_patterns": "4"})", Config);
    Controller->CreatePresets(*map);
    // The build starts on the next frame, so one has to pass before single patterns are placed by
    // hand.
    Frame();
    SubmarineGameItemsContainer& items = *Window->Layout.Items;
    const struct {
        std::int32_t Id;
        bool Bottom;
        float Height;
    } cases[] = {{1, false, 480}, {4, true, 100}};
    for (const auto& entry : cases) {
        // The call gives x as 700 and y as 0, yet the height must come from the layout: regular 1
        // ends at (700, 480) and bottom 4 at (700, 100).
        SubmarineGameItemsPattern* placed = items.CreatePatternAt(entry.Id, 700, 0, entry.Bottom, *map);
        ASSERT_NE(placed, nullptr) << entry.Id;
        EXPECT_EQ(placed->RectTransform().AnchoredPosition(), (engine::Vector2{700, entry.Height})) << entry.Id;
        ASSERT_FALSE(placed->GetItems().empty()) << entry.Id;
        // Subtracting the pattern's own height leaves the item's offset inside it. The coin of
        // regular 1 lies at [10, 10] and gives 10, and that of bottom 4 lies at [50, 0] and gives
        // 0.
        EXPECT_FLOAT_EQ(placed->GetItems().front()->GetTransform().Position().y - placed->GetTransform().Position().y,
            entry.Bottom ? 0.0f : 10.0f)
            << "its items stay where the layout puts them in it";
    }
}

// Each item kind of the party reads as one tile: the ingredient's picture lies
// on its tile and the flow's pictures are spread about its middle.
TEST_F(PartySubmarineGameControllerTest, ThePicturesOfAnItemLieOnItsTile)
{
    // Corners 0 and 2 are opposite each other, so their average is the centre: (0, 0) and (100,
    // 40) would give (50, 20). The const_cast is there because Ensure takes a mutable object.
    const auto middleOf = [](const engine::GameObject& object) {
        const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(object)).WorldCorners();
        return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    auto& ingredient = dynamic_cast<PartySubmarineGameIngredient&>(Pooled("ingredient"));
    EXPECT_EQ(middleOf(ingredient.image->GetGameObject()), middleOf(ingredient.GetGameObject()));

    auto& flow = dynamic_cast<PartySubmarineGameFlow&>(Pooled("flow"));
    // An assertion, not an expectation, because the lines below index the pictures up to 1.
    ASSERT_EQ(flow.images.size(), 3u);
    EXPECT_EQ(middleOf(flow.images[1]->GetGameObject()), middleOf(flow.GetGameObject()));
    // The first picture is set off to the side of the middle one, so its height alone is compared
    // with the flow's.
    EXPECT_FLOAT_EQ(middleOf(flow.images[0]->GetGameObject()).y, middleOf(flow.GetGameObject()).y);
    for (const engine::Image* picture : flow.images) {
        // A picture without a sprite gives nullopt here and fails the next check, rather than
        // being dereferenced.
        const auto standIn = picture->GetSprite() ? engine::SpriteStandIn::FromPath(picture->GetSprite()->PicturePath) : std::nullopt;
        EXPECT_TRUE(standIn && standIn->Fill != engine::Color::White()) << "a stream's picture, not a blank white box";
    }
}

// A party item in view pulses; a paused run holds the pulse where it is.
TEST_F(PartySubmarineGameControllerTest, APausedRunHoldsAPartyItemsPulse)
{
    SubmarineGameItem& ingredient = Pooled("ingredient");
    ingredient.OnVisibleTriggered();
    const auto scale = [&ingredient] { return ingredient.GetTransform().LocalScale().x; };
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Frame();
        }
    };
    // Five frames of 0.016 s, or 0.08 s, let the pulse get under way before the first reading.
    frames(5);
    const float before = scale();
    frames(5);
    EXPECT_NE(scale(), before) << "it pulses in view";
    ingredient.SetPause(true);
    // Read after the pause with no frame in between, so this is the scale the pause has to keep
    // through the next ten frames.
    const float held = scale();
    frames(10);
    EXPECT_FLOAT_EQ(scale(), held) << "the pause holds it";
    ingredient.SetPause(false);
    frames(5);
    EXPECT_NE(scale(), held) << "and the run going on lets it go on";
}

// The sea, its surface and its bed are one colour each from edge to edge: the
// tiles that scroll them on show no lighter block.
TEST_F(PartySubmarineGameControllerTest, TheBackdropRowsAreOneColourEach)
{
    const SubmarineGameBackContainer& back = *Window->Layout.Back;
    for (const engine::RectTransform* row : {back._layer_0, back._layer_1, back._layer_2, back._waterLine}) {
        ASSERT_NE(row, nullptr);
        std::set<std::string> colours;
        // Stays empty for the first tile, which has no neighbour to its left. From then on it
        // holds the previous tile's right edge, and the next tile's left edge must be smaller.
        // This needs the children to be in order from left to right.
        std::optional<float> reached;
        for (engine::GameObject* tile : row->GetGameObject().Children()) {
            const engine::Color colour = tile->GetComponent<engine::Image>()->GetColor();
            // The colour becomes text so that it can be a set key. Alpha is left out, so tiles
            // that differ in transparency alone still count as one colour.
            colours.insert(std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b));
            const auto corners = engine::RectTransform::Ensure(*tile).WorldCorners();
            if (reached) {
                EXPECT_LT(corners[0].x, *reached) << "the tiles overlap, so no seam shows before " << tile->Name();
            }
            reached = corners[2].x;
        }
        EXPECT_EQ(colours.size(), 1u) << row->GetGameObject().Name();
    }
}

TEST_F(PartySubmarineGameControllerTest, TheEndWindowShowsTheItemsInTheirOrderAndATipThatExists)
{
    FakeLocalizationServices services;
    Game::Localization = std::make_shared<GameLocalization>(services);
    const GameLocalization::Texts texts{{"submarine_tip_1", "a"}, {"submarine_tip_2", "b"}, {"submarine_tip_3", "c"}};
    Game::Localization->Load(&texts);
    auto& windows = engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    // Given in neither the expected order nor with known ids alone: the window must show 1861,
    // 1863, 3094 and drop 99999.
    const PartySubmarineEndGameWindow::Items items{{RUN_PINEAPPLE, 2}, {RUN_PART_2, 1}, {RUN_COIN, 3}, {99999, 4}};
    std::set<std::string> tips;
    // The tip is drawn anew for each window. If the three are equally likely, the chance that
    // thirty draws miss one is about 3 * (2/3)^30, or 0.000016, and the fixed seed keeps the
    // outcome the same between runs.
    for (int i = 0; i < 30; ++i) {
        auto* window = windows.ScreenChange<PartySubmarineEndGameWindow>(false,
            [this, &items](PartySubmarineEndGameWindow& opened) { opened.Init(*Party->Submarine, items, 10, false, nullptr); },
            false);
        ASSERT_NE(window, nullptr);
        tips.insert(window->TipKey());
        // The items are the same each time, so their order and layout are checked once and the
        // later rounds just gather tips.
        if (i == 0) {
            std::vector<int> shown;
            for (const ItemCount& entry : window->GotItems()) {
                shown.push_back(entry.ItemId);
            }
            EXPECT_EQ(shown, (std::vector<int>{RUN_COIN, RUN_PART_2, RUN_PINEAPPLE})) << "an unknown id is left out";
            const auto views = window->_upgradeItemsContainer->Children();
            ASSERT_EQ(views.size(), 3u) << "one view per item";
            const auto x = [](engine::GameObject* view) { return engine::RectTransform::Ensure(*view).AnchoredPosition().x; };
            // A row centred on 0 has its first and last views at opposite positions, for example
            // -120 and 120, so their sum is 0 whatever the spacing is.
            EXPECT_FLOAT_EQ(x(views[0]) + x(views[2]), 0) << "the row is centred";
            EXPECT_LT(x(views[0]), x(views[1]));
            // Ordinary closing is blocked at this point, so the round ends through the window's
            // own DropAndHide.
            EXPECT_FALSE(window->CanClose.Value());
        }
        window->DropAndHide();
        EXPECT_TRUE(window->WasClose()) << "no lobby: closed at once";
        engine::SceneManager::EndOfFrame();
    }
    EXPECT_EQ(tips, (std::set<std::string>{"submarine_tip_1", "submarine_tip_2", "submarine_tip_3"}));
}

TEST_F(PartySubmarineGameControllerTest, AFlowSpeedsTheRunUpAndItFallsBackOverTheFlowsTime)
{
    const auto map = Map(R"({"id": 1, "patterns": "1"})", Config);
    // Naming the base class runs its Init directly instead of going through an override in the
    // party controller.
    Controller->SubmarineGameController::Init(*Window, map, Config);
    engine::PointerEventData start;
    start.Position = {1200, 600};
    Controller->OnBeginDrag(start);
    engine::PointerEventData pulled = start;
    // The pull goes 76 to the left and 13 down from the start point, about 77 in length, and
    // letting go starts the launch.
    pulled.Position = {1200 - 76, 600 - 13};
    Controller->OnDrag(pulled);
    Controller->OnEndDrag(engine::PointerEventData{});
    FrameSeconds = 0.06f;
    Frame();
    // The launch advances in fixed physics steps, not in frames. The limit of 200 keeps a launch
    // that does not reach play from hanging the test, and the assertion below then reports it.
    for (int steps = 0; !Controller->IsGamePlay() && steps < 200; ++steps) {
        engine::FixedSteps::Run(1);
        engine::SceneManager::EndOfFrame();
    }
    ASSERT_TRUE(Controller->IsGamePlay());
    // A single frame of 2.5 s is enough for the scroll speed to settle at 14, the base for the
    // figures that follow.
    FrameSeconds = 2.5f;
    Frame();
    ASSERT_NEAR(Controller->CurScrollSpeed(), 14, 1e-3);

    Controller->AddToCollected(Pooled("flow"));
    // The flow multiplies the speed by 1.7: 14 * 1.7 = 23.8.
    EXPECT_NEAR(Controller->CurScrollSpeed(), 23.8, 1e-3);
    // Half of the flow's three seconds. The bounds sit just inside 14 and 23.8, so a speed that
    // has not moved or has already dropped all the way fails.
    FrameSeconds = 1.5f;
    Frame();
    EXPECT_GT(Controller->CurScrollSpeed(), 14.1f);
    EXPECT_LT(Controller->CurScrollSpeed(), 23.7f);
    // Two more frames make 4.5 s in all, past the end of the flow, so the speed must have stopped
    // at 14 and not fallen below it.
    Frame();
    Frame();
    EXPECT_NEAR(Controller->CurScrollSpeed(), 14, 1e-3) << "back after three seconds";
    EXPECT_TRUE(Controller->_items.empty()) << "a flow is no catalogue item";

    Controller->OnStartCrash();
    // The speed is taken after the crash has begun, and a flow collected now must leave it as it
    // is.
    const float crashing = Controller->CurScrollSpeed();
    Controller->OnFlowCollect();
    EXPECT_FLOAT_EQ(Controller->CurScrollSpeed(), crashing) << "nothing while crashing";
}

TEST_F(PartySubmarineGameControllerTest, AFlowInViewPulsesItsPicturesInTurnUntilItLeavesTheScreen)
{
    auto& flow = dynamic_cast<PartySubmarineGameFlow&>(Pooled("flow"));
    ASSERT_EQ(flow.images.size(), 3u);
    // A quarter of the round for each picture's rise and fall.
    flow.animTime = 1.2f;
    flow.OnSpawn();
    flow.OnVisible();
    ASSERT_TRUE(flow.IsPulsing());
    FrameSeconds = 0.01f;
    // Thirty frames of 0.01 s make 0.3 s, a quarter of the 1.2 s round, which brings the first
    // picture to its peak just as the second begins.
    for (int k = 0; k < 30; ++k) {
        Frame();
    }
    const auto scale = [&flow](int picture) { return flow.images[picture]->GetTransform().LocalScale().x; };
    EXPECT_NEAR(scale(0), PartySubmarineGameFlow::PULSE_SCALE, 0.03f) << "the first at its largest";
    EXPECT_NEAR(flow.images[0]->GetColor().r, flow.color.r, 0.03f);
    EXPECT_NEAR(scale(1), 1, 0.03f) << "the second only starting";
    flow.SetPause(true);
    // Another 0.3 s passes while paused. Unpaused, the first picture would have left its peak by
    // then.
    for (int k = 0; k < 30; ++k) {
        Frame();
    }
    EXPECT_NEAR(scale(0), PartySubmarineGameFlow::PULSE_SCALE, 0.03f) << "paused with the run";
    flow.SetPause(false);
    // The pulse picks up at 0.3 s and reaches 0.6 s, the peak of the second picture.
    for (int k = 0; k < 30; ++k) {
        Frame();
    }
    EXPECT_GT(scale(1), 1.3f) << "the second's turn";
    flow.OnExitBounds();
    EXPECT_FALSE(flow.IsPulsing());
    // Stopping in mid pulse must also put the pictures back to scale 1 and their plain colour, or
    // a reused flow would come back enlarged and tinted.
    for (engine::Image* image : flow.images) {
        EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(image->GetColor().g, 1);
    }
}

TEST_F(PartySubmarineGameControllerTest, SellingTheStoreSaysWhatIsSoldShowsAViewPerPriceItemAndSellsOnlyOnApply)
{
    auto& windows = engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    int sold = 0;
    auto* window = windows.ScreenChange<PartySubmarineStorageRemoveWindow>(false,
        [&sold](PartySubmarineStorageRemoveWindow& opened) {
            // Two price items for four price views: the first two are filled and the others
            // hidden, as the list of shown views below expects.
            opened.Init({ItemCount(RUN_COIN, 30), ItemCount(RUN_PART_2, 2)}, [&sold] { ++sold; });
        },
        false);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->title.Get(), nullptr);
    ASSERT_NE(window->description.Get(), nullptr);
    EXPECT_EQ(window->title->GetText(), Utils::Localize("party_sub_sell_store_title"));
    EXPECT_EQ(window->description->GetText(), Utils::Localize("party_sub_sell_store_text"));
    ASSERT_NE(window->itemView.Get(), nullptr);
    // The sprite is an optional, so it is checked before its picture path is read.
    ASSERT_TRUE(window->itemView->GetSprite().has_value());
    const auto standIn = engine::SpriteStandIn::FromPath(window->itemView->GetSprite()->PicturePath);
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->Label, Utils::Localize("party_sub_store_all"))
        << "the picture names the whole catch sold, not the party storage it is not sent to";
    ASSERT_EQ(window->priceView.size(), 4u);
    std::vector<bool> shown;
    for (const ItemCountView* view : window->priceView) {
        shown.push_back(view->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(window->priceView[1]->Count(), 2);
    // Raises the button's click directly. The count then shows that one press calls the callback
    // once, and the window closes as well.
    window->applyButton->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(sold, 1);
    EXPECT_TRUE(window->WasClose());
}

TEST_F(PartySubmarineGameControllerTest, TheIngredientsPanelKeepsOneViewPerKindAndWidensWithThem)
{
    PartySubmarineGameIngredientsPanel& panel = *Window->ingredientsPanel;
    panel.padding = 10;
    panel.spacing = 6;
    // Four additions but three kinds: the second pineapple entry must go to the view that is
    // already there.
    for (const ItemCount& entry : {ItemCount(RUN_PINEAPPLE, 1), ItemCount(2001, 1), ItemCount(RUN_PINEAPPLE, 2), ItemCount(RUN_COIN, 1)}) {
        panel.AddIngredientToPanel(entry);
    }
    ASSERT_EQ(panel.Ingredients().size(), 3u) << "one view per kind";
    const float width = engine::RectTransform::Ensure(panel.Ingredients()[0]->GetGameObject()).SizeDelta().x;
    // Two paddings of 10, three views and two gaps of 6, which is 32 plus three view widths.
    EXPECT_FLOAT_EQ(panel.container->SizeDelta().x, 2 * 10 + 3 * width + 2 * 6);
    // The third view starts after one padding, two views and two gaps, at 22 plus two view widths.
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(panel.Ingredients()[2]->GetGameObject()).AnchoredPosition().x, 10 + 2 * (6 + width));
}

// A collected ingredient shows as its picture with its count under it, both
// whole inside the strip, in a size that reads over the sea.
// Kinds that fit the strip's widest all stay in sight as it widens; more
// scroll the newest into sight.
TEST_F(PartySubmarineGameControllerTest, AnIngredientsCountReadsUnderItsPictureInsideTheStrip)
{
    PartySubmarineGameIngredientsPanel& panel = *Window->ingredientsPanel;
    // Gives left, bottom, right and top in world units, the order inStrip and the
    // picture-above-count check index by.
    const auto box = [](const engine::Component& part) {
        const auto corners = engine::RectTransform::Ensure(part.GetGameObject()).WorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Both the picture and the count must lie inside the strip. Touching its edge still counts as
    // inside, as the comparisons are strict.
    const auto inStrip = [&](const ItemCountView& view) {
        const auto strip = box(*panel.panel);
        for (const auto& part : {box(*view.icon), box(*view.count)}) {
            if (part[0] < strip[0] || part[1] < strip[1] || part[2] > strip[2] || part[3] > strip[3]) {
                return false;
            }
        }
        return true;
    };
    // Sixty frames of 0.016 s, almost a second, give the strip time to finish widening or
    // scrolling before positions are compared.
    const auto settle = [this] {
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
        }
    };
    panel.AddIngredientToPanel(ItemCount(RUN_PINEAPPLE, 2));
    settle();
    panel.AddIngredientToPanel(ItemCount(2001, 1));
    settle();
    ASSERT_EQ(panel.Ingredients().size(), 2u);
    const ItemCountView& view = *panel.Ingredients()[0];
    ASSERT_TRUE(view.icon && view.count);
    EXPECT_EQ(view.count->GetText(), "2");
    EXPECT_GE(view.count->FontSize(), 24.0f);
    // The count's top edge is at or below the picture's bottom edge, so the two may touch but not
    // overlap.
    EXPECT_LE(box(*view.count)[3], box(*view.icon)[1]) << "the count stands under the picture";
    EXPECT_TRUE(inStrip(view)) << "the first kind stays in sight as the second comes";
    EXPECT_TRUE(inStrip(*panel.Ingredients()[1]));

    // Lowering the limit before the third kind arrives leaves too little room for all three. The
    // newest must then be in sight and the first one outside the strip.
    panel.maxWidth = 150;
    panel.AddIngredientToPanel(ItemCount(RUN_COIN, 1));
    settle();
    EXPECT_TRUE(inStrip(*panel.Ingredients()[2])) << "a kind past the strip's widest scrolls into sight";
    EXPECT_FALSE(inStrip(view));
    EXPECT_NE(panel.panel->GetGameObject().GetComponent<engine::RectMask2D>(), nullptr) << "the strip cuts what scrolls past it";
}

} // namespace
