// The story actions that hold a scene put the current map in a cut scene under
// their key, on the home farm too, whose deferreds come only when first asked.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the actions that hold a scene on the bench farm and checks the cut-scene keys they leave on
// the map. The farm's MapDeferredsComponent is removed before each action, so the action itself
// has to bring it back in order to set its key. Features that wait for the end of a cut scene do
// so through that component's promise, which must stay pending while the key is held.
class StoryCutSceneTest : public test::BenchFarmFixture {
protected:
    StoryCutSceneTest() { AbstractAction::ResetStatics(); }
    ~StoryCutSceneTest() override { AbstractAction::ResetStatics(); }

    std::shared_ptr<AbstractAction> Scene(const std::string& node) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), Quest.get());
    }

    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

TEST_F(StoryCutSceneTest, AHoldingActionPutsTheFarmInACutSceneUnderItsKey)
{
    struct Case {
        const char* Action;
        const char* Key;
    };
    // The key is not always the action's type: "lock_all" holds under "lock_action" and "lock_cam"
    // under "lock_camera".
    const Case cases[] = {
        {R"({"type": "lock_all"})", "lock_action"},
        {R"({"type": "lock_cam"})", "lock_camera"},
        {R"({"type": "touch_lock"})", "touch_lock"},
        {R"({"type": "wide_screen_on"})", "wide_screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        MapBase* farm = Game::Map();
        ASSERT_NE(farm, nullptr);
        // Besides forcing the action to create the component, this drops the key of the previous
        // case, which would otherwise keep the end-of-scene promise pending by itself.
        farm->DestroyComponent<MapDeferredsComponent>();
        Scene(c.Action)->Run();
        // Read only after the action has run, since the component was removed above and a null
        // here means the action never reached it.
        const auto* deferreds = farm->GetMapComponent<MapDeferredsComponent>();
        ASSERT_NE(deferreds, nullptr) << "the action reaches the farm's deferreds";
        EXPECT_TRUE(deferreds->HasCutSceneKey(c.Key));
        EXPECT_TRUE(deferreds->WaitCutSceneEndPromise().IsPending()) << "waiting features wait for it";
    }
}

} // namespace
