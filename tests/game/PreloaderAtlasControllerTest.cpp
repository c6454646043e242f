/*
 * Follows a preloader picture from the id the game is given to the file used as background.
 * SetAtlas stores a new id, Check fetches the asset and saves it locally, and
 * GetCurrentPreloaderBackground reads the saved file. Pictures come from FakePreloaderPictures,
 * which holds assets and files in maps and records loads, reads and deletions. The current id, the
 * folder and the picture source are set through static methods, so the fixture points them at its
 * own folder and fake.
 */
#include "PreloaderAtlasController.h"

#include "game/FakePreloaderPictures.h"
#include "game/GameLoopFixture.h"
#include "game/SceneUiFixture.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PreloaderAtlasControllerTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the folder already exists here, and
    // Controller is created before the settings and pictures are in place.
    PreloaderAtlasControllerTest()
    {
        engine::Settings::Configure(_folder.Path());
        PreloaderAtlasController::SetPersistentFolder(_folder.Path());
        PreloaderAtlasController::SetPictures(Pictures);
    }
    ~PreloaderAtlasControllerTest() override { PreloaderAtlasController::SetPictures(nullptr); }

    std::filesystem::path LocalFile(const std::string& id) const { return _folder.Path() / "preloaders" / id; }

    std::shared_ptr<FakePreloaderPictures> Pictures = std::make_shared<FakePreloaderPictures>();
    PreloaderAtlasController Controller;
    LogRecord Log;

private:
    ScratchFolder _folder;
};

// The id already stored, no id, an empty one and one of blanks leave everything as it was. No file
// exists for "summer", yet NeedToLoad stays false: a stored id does not by itself ask for a load.
TEST_F(PreloaderAtlasControllerTest, SetAtlasIgnoresTheStoredIdAndEmptyValues)
{
    const std::vector<std::optional<std::string>> ignored{"summer", std::nullopt, "", "  \t"};
    for (const auto& value : ignored) {
        PreloaderAtlasController::SetAtlasId("summer");
        Controller.SetAtlas(value);
        EXPECT_EQ(PreloaderAtlasController::CurrentAtlasId(), "summer");
        EXPECT_FALSE(Controller.NeedToLoad());
    }
    EXPECT_TRUE(Pictures->Deleted.empty());
}

TEST_F(PreloaderAtlasControllerTest, ANewIdDropsTheOldPictureAndIsFetchedByTheNextCheck)
{
    PreloaderAtlasController::SetAtlasId("summer");
    Controller.SetAtlas("winter");
    // The old picture is deleted and the new id stored at once, before the new picture has been
    // fetched.
    EXPECT_EQ(Pictures->Deleted, (std::vector{LocalFile("summer")}));
    EXPECT_EQ(PreloaderAtlasController::CurrentAtlasId(), "winter");
    EXPECT_TRUE(Controller.NeedToLoad());
    EXPECT_EQ(Log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"New preloader atlas name getted: winter"}));

    Pictures->Assets["img/preloaders/winter"] = engine::Sprite{"img/preloaders/winter.png", {1024, 768}};
    Controller.Check();
    EXPECT_FALSE(Controller.NeedToLoad());
    ASSERT_EQ(Pictures->Files.count(LocalFile("winter")), 1u);
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"Preloader atlas 'winter' saved to local storage"}));

    // The picture is now stored, so a second check must not load the asset again.
    Controller.Check();
    EXPECT_EQ(Pictures->AssetLoads.size(), 1u);
}

// Assets is empty here, so the load fails. Clearing the id means the background request resolves
// at once, without trying to read a file.
TEST_F(PreloaderAtlasControllerTest, AnAssetThatDoesNotComeClearsTheId)
{
    Controller.SetAtlas("winter");
    Controller.Check();
    EXPECT_EQ(PreloaderAtlasController::CurrentAtlasId(), std::nullopt);
    EXPECT_EQ(Log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{"Preloader atlas 'img/preloaders/winter' not loaded"}));
    EXPECT_TRUE(Controller.GetCurrentPreloaderBackground().IsResolved());
    EXPECT_TRUE(Pictures->FileReads.empty());
}

// The id is known but its file is gone. The request yields no sprite, keeps the id and marks the
// picture for loading, so the next Check restores the file under the same id.
TEST_F(PreloaderAtlasControllerTest, AMissingPictureFileIsFetchedAgainUnderItsId)
{
    PreloaderAtlasController::SetAtlasId("summer");
    bool none = false;
    Controller.GetCurrentPreloaderBackground().Done(
        [&](const std::optional<engine::Sprite>& sprite) { none = !sprite.has_value(); });
    EXPECT_TRUE(none);
    EXPECT_EQ(PreloaderAtlasController::CurrentAtlasId(), "summer");
    EXPECT_TRUE(Controller.NeedToLoad());

    Pictures->Assets["img/preloaders/summer"] = engine::Sprite{"img/preloaders/summer.png", {1024, 768}};
    Controller.Check();
    EXPECT_EQ(Pictures->AssetLoads, (std::vector<std::string>{"img/preloaders/summer"}));
    EXPECT_EQ(Pictures->Files.count(LocalFile("summer")), 1u);
}

TEST_F(PreloaderAtlasControllerTest, AStoredPictureIsTheBackground)
{
    PreloaderAtlasController::SetAtlasId("summer");
    Pictures->Files[LocalFile("summer")] = engine::Sprite{"summer.png", {1024, 768}};
    std::optional<engine::Sprite> background;
    Controller.GetCurrentPreloaderBackground().Done([&](const std::optional<engine::Sprite>& sprite) {
        background = sprite;
    });
    ASSERT_TRUE(background.has_value());
    EXPECT_EQ(background->PicturePath, "summer.png");
    EXPECT_FALSE(Controller.NeedToLoad());
}

TEST_F(PreloaderAtlasControllerTest, AnIdThatIsNotAPlainFileNameIsRefused)
{
    PreloaderAtlasController::SetAtlasId("summer");
    // The id becomes the last part of the local path, so "../../prefs.json" would lead out of the
    // preloaders folder. The refusal comes before the old picture is dropped, which is why Deleted
    // stays empty.
    for (std::string id : {"../../prefs.json", "a/b", "..", "a\\b"}) {
        Controller.SetAtlas(id);
        EXPECT_EQ(PreloaderAtlasController::CurrentAtlasId(), "summer") << id;
    }
    EXPECT_TRUE(Pictures->Deleted.empty());
    EXPECT_FALSE(Controller.NeedToLoad());
}

} // namespace
