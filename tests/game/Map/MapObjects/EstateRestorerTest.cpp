// The estate restorer and his car on the farm: hidden and still before his
// tutorial, then strolling with his item bubble three seconds in every nine;
// a tap on him, his bubble or his car opens his orders window. Staged on the
// farm without a catalogue entity, he, his car and the bomber are named on the
// map by their model ids as keys, which the sample's texts carry.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Game.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/MapObjects/EstateRestorerCar.h"
#include "Map/MapObjects/EstateRestorerPers.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "Static/Items/Item.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/io/AppFolders.h"
#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes the windows map objects open instead of opening them.
class WindowNotes : public MapObjectPanels {
public:
    // Both the fixture and this object hold the list, so the names can still be read through the
    // fixture although MapObjectPanels owns the object.
    WindowNotes(engine::Handle<FloatingPanelsManager> manager, std::shared_ptr<std::vector<std::string>> opened)
        : MapObjectPanels(std::move(manager)), _opened(std::move(opened))
    {
    }
    // The second argument is dropped, so nothing passed there ever runs. Repeated names are kept,
    // which lets a test count the openings.
    void OpenWindow(const std::string& windowName, const std::function<void()>&) override { _opened->push_back(windowName); }

private:
    std::shared_ptr<std::vector<std::string>> _opened;
};

class EstateRestorerTest : public test::FloatingPanelsFixture {
protected:
    static constexpr int MILK = 10;

    EstateRestorerTest()
    {
        // Opened has its initial value by now, because member initializers run before the
        // constructor body. The notes are in place before a test creates its first map object, so
        // each tap is recorded.
        MapObjectPanels::SetInstance(std::make_unique<WindowNotes>(engine::Handle<FloatingPanelsManager>(Manager), Opened));
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        // One order with key 1: two of item 10 wanted, seven of item 1 given. MILK is the wanted
        // item, the one the bubble is expected to show.
        const auto record = engine::json::FromText<ServerEstateRestorer>(
            R"({"orders": {"1": {"in_items": [{"id": 10, "cnt": 2}], "out_items": [{"id": 1, "cnt": 7}]}}})");
        Game::User->UserEstate2Data->UserEstateRestorer->Update(&*record);
    }
    ~EstateRestorerTest() override
    {
        // This body runs before the base fixture's destructor, so the panels built on Manager are
        // dropped while the base fixture still stands.
        MapObjectPanels::SetInstance(nullptr);
        Game::User->UserEstate2Data.reset();
        Game::User->Settings.reset();
    }

    // Sets only the stored flag. Called before the first Restorer() it gives a restorer who starts
    // out shown and strolling; one who already stands has to be switched on separately.
    static void TutorialDone() { Game::User->Settings->SetInt(RestorerTutor::TUTOR_KEY, 1); }
    template <class T>
    T& Create(IsoCell size)
    {
        T& created = Game::Map()->CreateIsoObject<T>(size);
        Game::Map()->AddChild(created);
        return created;
    }
    // He is created on the first call, so the place of that call in a test decides whether he
    // starts before or after the tutorial. Strolls() and Bubble() come through here too and may be
    // what creates him.
    EstateRestorerPers& Restorer()
    {
        if (_restorer == nullptr) {
            _restorer = &Create<EstateRestorerPers>({1, 1});
        }
        return *_restorer;
    }
    bool Strolls() { return dynamic_cast<IsoRandomMovableLogic*>(Restorer().MovableLogic())->IsRandomMoving(); }
    // "shown" or "hidden" each second for `seconds`, repeats folded, with their lengths.
    std::vector<std::pair<std::string, int>> Bubble(int seconds)
    {
        // Folds the samples into runs: hidden, hidden, shown becomes {hidden, 2}, {shown, 1}. The
        // lengths add up to `seconds`, and two neighbouring runs never have the same name.
        std::vector<std::pair<std::string, int>> seen;
        for (int second = 0; second < seconds; ++second) {
            Frame(1.0f);
            engine::GameObject* bubble = Restorer().ItemPanel().Get();
            // A bubble that was never made and one that is switched off both count as hidden.
            const std::string now = bubble != nullptr && bubble->ActiveSelf() ? "shown" : "hidden";
            if (seen.empty() || seen.back().first != now) {
                // A new run starts at zero because the increment below counts the current second
                // for new and continued runs alike.
                seen.emplace_back(now, 0);
            }
            ++seen.back().second;
        }
        return seen;
    }

    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();

private:
    EstateRestorerPers* _restorer = nullptr;
};

using Rhythm = std::vector<std::pair<std::string, int>>;

TEST_F(EstateRestorerTest, BeforeHisTutorialBothAreHiddenAndHeStandsWithoutABubbleTillTheTutorialShowsHim)
{
    auto& car = Create<EstateRestorerCar>(EstateRestorerCar::SIZE);
    EXPECT_FALSE(car.IsShowed());
    EXPECT_EQ(car.Position(), EstateRestorerCar::DEFAULT_POSITION);
    EXPECT_FALSE(Restorer().IsShowed());
    EXPECT_FALSE(Strolls());
    EXPECT_EQ(Bubble(7), (Rhythm{{"hidden", 7}}));
    EXPECT_FLOAT_EQ(Restorer().Time(), EstateRestorerPers::SHOW_TIME) << "the timer runs on, every three seconds";

    TutorialDone();
    // He was created before the flag was set, so strolling and visibility are switched on by hand
    // here.
    Restorer().RandomMoving(true);
    Restorer().SetIsShowed(true);
    // The next tick of the three-second timer asks for the bubble, which comes a frame later.
    EXPECT_EQ(Bubble(13), (Rhythm{{"hidden", 2}, {"shown", 2}, {"hidden", 6}, {"shown", 3}}));
    EXPECT_TRUE(Strolls());
}

TEST_F(EstateRestorerTest, AfterHisTutorialHeShowsHisBubbleThreeSecondsInEveryNineFromTheStart)
{
    TutorialDone();
    EXPECT_TRUE(Create<EstateRestorerCar>(EstateRestorerCar::SIZE).IsShowed());
    EXPECT_TRUE(Restorer().IsShowed());
    EXPECT_TRUE(Strolls());
    // The runs add up to the 20 seconds sampled. The first showing is sampled only twice; from
    // then on six hidden and three shown make the period of nine. The last sample is a shown one,
    // so the panel is there for the checks below.
    EXPECT_EQ(Bubble(20), (Rhythm{{"shown", 2}, {"hidden", 6}, {"shown", 3}, {"hidden", 6}, {"shown", 3}}));
    auto* view = Restorer().ItemPanel()->GetComponentInChildren<ItemCountView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetItem(), nullptr);
    EXPECT_EQ(view->GetItem()->Id, MILK) << "the item of his order";
}

TEST_F(EstateRestorerTest, ATapOnTheCarOnHimOrOnHisBubbleOpensHisOrdersWindow)
{
    TutorialDone();
    auto& car = Create<EstateRestorerCar>(EstateRestorerCar::SIZE);
    Restorer();
    // One second is enough for the bubble to come up, as the rhythm test shows, so its button
    // exists when it is looked up below.
    Bubble(1);
    car.OnClick();
    Restorer().OnClick();
    engine::GameObject* bubble = Restorer().ItemPanel().Get();
    ASSERT_NE(bubble, nullptr);
    // Pushes a click straight into the button's stream, without going through touch input.
    bubble->Find("btn")->GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    Frames(2);
    // One entry for each of the three taps, and no other window among them.
    EXPECT_EQ(*Opened, (std::vector<std::string>(3, "EstateRestorerWindow")));
}

TEST_F(EstateRestorerTest, HeHisCarAndTheBomberHaveTheirMapNamesInEveryLanguageOfTheSample)
{
    for (const char* language : {"en", "ru", "pt"}) {
        std::ifstream file(engine::AppFolders::RepositoryData() / "sample" / "static"
            / ("lang_main_" + std::string(language) + ".json"));
        const auto texts = engine::json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        // Stops at the first language whose file does not hold a JSON object, since the lookups
        // below dereference the result.
        ASSERT_TRUE(texts && texts->is_object()) << language;
        for (const char* key : {EstateRestorerPers::MODEL_ID, EstateRestorerCar::MODEL_ID, BomberJack::NAME}) {
            // The key is tested first, so the lookup on the right never runs for a missing one. An
            // empty text fails as well.
            EXPECT_TRUE(texts->contains(key) && !(*texts)[key].get<std::string>().empty()) << language << ": " << key;
        }
    }
}

} // namespace
