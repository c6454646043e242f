// The client against the development server: after the game has loaded, the
// server's settings file changes (new values, a new number), and the soft
// reload that follows a long absence brings the changed file. The settings
// record the game already holds takes the new values and stays the same
// object, as do the records of the files that did not change.

// The catalogue's settings record is named unqualified inside engine::json, so
// it must be declared before the device store of the same name.
#include "Static/Settings.h"

#include "integration/DevServerWire.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameReloader.h"
#include "GameScenes.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CatalogueSoftReloadTest : public GameStartFixture {
protected:
    CatalogueSoftReloadTest() : GameStartFixture("catalogue-soft-reload") {}
};

TEST_F(CatalogueSoftReloadTest, AChangedFileMergesIntoTheRecordsTheGameHolds)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    const Settings* settings = Game::Settings();
    ASSERT_NE(settings, nullptr);
    const int before = settings->LEVEL_NEED_CHANGE_POSITION_TUTOR;
    const std::shared_ptr<Entity> mill = Game::Static->Entities->Get(300);
    ASSERT_NE(mill, nullptr);

    const auto changed = devserver_wire::Post(
        _server.HttpPort(), "/devserver/tutor_settings", R"({"LEVEL_NEED_CHANGE_POSITION_TUTOR": )" + std::to_string(before + 1) + "}");
    ASSERT_EQ(changed.Status, 200u) << changed.Body;
    bool reloaded = false;
    GameReloader::SoftReloadAfterDisable().Then([&] { reloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return reloaded && FullyLoaded(); }));

    EXPECT_EQ(Game::Settings(), settings) << "the record the game held";
    EXPECT_EQ(settings->LEVEL_NEED_CHANGE_POSITION_TUTOR, before + 1) << "took the changed file's value";
    EXPECT_EQ(Game::Static->Entities->Get(300), mill) << "an unchanged file's record stays the same object";
}

} // namespace
