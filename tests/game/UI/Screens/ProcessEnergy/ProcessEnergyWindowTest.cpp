// The process-energy window on the story island: each slot's state from the
// model (free, running, finished, for sale, beyond sale), a contract that ends
// while the window is open, starting, collecting and buying the next slot.

#include "game/Map/IslandSceneFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Static/Expedition/Expedition.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountView.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/HintsList.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergySlotView.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergyWindow.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Tutors/TutorHand.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Sequence.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using SlotState = ProcessEnergySlotView::State;

// Opens the process-energy window over a prepared island model and checks what its slots show and
// send as time, items and ownership change. The model is read through the map's contract
// component, and the window turns owned slots and end times into slot states. Two clocks are in
// play: game time follows a variable the tests move by hand, while Frames advances tweens and the
// window's periodic refresh. A test that lets a contract end must therefore move the clock, mark
// game time dirty and then run frames. Requests are recorded as they are queued, and a second
// fixture covers the native advert without an island.
constexpr std::int64_t ENERGY_WINDOW_NOW = 1'700'000'000;
// Kept outside the fixture so that the lambda given to GameTime can read it without a capture.
std::int64_t energyWindowClock = ENERGY_WINDOW_NOW;

// Slots 1 and 2 owned of three views; slot 1 free (one shell to start, 60 s,
// 5 energy), slot 2 running for another 30 s; slot 3 sells for 10 crystals.
// Slot 4's contract has no view.
class ProcessEnergyWindowTest : public test::IslandSceneFixture {
protected:
    ProcessEnergyWindowTest()
    {
        // The map fixture's items with the story energy the contracts yield.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"}, "5": {"id": 5, "#id": "Shell", "type": "storyitem"},
            "61": {"id": 61, "#id": "island_add_energy", "type": "island_add_energy"}}})"}});
        // Put back to the start for each test, because the variable outlives the fixture and tests
        // move it forward.
        energyWindowClock = ENERGY_WINDOW_NOW;
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return energyWindowClock; });
        // Marks the time for a fresh reading after the clock is replaced. Tests do the same
        // whenever they move the clock.
        GameTime::SetDirty();
        Game::Checks = std::make_shared<GameChecks>();
        Game::User->Expedition = std::make_shared<UserExpedition>();
        Game::User->Expedition->SlotsCount = 2;
        Game::User->StoryEnergy = std::make_shared<UserStoryEnergy>(Game::User.get());
        Game::User->StoryEnergy->MaxEnergy = 100;
        Game::User->StoryEnergy->EnergyTime = 100000;
        // Energy counts as empty at the starting moment, so collecting a contract of 5 is expected
        // to leave exactly 5.
        Game::User->StoryEnergy->EnergyTimeWhenEmpty = ENERGY_WINDOW_NOW;
        Game::Static->Expedition = std::make_shared<Expedition>();
        // Slot 3 alone has a price, which makes it the one the buying test can pay for once two
        // slots are owned.
        Game::Static->Expedition->SlotPrices.insert_or_assign(3, ItemCount(CRYSTALS, 10));
        Contracts().Init({{1, Contract(60, 5)}, {2, Contract(120, 8)}, {3, Contract(60, 5)}});
        // A slot time is the moment the contract ends, not when it began: with 30 s left of 120 s,
        // 90 s have already passed.
        Contracts().SlotTimes.insert_or_assign(2, ENERGY_WINDOW_NOW + 30);
        // An expectation rather than an assertion, since a fatal GoogleTest assertion returns from
        // the function and cannot be used in a constructor.
        EXPECT_TRUE(Load(Island(), MapKind::MapIsland));
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        // Subscribed after the island is loaded, so what loading queues is not in Sent. The
        // request is written out at once, which keeps its content as it was when queued.
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Sent.push_back(operation->RequestObject()->Write()); });
    }
    ~ProcessEnergyWindowTest() override
    {
        // The subscription ends first, because its callback writes to a member of this fixture.
        _queued.Dispose();
        Game::Checks.reset();
        // Takes the test's clock out before the reset, so later tests do not read game time from
        // it.
        GameTime::SetDeviceClock(nullptr);
        GameTime::Reset();
    }

    // Every contract made here costs one shell, so a single added shell is enough to start it.
    static EnergyContract Contract(int time, int energy)
    {
        EnergyContract contract;
        contract.Time = time;
        contract.EnergyCount = energy;
        contract.Speedup = 4;
        contract.items = std::vector<ItemCount>{ItemCount(SHELL, 1)};
        return contract;
    }
    // Returns the island's component, adding it on first use. The constructor can therefore fill
    // the contracts before the map is loaded, and later calls reach the same data.
    static UserMapEnergyContractsComponent& Contracts()
    {
        if (auto* contracts = Island().GetUserMapComponent<UserMapEnergyContractsComponent>()) {
            return *contracts;
        }
        return Island().AddMapComponent<UserMapEnergyContractsComponent>();
    }
    // Checks for three views because Slot and the expected state lists count on that number.
    ProcessEnergyWindow& Open()
    {
        ProcessEnergyWindow* window = ProcessEnergyWindow::Of(*Windows);
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window->slots.size(), 3u);
        return *window;
    }
    // Slot ids start at 1 and the list at 0, so id 3 is slots.at(2). An id outside the views
    // throws instead of reading past the end.
    static ProcessEnergySlotView& Slot(ProcessEnergyWindow& window, int id) { return *window.slots.at(id - 1); }
    static bool StartEnabled(ProcessEnergySlotView& slot) { return slot.startCollectButton->ButtonEnabled(); }
    static std::vector<SlotState> States(ProcessEnergyWindow& window)
    {
        std::vector<SlotState> states;
        for (const auto& slot : window.slots) {
            states.push_back(slot->CurrentState());
        }
        return states;
    }
    // Gives the action names in sending order. A request without an action becomes an empty
    // string, so it still shows up in a comparison.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> names;
        for (const auto& request : Sent) {
            names.push_back(request.value("action", ""));
        }
        return names;
    }

    WindowsController* Windows = nullptr;
    std::vector<engine::json::Value> Sent;

private:
    engine::Disposable _queued;
};

TEST_F(ProcessEnergyWindowTest, EachSlotShowsTheStateItsModelGives)
{
    struct Case {
        const char* Name;
        int Owned;
        std::int64_t Slot1Time;
        std::vector<SlotState> States;
    };
    // A time of -1 means not started, and a past time means finished. In the third case slot 2
    // still has a running time but is not owned, so it shows as for sale: ownership decides before
    // time does. Slot 3 is then two steps away and shows nothing.
    const std::vector<Case> cases = {
        {"2 of 3 owned", 2, -1, {SlotState::start, SlotState::working, SlotState::needToBuy}},
        {"slot 1 finished", 2, ENERGY_WINDOW_NOW - 1, {SlotState::finished, SlotState::working, SlotState::needToBuy}},
        {"1 owned: slot 3 is not the next", 1, -1, {SlotState::start, SlotState::needToBuy, SlotState::none}},
        {"all owned", 3, -1, {SlotState::start, SlotState::working, SlotState::start}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Game::User->Expedition->SlotsCount = c.Owned;
        Contracts().SlotTimes.insert_or_assign(1, c.Slot1Time);
        ProcessEnergyWindow& window = Open();
        EXPECT_EQ(States(window), c.States);
        // A slot in the state none is hidden as a whole, while one for sale stays visible.
        EXPECT_EQ(Slot(window, 3).GetGameObject().ActiveSelf(), c.States[2] != SlotState::none);
        window.Close();
        // Lets the closing go through before the next case changes the model and opens the window
        // again.
        Frames(2);
    }
}

// The button that steps every slot is a tester's: a player never sees it.
TEST_F(ProcessEnergyWindowTest, TheStepButtonShowsOnlyWithTheDebugConsole)
{
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console);
        Game::SetIsDebugConsole(console);
        ProcessEnergyWindow& window = Open();
        ASSERT_NE(window.btn.Get(), nullptr);
        EXPECT_EQ(window.btn->GetGameObject().ActiveSelf(), console);
        window.Close();
        Frames(30);
    }
    // The flag is global, so it is turned off again for the tests that follow.
    Game::SetIsDebugConsole(false);
}

TEST_F(ProcessEnergyWindowTest, AContractEndingWhileOpenFinishesWithinHalfASecond)
{
    ProcessEnergyWindow& window = Open();
    ASSERT_EQ(Slot(window, 2).CurrentState(), SlotState::working);
    // Exactly the time slot 2 had left, so this also checks that a contract counts as finished at
    // its end moment and not a second later.
    energyWindowClock += 30;
    GameTime::SetDirty();
    // Forty frames of 0.016 s are 0.64 s, just over the half second in which the window must
    // notice. Moving the clock alone does not run its refresh.
    Frames(40, 0.016f);
    EXPECT_EQ(Slot(window, 2).CurrentState(), SlotState::finished);
    EXPECT_EQ(Slot(window, 2).startCollectButton->TextField()->GetText(), "take_it");
}

TEST_F(ProcessEnergyWindowTest, StartTakesTheItemsAndCollectGivesTheEnergy)
{
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 1);
    EXPECT_FALSE(StartEnabled(slot)) << "no shell held";
    // Calls the handler directly, past the disabled button, to show that the handler itself also
    // refuses a start without the items.
    slot.TryCollectStart();
    EXPECT_EQ(slot.CurrentState(), SlotState::start) << "a start without the items does nothing";

    Items().AddItems(*Game::Static->Items->Get(SHELL), 1, STORY_AREA);
    // No frame passes after the shell is added, so the button must react to the change of items
    // itself and not to the periodic refresh.
    EXPECT_TRUE(StartEnabled(slot)) << "the button follows the held items";
    slot.TryCollectStart();
    EXPECT_EQ(slot.CurrentState(), SlotState::working);
    // The contract lasts 60 s from the current game time, and the stored value is its end.
    EXPECT_EQ(Contracts().GetSlotTime(1), ENERGY_WINDOW_NOW + 60);
    EXPECT_EQ(Items().Get(SHELL, STORY_AREA), 0);

    energyWindowClock += 60;
    GameTime::SetDirty();
    Frames(40, 0.016f);
    ASSERT_EQ(slot.CurrentState(), SlotState::finished);
    // The same handler starts or collects depending on the slot's state. In the finished state it
    // gives the energy and frees the slot for another start.
    slot.TryCollectStart();
    EXPECT_EQ(slot.CurrentState(), SlotState::start);
    EXPECT_EQ(Game::User->StoryEnergy->Energy(), 5);
    // Two commands for three calls: the refused start at the top must not have reached the server.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"story_energy_start_contract", "story_energy_end_contract"}));
}

TEST_F(ProcessEnergyWindowTest, ASlotWithoutAContractCannotStart)
{
    // Removed before the window opens, so the slot is built with no contract. It is owned and
    // idle, hence still in the start state, but has nothing to start.
    Contracts().EnergyContracts.erase(1);
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 1);
    ASSERT_EQ(slot.CurrentState(), SlotState::start);
    EXPECT_FALSE(StartEnabled(slot));
    slot.TryCollectStart();
    EXPECT_EQ(slot.CurrentState(), SlotState::start);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ProcessEnergyWindowTest, BuyingTheNextSlotPaysAndOpensTheOneAfter)
{
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 3);
    slot.TryBuySlot();
    EXPECT_EQ(slot.CurrentState(), SlotState::needToBuy) << "no crystals";

    // Exactly the price, so the purchase must succeed at equality and leave 0 crystals.
    Items().AddItems(*Game::Static->Items->Get(CRYSTALS), 10, 1);
    slot.TryBuySlot();
    // The bought slot goes straight to free, as contract 3 is in the model and no time has been
    // set for it.
    EXPECT_EQ(slot.CurrentState(), SlotState::start);
    EXPECT_EQ(Game::User->Expedition->SlotsCount, 3);
    EXPECT_EQ(Items().Money2(), 0);
    // One command for two attempts, so the one without crystals was turned down before anything
    // was sent.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"expdtnbuyslot"}));
}

TEST_F(ProcessEnergyWindowTest, AnAdvertThatDoesNotEndLeavesTheSlotWorking)
{
    using Status = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 2);
    struct Case {
        Status Answer;
        SlotState After;
    };
    // Success comes last because it may change the model, while after a failed or closed advert
    // the contract still has its 30 s to run and the next case can start from the same place.
    for (const Case& c : {Case{Status::Failed, SlotState::working}, Case{Status::Closed, SlotState::working},
             Case{Status::Successed, SlotState::finished}}) {
        SCOPED_TRACE(static_cast<int>(c.Answer));
        // As the advert speed-up shows it when the advert starts.
        slot.ChangeState(SlotState::finished, true);
        // The slot already looks finished here, so an advert that failed or was closed has to
        // bring it back to working, not merely leave it alone.
        slot.OnAdUpdate(GameEvents::UserAdsWatchStatusUpdate(c.Answer));
        EXPECT_EQ(slot.CurrentState(), c.After);
    }
}

// A HUD with a home button whose hint builder knows the header-and-text hint;
// gone with the test.
class EnergyTestHud {
public:
    EnergyTestHud() : _root(&engine::GameObject::Create("Hud"))
    {
        engine::RectTransform::Ensure(*_root).SetSizeDelta({800, 600});
        auto& list = _root->AddComponent<HintsList>();
        Builder = &_root->AddComponent<HintBuilder>();
        // The builder is given its list and a plane to show hints on before the HUD hands it out.
        // The template may be added to the list later, as long as it is there before a hint is
        // asked for.
        Builder->Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", _root)));
        auto& hud = _root->AddComponent<HUD>();
        hud.builder = Builder;
        auto& content = engine::GameObject::Create("HudContent", _root).AddComponent<HudContent>();
        content.homeButton = &engine::GameObject::Create("homeButton", &content.GetGameObject());
        hud.Content = &content;
        // Published once the builder and content are attached, so code that reaches for the HUD
        // finds it complete.
        Game::HUD = &hud;
        // Builds a hint with just the two text fields that HeaderTextHint is given here, so the
        // test needs no finished layout.
        list.Add(engine::Template("HeaderTextHint", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).SetSizeDelta({200, 80});
            auto& hint = root.AddComponent<HeaderTextHint>();
            hint.header = &engine::GameObject::Create("header", &root).AddComponent<engine::Text>();
            hint.description = &engine::GameObject::Create("description", &root).AddComponent<engine::Text>();
        }));
    }
    ~EnergyTestHud()
    {
        // The global is cleared before the objects are destroyed, so it does not point at a HUD
        // that is gone.
        Game::HUD = {};
        engine::Object::DestroyImmediate(_root);
    }
    // The destructor destroys the root object, and a copy would destroy it a second time.
    EnergyTestHud(const EnergyTestHud&) = delete;
    EnergyTestHud& operator=(const EnergyTestHud&) = delete;

    HintBuilder* Builder = nullptr;

private:
    engine::GameObject* _root;
};

TEST_F(ProcessEnergyWindowTest, ANeededItemShowsWhereToGetItAtThePointer)
{
    // Declared before the window is opened and kept until the test ends, so the hint has a builder
    // for the whole time the window is in use.
    const EnergyTestHud hud;
    ProcessEnergyWindow& window = Open();
    ItemCountNeedView& need = *Slot(window, 1).itemsNeedToStart.at(0);
    auto* display = need.GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->displayPosition, DisplayPosition::Mouse);
    EXPECT_EQ(display->HintFixPosition, FixPosition::WidthAndHeight);
    EXPECT_EQ(display->StaticOffset, (engine::Vector3{-20, -15, 0}));

    // Sets the value that asks for the hint directly, in place of a pointer press, and the two
    // frames after it let the hint be built.
    display->ShowHint.SetValue(true);
    Frames(2);
    // The cast fails on a null hint as well as on one of another kind, so the assertion below
    // covers both.
    auto* hint = dynamic_cast<HeaderTextHint*>(hud.Builder->CurrentHint());
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->Data());
    const auto shell = Game::Static->Items->Get(SHELL);
    EXPECT_EQ(hint->Data()->HeaderText, shell->Name());
    EXPECT_EQ(hint->Data()->DescHint, shell->GetDescWhereCanGet());
    EXPECT_EQ(hint->Data()->HintWindowMaxWidth, 450);
    // Closed while the HUD still exists, because the HUD is destroyed at the end of this test and
    // before the fixture.
    window.Close();
    Frames(2);
}

TEST_F(ProcessEnergyWindowTest, ANeededItemReadsInTheLayoutsBrownWhenHeldAndInRedWhenShort)
{
    ProcessEnergyWindow& window = Open();
    ItemCountNeedView& need = *Slot(window, 1).itemsNeedToStart.at(0);
    const engine::Color brown{0.25f, 0.16f, 0.08f, 1};
    // The text reads held over needed: none of the one shell is there yet.
    EXPECT_EQ(need.count->GetText(), "0/1");
    EXPECT_EQ(need.count->GetColor(), ItemCountNeedView::SHORT_RED) << "no shell on the island";

    Items().AddItems(*Game::Static->Items->Get(SHELL), 1, STORY_AREA);
    // Text and colour are read with no frame after the shell arrives, so the view must follow the
    // items at once.
    EXPECT_EQ(need.count->GetText(), "1/1");
    EXPECT_EQ(need.count->GetColor(), brown) << "the count's own colour, readable on the slot's paper";
    window.Close();
    Frames(2);
}

TEST_F(ProcessEnergyWindowTest, ANeededItemsButtonOnlySearchesForIt)
{
    const EnergyTestHud hud;
    // Coins are made nowhere on the island, so the search points the hand at the home button.
    Contracts().EnergyContracts.at(1).items = std::vector<ItemCount>{ItemCount(1, 3)};
    ProcessEnergyWindow& window = Open();
    // A handle rather than the plain reference, because the search may close the window itself,
    // and the handle tells at the end whether there is still something to close.
    engine::Handle<ProcessEnergyWindow> alive(&window);
    auto* button = Slot(window, 1).itemsNeedToStart.at(0)->GetGameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    Slot(window, 1).UpdateContractValues();
    int presses = 0;
    const engine::Disposable counting = button->OnClick().Subscribe([&presses](const engine::Unit&) { ++presses; });
    // The counting listener sits between two updates. This second one must clear the button's
    // listeners and attach the search alone, or the press below would also raise the count. It
    // also keeps repeated updates from piling up searches.
    Slot(window, 1).UpdateContractValues();
    button->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(presses, 0) << "the search is the button's only listener";
    // The hand is not expected straight after the press, so the search gets twenty frames to place
    // it.
    Frames(20);
    const TutorHand* hand = ItemsStoryFastSearchController::tutorHand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetGameObject().Parent(), Game::HUD->Content->homeButton.Get());
    if (alive) {
        alive->Close();
    }
    Frames(2);
}

TEST_F(ProcessEnergyWindowTest, TheEnergyIconPulsesEveryTwoSeconds)
{
    // An end time one second in the past makes the slot open as finished, the state in which the
    // icon pulses.
    Contracts().SlotTimes.insert_or_assign(1, ENERGY_WINDOW_NOW - 1);
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 1);
    ASSERT_EQ(slot.CurrentState(), SlotState::finished);
    EXPECT_FLOAT_EQ(slot.itemCountGainSeq.Duration(), ProcessEnergySlotView::PULSE_CYCLE);
    const auto scale = [&slot] { return slot.energyGainBigAnimated->GetGameObject().GetTransform().LocalScale().x; };
    // A frame of no length starts the tween at its first value without using up any time, so the
    // steps below add up from 0.
    Frames(1, 0.0f);
    struct Case {
        float Step;
        float Scale;
    };
    // Shrinks to 0.9 by 0.75 s, grows back by 1.75 s, rests until 2 s, and again.
    for (const Case& c : {Case{0.75f, 0.9f}, Case{1.0f, 1.0f}, Case{0.25f, 1.0f}, Case{0.75f, 0.9f}}) {
        // The steps add up to 0.75, 1.75, 2.0 and 2.75 s, and the last is 0.75 s into the second
        // round, where the scale must be 0.9 again.
        Frames(1, c.Step);
        EXPECT_NEAR(scale(), c.Scale, 0.01f);
    }
    // At 3.25 s the second round stands at 1.25 s, halfway through growing back, so the scale lies
    // strictly between 0.9 and 1.
    Frames(1, 0.5f);
    EXPECT_GT(scale(), 0.9f);
    EXPECT_LT(scale(), 1.0f);

    slot.ChangeState(SlotState::needToBuy, false);
    EXPECT_FALSE(slot.itemCountGainSeq.IsActive()) << "rewound";
    // Another 1.5 s of frames would show a pulse that was still running. The scale has to stay at
    // 0.8 instead.
    Frames(5, 0.3f);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
}

TEST_F(ProcessEnergyWindowTest, TheStateFadesAndTheGlossFollow)
{
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 1);
    ASSERT_EQ(slot.CurrentState(), SlotState::start);
    slot.ChangeState(SlotState::finished, true);
    const auto alpha = [](engine::GameObject& part) { return part.GetComponent<engine::CanvasGroup>()->Alpha(); };
    // The zero-length frame puts both groups at their starting alpha, so the first full step below
    // measures the fade from its beginning.
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(alpha(*slot.gloss), 0.0f);
    EXPECT_FLOAT_EQ(alpha(*slot.energyGainPanel), 0.0f);
    // The parts follow one another: after TWEEN_TIME the panel is full and the gloss still at 0,
    // and the gloss needs TWEEN_TIME_2 more.
    Frames(1, slot.TWEEN_TIME);
    EXPECT_FLOAT_EQ(alpha(*slot.energyGainPanel), 1.0f);
    EXPECT_FLOAT_EQ(alpha(*slot.gloss), 0.0f) << "the gloss waits for the panel";
    Frames(1, slot.TWEEN_TIME_2);
    EXPECT_FLOAT_EQ(alpha(*slot.gloss), 1.0f);

    ProcessEnergySlotView& running = Slot(window, 2);
    running.ChangeState(SlotState::working, false);
    engine::Transform& face = running.animationWorking->GetTransform();
    Frames(1, 0.0f);
    EXPECT_FLOAT_EQ(face.LocalScale().x, 0.0f);
    // In-out cubic is 4 * t^3 in its first half: at a quarter of the time 4 * 0.25^3 = 0.0625, and
    // at the half 4 * 0.5^3 = 0.5.
    Frames(1, running.TWEEN_TIME / 4);
    EXPECT_NEAR(face.LocalScale().x, 0.0625f, 0.01f) << "in-out cubic starts slowly";
    Frames(1, running.TWEEN_TIME / 4);
    EXPECT_NEAR(face.LocalScale().x, 0.5f, 0.01f);
    // The remaining half brings the total to one full TWEEN_TIME, where both the scale and the
    // fade must have arrived at 1.
    Frames(1, running.TWEEN_TIME / 2);
    EXPECT_FLOAT_EQ(face.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(alpha(*running.animationWorking), 1.0f);
}

TEST_F(ProcessEnergyWindowTest, ClosingWhileTweensRunKillsThem)
{
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 1);
    slot.ChangeState(SlotState::finished, true);
    // The copies refer to the same running sequences and do not belong to the slot, so they can
    // still be asked after the window has closed.
    const engine::Sequence state = slot.currentSequence;
    const engine::Sequence pulse = slot.itemCountGainSeq;
    ASSERT_TRUE(state.IsActive());
    ASSERT_TRUE(pulse.IsActive());
    window.Close();
    Frames(3, 0.1f);
    EXPECT_FALSE(state.IsActive());
    EXPECT_FALSE(pulse.IsActive());
    // Three more seconds of frames: a tween left running would now act on widgets that are gone.
    Frames(30, 0.1f);
}

TEST_F(ProcessEnergyWindowTest, TheSpeedUpRowSizesItsButtonsOnlyWithoutTheAdvert)
{
    ProcessEnergyWindow& window = Open();
    ProcessEnergySlotView& slot = Slot(window, 2);
    auto& row = slot.speedupContent->AddComponent<engine::HorizontalLayoutGroup>();
    // Starts from false, so a true value at the end can only come from the change of state.
    row.SetChildControlWidth(false);
    slot.ChangeState(SlotState::working, false);
    // The condition the test rests on: the row takes over the buttons' widths because the advert
    // button is hidden.
    ASSERT_FALSE(slot.speedupAdButton->GetGameObject().ActiveSelf()) << "no speed-up advert";
    EXPECT_TRUE(row.ChildControlWidth());
}

// The native advert below the slots, off the island: it only needs the owned
// slots and an advert partner.
class ProcessEnergyNativeAdTest : public test::AdvertFixture {
protected:
    ProcessEnergyNativeAdTest() : test::AdvertFixture(nullptr, true)
    {
        // The network has to be set up first, as the subscription below goes to its operation
        // manager.
        UseNetwork();
        Game::User->Expedition = std::make_shared<UserExpedition>();
        // Keeps the operations themselves, not their text, so that ShownPoints can tell by type
        // which of them report an advert.
        _queued = Manager().OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { _sent.push_back(operation); });
    }
    ~ProcessEnergyNativeAdTest() override { _queued.Dispose(); }
    // A loaded native advert served at the window's point.
    void AddNativeAdvert()
    {
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        // Marked ready by hand, since no advertising library is started in the test.
        admob.Inited = true;
        // This is a static member, so it outlives the component and the case, and the test resets
        // it before each round.
        AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Fresh milk"}};
        Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
        AddPartner(AddPoint(ProcessEnergyWindow::AD_NATIVE_BANNER_ENERGY, "nbanner"), "admob");
    }
    // Picks out the advert reports and ignores whatever else was queued, giving the point id of
    // each in sending order.
    std::vector<int> ShownPoints() const
    {
        std::vector<int> points;
        for (const auto& operation : _sent) {
            if (const auto* show = dynamic_cast<const ShowAdOperation*>(operation.get())) {
                points.push_back(show->RequestObject()->PointId);
            }
        }
        return points;
    }
    // Forgets what was sent so far, so setting up an advert does not count as the window's own
    // report.
    void Record() { _sent.clear(); }

private:
    std::vector<std::shared_ptr<IOperation>> _sent;
    engine::Disposable _queued;
};

// Shown, the advert is reported to the server and drawn in the window's own
// widgets; with fewer slots or no advert the place stays empty and nothing is reported.
TEST_F(ProcessEnergyNativeAdTest, TheNativeAdvertShowsFilledAndReportedOnlyWithThreeSlotsOwned)
{
    struct Case {
        const char* Name;
        int Owned;
        bool Advert;
        bool Shown;
    };
    // The advert needs exactly three owned slots: 2 is too few and 4 is too many, each with an
    // advert ready. The last case has the right number and no advert.
    for (const Case& c : {Case{"3 owned and an advert", 3, true, true}, Case{"2 owned", 2, true, false},
             Case{"4 owned", 4, true, false}, Case{"3 owned, no advert", 3, false, false}}) {
        SCOPED_TRACE(c.Name);
        Game::User->Expedition->SlotsCount = c.Owned;
        // The first case leaves an advert point and a loaded advert behind. Without clearing both,
        // the case without an advert would still find one.
        Ads().All.clear();
        AdmobAdvertising::NativeAd.reset();
        if (c.Advert) {
            AddNativeAdvert();
        }
        Record();
        ProcessEnergyWindow* window = ProcessEnergyWindow::Of(*Windows);
        ASSERT_NE(window, nullptr);
        engine::GameObject* place = window->nativeAdView.Get();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->ActiveSelf(), c.Shown);
        EXPECT_EQ(ShownPoints(), c.Shown ? std::vector<int>{ProcessEnergyWindow::AD_NATIVE_BANNER_ENERGY} : std::vector<int>{});
        const NativeAdView* view = place->GetComponent<NativeAdView>();
        // The view component may be missing altogether when nothing is shown, so the null check
        // comes before the question of whether it is filled.
        EXPECT_EQ(view != nullptr && view->IsInited(), c.Shown);
        if (c.Shown) {
            engine::GameObject* headline = Util::FindInChildrenRecursively(place, "adHeadline");
            ASSERT_NE(headline, nullptr) << "the layout has the advert's headline";
            // The text is the headline put into the advert above, which shows that the window's
            // own widget was filled and not just made visible.
            EXPECT_EQ(headline->GetComponent<engine::Text>()->GetText(), "Fresh milk");
        }
        window->Close();
        // Thirty frames let the window finish closing, so the next round opens it afresh with the
        // new number of slots.
        Frames(30);
    }
}

} // namespace
