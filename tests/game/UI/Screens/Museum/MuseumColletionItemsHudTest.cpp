// The museum HUD on the stepped clock: found parts shown one by one with the
// owned/needed counter, collection after collection, the wait for the
// farmer-pass tutorial window, the museum opened on a completed collection,
// and a part of a collection the museum does not list.

#include "game/UI/Screens/Museum/MuseumFixture.h"

#include "Static/Areas/Areas.h"
#include "UI/Screens/Museum/MuseumCollectionItem.h"
#include "UI/Screens/Museum/MuseumColletionItemsHud.h"
#include "UI/Screens/Museum/MuseumScreen.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int VASE = 50;

// Stands for the tutorial window of the farmer pass, which the HUD knows by its class name.
class FarmerPassWindowTutor : public AbstractWindow {};

class MuseumColletionItemsHudTest : public test::MuseumFixture {
protected:
    MuseumColletionItemsHudTest()
    {
        const auto panel = WindowTemplates::Load("HUD/MuseumColletionItemsHud",
            [](engine::GameObject& root) { MuseumColletionItemsHud::Attach(root); });
        EXPECT_TRUE(panel.has_value());
        if (panel) {
            Hud = panel->Instantiate(nullptr).GetComponent<MuseumColletionItemsHud>();
            Hud->Init(Windows);
        }
    }

    // The part is owned and starts its first flight to the counters.
    static void Find(int part)
    {
        Hold({{part, 1}});
        Items().OnDropStart(ItemCount(part, 1), Areas::FARM);
    }
    // The part's flight lands: it counts as held again.
    static void Land(int part) { Items().OnDropFinish(ItemCount(part, 1), Areas::FARM); }
    bool Visible() const { return Hud->GetGameObject().ActiveSelf(); }
    std::string Counter() const { return Hud->collectionProgessField->GetText(); }
    MuseumColletionItemsHud* Hud = nullptr;
};

TEST_F(MuseumColletionItemsHudTest, TwoPartsOfOneCollectionAreAddedOneByOneAndThePanelFadesOut)
{
    Hold({{951, 1}, {952, 1}});
    Find(953);
    Find(954);
    Seconds(1.4f);
    EXPECT_FALSE(Visible()) << "the panel waits 1.5 s before it shows";
    LogRecord log;
    std::vector<std::string> counters;
    int lastChange = 0;
    int closedAt = 0;
    for (int frame = 1; frame < static_cast<int>(9.0f / FRAME) && closedAt == 0; ++frame) {
        Frame();
        if (Visible() && (counters.empty() || counters.back() != Counter())) {
            counters.push_back(Counter());
            lastChange = frame;
        } else if (!Visible() && !counters.empty()) {
            closedAt = frame;
        }
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"2/6", "3/6", "4/6"}));
    std::vector<std::string> pictures;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        if (line.starts_with("No image img/museum/coll_50/")) {
            pictures.push_back(line.substr(line.size() - 1));
        }
    }
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"2", "3", "4"})) << "one picture a part";
    // The last part grows back in 0.5 s, the panel waits 1.5 s and fades out in 0.5 s.
    EXPECT_NEAR((closedAt - lastChange) * FRAME, 2.5f, 0.1f);
    EXPECT_FALSE(Hud->Opened());
    EXPECT_EQ(Windows->GetOpenWindow<MuseumScreen>(), nullptr) << "the vase is not complete";
}

TEST_F(MuseumColletionItemsHudTest, AnotherGroupHidesThePlinthAndTheLightBetweenCollections)
{
    struct Case {
        const char* name;
        int secondPart;
        std::vector<std::string> counters;
        bool lightHides;
    };
    const std::vector<Case> cases = {
        {"another group", 951, {"0/2", "1/2", "0/6", "1/6"}, true},
        {"the same group", 923, {"1/2", "2/2", "0/1", "1/1"}, false},
    };
    // The first flight of an item is the one celebrated: each case finds a part of collection 1 of its own.
    const int firstParts[] = {PART_A, PART_B};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Find(firstParts[i]);
        Find(c.secondPart);
        float smallestLight = 1;
        std::vector<std::string> counters;
        for (int frame = 0; frame < static_cast<int>(9.0f / FRAME) && Hud->Opened(); ++frame) {
            Frame();
            if (!Visible()) {
                continue;
            }
            if (counters.empty() || counters.back() != Counter()) {
                counters.push_back(Counter());
            }
            if (counters.size() > 2) {
                continue;
            }
            smallestLight = std::min(smallestLight, Hud->museumLight->GetTransform().LocalScale().x);
        }
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(smallestLight == 0, c.lightHides);
        EXPECT_FLOAT_EQ(Hud->museumLight->GetTransform().LocalScale().x, 1) << "the light comes back";
        EXPECT_FALSE(Hud->Opened());
    }
}

TEST_F(MuseumColletionItemsHudTest, APartFoundDuringTheFarmerPassTutorialWaitsUntilEveryWindowClosed)
{
    auto& tutor = engine::GameObject::Create("FarmerPassWindowTutor").AddComponent<FarmerPassWindowTutor>();
    Windows->Push(tutor);
    Find(953);
    Seconds(3);
    EXPECT_FALSE(Hud->Opened());
    EXPECT_FALSE(Visible());
    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(2);
    EXPECT_TRUE(Hud->Opened());
    Seconds(0.15f);
    EXPECT_TRUE(Visible()) << "after all windows closed the panel opens after 0.1 s";
}

TEST_F(MuseumColletionItemsHudTest, APartThatCompletesItsCollectionOpensTheMuseumOnItAfterTheFade)
{
    Hold({{PART_A, 1}});
    Find(PART_B);
    Seconds(1);
    Land(PART_B);
    Seconds(7);
    EXPECT_FALSE(Visible());
    auto* museum = Windows->GetOpenWindow<MuseumScreen>();
    ASSERT_NE(museum, nullptr);
    EXPECT_EQ(museum->museumTabs->SubLastBookmarkID(), 1);
    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(30);
}

TEST_F(MuseumColletionItemsHudTest, APartOfACollectionTheMuseumDoesNotListIsOnlyLogged)
{
    LogRecord log;
    Find(959);
    Find(COINS);
    Seconds(2);
    EXPECT_FALSE(Hud->Opened());
    EXPECT_FALSE(Visible());
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "MuseumColletionItemsHud collection 77 not found in available_colls"),
        warnings.end());
}

} // namespace
