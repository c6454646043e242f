/*
 * Exercises loading, caching, updating and releasing content catalogues and the asset files they
 * point to, against a fake web server and a temporary folder. The fixture serves a hash and a
 * manifest at one remote address, and tests that need a library build it from the fixture's
 * options, so a second library on the same folders acts as a later run. Tests change the server's
 * answers by serving, removing or holding addresses, then count requests to tell a network read
 * from a disk read. The last test puts its own fetcher in place of the fake server and steps an
 * application clock to check the time limits.
 */
#include "engine/io/ContentCatalogs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/FakeWeb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::ContentCatalog;
using engine::ContentCatalogs;
using engine::ContentStatus;

// Ends with a slash, so tests append file names directly; relative manifest paths such as
// "spine/farmer.json" are expected to be requested beneath it too.
const std::string Remote = "http://cdn.test/Android/";

// Four entries under three keys: "Spine/farmer" has two types, so a look-up needs both key and
// type. The paths cover a relative one, two with a placeholder to be replaced, and a Template path
// that names no file. The farmer sizes, 300 and 40, give the 340 that the download size test
// expects.
const std::string Manifest = R"({"entries": [
    {"key": "Spine/farmer", "type": "SkeletonData", "path": "spine/farmer.json", "size": 300},
    {"key": "Spine/farmer", "type": "Texture", "path": "{RemoteLoadPath}/spine/farmer.png", "size": 40},
    {"key": "Windows/BankWindow", "type": "Template", "path": "UI/Bank"},
    {"key": "sound/gameplay_sfx/coins", "type": "AudioClip", "path": "{RuntimePath}/coins.wav", "size": 7}
]})";

// An exception_ptr cannot be inspected directly, so the exception is thrown again and caught to
// read its text. The pointer must not be null, which is why callers assert the Failed status
// first.
std::string Message(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

// Google Test builds a new fixture object for each test, so files and served answers do not carry
// over from one test to the next.
class ContentCatalogsTest : public testing::Test {
protected:
    // The random number in the folder name keeps test processes that run side by side out of each
    // other's files.
    ContentCatalogsTest() : Root(fs::temp_directory_path() / ("content-test-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(Root / "runtime");
        // The log outlives the fixture, so the sink's number is kept for the destructor to remove
        // it.
        Quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
        Web.Serve(Remote + "main.hash", "h1\n");
        Web.Serve(Remote + "main.json", Manifest);
    }
    ~ContentCatalogsTest() override
    {
        engine::Log::RemoveSink(Quiet);
        fs::remove_all(Root);
    }

    // Names the folders without creating the persistent and cache ones. Each call gives the same
    // folders and the same fake server, so libraries built one after another share what is kept on
    // disk. The values are matched by position and must follow the order of the fields in Options.
    ContentCatalogs::Options Options()
    {
        return {Web.Fetcher(), Root / "runtime", Root / "persistent", Root / "cache"};
    }

    // An output stream does not create folders, so the parents are made first. An existing file is
    // overwritten, which the corrupt cache test relies on.
    void Write(const fs::path& file, const std::string& text) const
    {
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the function returns.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path Root;
    test::FakeWeb Web;
    int Quiet = 0;
};

// Keys are listed in order of first appearance, with the repeated one given once. A known key with
// the wrong type finds nothing, and neither does "Spine", which is only the beginning of a key;
// Find ignores the type and gives both farmer entries.
TEST_F(ContentCatalogsTest, ManifestGivesKeysOnceInOrderAndLocatesByType)
{
    std::string error;
    auto catalog = ContentCatalog::Parse(Manifest, "main.json", error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(catalog->Keys(), (std::vector<std::string>{"Spine/farmer", "Windows/BankWindow", "sound/gameplay_sfx/coins"}));
    ASSERT_TRUE(catalog->Locate("Spine/farmer", "Texture"));
    EXPECT_EQ(catalog->Locate("Spine/farmer", "Texture")->Size, 40);
    EXPECT_FALSE(catalog->Locate("Spine/farmer", "AudioClip"));
    EXPECT_FALSE(catalog->Locate("Spine", "Texture"));
    EXPECT_EQ(catalog->Find("Spine/farmer").size(), 2U);
}

// Separates text that cannot be read as a manifest from a manifest with bad entries. Empty text, a
// top-level array and cut-off JSON give null. An "entries" value that is no list reads as zero
// entries. An entry without a path, one with an empty key and a bare number are all dropped,
// leaving 0 of 3, while a size of the wrong type does not cost the entry its place.
TEST_F(ContentCatalogsTest, UnusableManifestsAndEntries)
{
    struct Case {
        const char* Text;
        bool Reads;
        std::size_t Entries;
    };
    const Case cases[] = {
        {"", false, 0},
        {"[1, 2]", false, 0},
        {"{\"entries\": 5}", true, 0},
        {R"({"entries": [{"key": "a", "type": "Sprite"}, {"key": "", "type": "Sprite", "path": "p"}, 7]})", true, 0},
        {R"({"entries": [{"key": "a", "type": "Sprite", "path": "a.png", "size": "big"}]})", true, 1},
        {R"({"entries": [{"key": "a", "type": "Sprite", "path": "a.png"})", false, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto catalog = ContentCatalog::Parse(c.Text, "bad.json", error);
        EXPECT_EQ(catalog != nullptr, c.Reads) << c.Text;
        EXPECT_EQ(catalog ? catalog->Entries().size() : 0, c.Entries) << c.Text;
        // Error text and catalogue exclude each other: the text is empty exactly when a catalogue
        // comes back.
        EXPECT_EQ(error.empty(), c.Reads) << c.Text;
    }
}

// The status is checked straight after the call, with nothing stepped or released in between, and
// the request list must stay empty at the end. Both a plain path and a file URL are covered.
TEST_F(ContentCatalogsTest, LocalCatalogueIsReadAtOnceAndAMissingOneFails)
{
    ContentCatalogs library(Options());
    Write(Root / "local" / "main.json", Manifest);
    auto loaded = library.LoadContentCatalog((Root / "local" / "main.json").string());
    ASSERT_EQ(loaded.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(library.Locators().size(), 1U);

    auto missing = library.LoadContentCatalog("file://" + (Root / "local" / "none.json").string());
    ASSERT_EQ(missing.Status(), ContentStatus::Failed);
    EXPECT_NE(Message(missing.OperationException()).find("none.json"), std::string::npos);
    EXPECT_TRUE(Web.Requests().empty());
}

TEST_F(ContentCatalogsTest, DownloadedCatalogueIsKeptAndReadAgainWhileItsHashHolds)
{
    {
        // The inner scope destroys this library before the next one is built, so only the copy on
        // disk can carry over.
        ContentCatalogs first(Options());
        ASSERT_EQ(first.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    }
    EXPECT_EQ(Web.Count(Remote + "main.json"), 1);

    ContentCatalogs second(Options());
    auto again = second.LoadContentCatalog(Remote + "main.json");
    ASSERT_EQ(again.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(again.Result()->Keys().size(), 3U);
    // The hash is asked for on each load, making 2, while the catalogue itself stays at 1 request.
    EXPECT_EQ(Web.Count(Remote + "main.hash"), 2);
    EXPECT_EQ(Web.Count(Remote + "main.json"), 1) << "the cached copy serves an unchanged hash";

    // The manifest's bytes are unchanged here; the new hash alone makes the kept copy stale and
    // raises the count from 1 to 2.
    Web.Serve(Remote + "main.hash", "h2");
    ContentCatalogs third(Options());
    ASSERT_EQ(third.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Web.Count(Remote + "main.json"), 2) << "a new hash downloads the catalogue";
}

TEST_F(ContentCatalogsTest, CorruptCachedCopyOrMissingHashDownloadsTheCatalogue)
{
    ContentCatalogs library(Options());
    ASSERT_EQ(library.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    // Cuts the kept catalogue short so that it no longer parses. The served hash stays the same,
    // so the second download is due to the unreadable copy and not to a change on the server.
    for (const auto& file : fs::directory_iterator(library.CatalogCacheFolder())) {
        if (file.path().extension() == ".json") {
            Write(file.path(), "{\"entries\": [");
        }
    }
    ASSERT_EQ(library.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Web.Count(Remote + "main.json"), 2);

    // With no hash to compare, the kept copy cannot be confirmed as current, so the catalogue is
    // downloaded a third time and the load still succeeds.
    Web.Remove(Remote + "main.hash");
    ASSERT_EQ(library.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Web.Count(Remote + "main.json"), 3);
}

TEST_F(ContentCatalogsTest, FailedDownloadFailsWithTheUrl)
{
    ContentCatalogs library(Options());
    // Only the catalogue answers 500; its hash is still served, so the failure comes from the
    // catalogue download and the message has to name that address.
    Web.Serve(Remote + "main.json", "", 500);
    auto loaded = library.LoadContentCatalog(Remote + "main.json");
    ASSERT_EQ(loaded.Status(), ContentStatus::Failed);
    EXPECT_NE(Message(loaded.OperationException()).find(Remote + "main.json"), std::string::npos);
    EXPECT_TRUE(library.Locators().empty());

    // Holding back the hash keeps the load waiting before the catalogue is requested. The
    // catalogue is repaired in the meantime, so letting the hash go completes the load, and the
    // earlier failure leaves no trace.
    Web.Hold(Remote + "main.hash");
    auto waiting = library.LoadContentCatalog(Remote + "main.json");
    EXPECT_FALSE(waiting.IsDone());
    Web.Serve(Remote + "main.json", Manifest);
    Web.LetGo(Remote + "main.hash");
    EXPECT_EQ(waiting.Status(), ContentStatus::Succeeded);
}

TEST_F(ContentCatalogsTest, AssetFilesAreResolvedDownloadedOnceAndHeldUntilReleased)
{
    ContentCatalogs library(Options());
    // Has no slash at the end because the manifest path brings its own after the placeholder.
    library.RemoteLoadPath = "http://bundles.test/Android";
    Web.Serve(Remote + "spine/farmer.json", "{\"bones\": []}");
    Web.Serve("http://bundles.test/Android/spine/farmer.png", "png bytes");
    Write(Root / "runtime" / "coins.wav", "wav bytes");
    ASSERT_EQ(library.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);

    auto skeleton = library.LoadAsset("Spine/farmer", "SkeletonData");
    ASSERT_EQ(skeleton.Status(), ContentStatus::Succeeded);
    // Reads the file named by the result, to prove that the served bytes reached the disk
    // unchanged.
    std::ifstream kept(skeleton.Result().File);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"bones\": []}");
    // The repeated load makes no second request but still counts as a hold of its own below.
    ASSERT_EQ(library.LoadAsset("Spine/farmer", "SkeletonData").Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Web.Count(Remote + "spine/farmer.json"), 1);

    ASSERT_EQ(library.LoadAsset("Spine/farmer", "Texture").Status(), ContentStatus::Succeeded);
    EXPECT_EQ(Web.Count("http://bundles.test/Android/spine/farmer.png"), 1);
    auto clip = library.LoadAsset("sound/gameplay_sfx/coins", "AudioClip");
    ASSERT_EQ(clip.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(fs::path(clip.Result().File), Root / "runtime" / "coins.wav");
    // Nothing is served or written for this path; a Template gives its manifest path back as it
    // stands.
    auto window = library.LoadAsset("Windows/BankWindow", "Template");
    ASSERT_EQ(window.Status(), ContentStatus::Succeeded);
    EXPECT_EQ(window.Result().File, "UI/Bank");

    // Five loads have succeeded: the skeleton twice, the texture, the clip and the window.
    // Releasing the same handle twice takes the count from 5 to 4 only, so a repeated release
    // cannot drop the hold of the other skeleton load.
    EXPECT_EQ(library.HeldAssets(), 5U);
    library.Release(skeleton);
    library.Release(skeleton);
    EXPECT_EQ(library.HeldAssets(), 4U);

    EXPECT_EQ(library.LoadAsset("Spine/farmer", "AudioClip").Status(), ContentStatus::Failed);
    // Both sources have to go, since a kept file would satisfy the load without the server. That
    // the texture was loaded earlier and is still held does not help the new load.
    Web.Remove("http://bundles.test/Android/spine/farmer.png");
    fs::remove_all(Root / "cache");
    EXPECT_EQ(library.LoadAsset("Spine/farmer", "Texture").Status(), ContentStatus::Failed);
}

TEST_F(ContentCatalogsTest, DownloadSizeCountsOnlyFilesNotYetKept)
{
    ContentCatalogs library(Options());
    library.RemoteLoadPath = Remote;
    Web.Serve(Remote + "spine/farmer.json", "{}");
    ASSERT_EQ(library.LoadContentCatalog(Remote + "main.json").Status(), ContentStatus::Succeeded);
    // Adds the manifest sizes of both farmer entries, 300 + 40 = 340. The served bodies play no
    // part: the skeleton is two bytes long and the texture is not served at all.
    EXPECT_EQ(library.GetDownloadSize("Spine/farmer").Result(), 340);
    EXPECT_EQ(library.GetDownloadSize("sound/gameplay_sfx/coins").Result(), 0) << "a local file downloads nothing";
    library.LoadAsset("Spine/farmer", "SkeletonData");
    // The skeleton is now kept, so its 300 drops out of the 340 and the texture's 40 remains.
    EXPECT_EQ(library.GetDownloadSize("Spine/farmer").Result(), 40);
    // An unknown key is a failure and must not look like a size of 0, which means that nothing
    // needs downloading.
    EXPECT_EQ(library.GetDownloadSize("Spine/unknown").Status(), ContentStatus::Failed);
}

TEST_F(ContentCatalogsTest, ReleasedCatalogueLocatesNothingMore)
{
    ContentCatalogs library(Options());
    auto loaded = library.LoadContentCatalog(Remote + "main.json");
    Write(Root / "local" / "other.json", R"({"entries": [{"key": "k", "type": "Sprite", "path": "k.png"}]})");
    library.LoadContentCatalog((Root / "local" / "other.json").string());
    // Release takes catalogue handles as well as asset handles. Only the released catalogue goes;
    // the local one stays and still finds its key.
    library.Release(loaded);
    ASSERT_EQ(library.Locators().size(), 1U);
    EXPECT_TRUE(library.Locators().front()->Contains("k"));
    EXPECT_EQ(library.LoadAsset("Windows/BankWindow", "Template").Status(), ContentStatus::Failed);
}

TEST_F(ContentCatalogsTest, UpdateReplacesOnlyCataloguesWhoseHashChanged)
{
    ContentCatalogs library(Options());
    Web.Serve(Remote + "second.hash", "s1");
    Web.Serve(Remote + "second.json", R"({"entries": []})");
    library.LoadContentCatalog(Remote + "main.json");
    library.LoadContentCatalog(Remote + "second.json");

    // Neither hash has changed since the loads, so the update succeeds with an empty list.
    EXPECT_TRUE(library.UpdateCatalogs().Result().empty());
    Web.Serve(Remote + "second.hash", "s2");
    Web.Serve(Remote + "second.json", R"({"entries": [{"key": "new", "type": "Sprite", "path": "n.png"}]})");
    auto update = library.UpdateCatalogs();
    ASSERT_EQ(update.Status(), ContentStatus::Succeeded);
    // The result names the replaced catalogues by the address they were loaded from. The
    // replacement keeps its place in the list, so it is still found at the back.
    EXPECT_EQ(update.Result(), (std::vector<std::string>{Remote + "second.json"}));
    EXPECT_TRUE(library.Locators().back()->Contains("new"));

    // The new hash calls for a download, but the body is not JSON, so the update must leave the
    // loaded catalogue in use.
    Web.Serve(Remote + "main.hash", "h9");
    Web.Serve(Remote + "main.json", "broken");
    EXPECT_TRUE(library.UpdateCatalogs().Result().empty()) << "a failed update keeps the old catalogue";
    EXPECT_TRUE(library.Locators().front()->Contains("Spine/farmer"));
}

TEST_F(ContentCatalogsTest, InitializeGivesTheRuntimeCatalogueOnce)
{
    ContentCatalogs bare(Options());
    // Without a catalog.json in the runtime folder the result is an empty catalogue, not null or a
    // failure, and no locator is added.
    auto empty = bare.Initialize();
    ASSERT_EQ(empty.Status(), ContentStatus::Succeeded);
    EXPECT_TRUE(empty.Result()->Keys().empty());
    EXPECT_TRUE(bare.Locators().empty());

    Write(Root / "runtime" / "catalog.json", Manifest);
    ContentCatalogs shipped(Options());
    auto initialized = shipped.Initialize();
    EXPECT_EQ(initialized.Result()->Keys().size(), 3U);
    // A repeated call hands back an equal handle and must not add the same catalogue again, so the
    // locator count stays at 1.
    EXPECT_TRUE(shipped.Initialize() == initialized);
    EXPECT_EQ(shipped.Locators().size(), 1U);
}

// A content server that takes the connection and never answers: the load
// fails within the bound of the file it waits for, and a silent hash asks
// for no catalogue after it.
TEST_F(ContentCatalogsTest, ASilentServerFailsTheCatalogueWithinTheBound)
{
    struct Case {
        bool HashAnswers;
        float Bound;
        const char* Message;
        std::vector<std::string> Asked;
    };
    // In the first case the hash never answers, so it is the only address asked for. In the second
    // the hash answers and the silence begins with the catalogue, so both addresses appear, in
    // that order.
    const Case cases[] = {
        {false, ContentCatalogs::HashWaitSeconds, "no answer within 5 s", {Remote + "main.hash"}},
        {true, ContentCatalogs::CatalogWaitSeconds, "no answer within 10 s", {Remote + "main.hash", Remote + "main.json"}},
    };
    for (const Case& c : cases) {
        // Declared before the library so that it is destroyed after it; stepping it is what makes
        // time pass for the waiting load.
        engine::Application application;
        std::vector<std::string> asked;
        auto options = Options();
        // Holds references to the list and the case, both of which outlive the library that calls
        // it.
        options.Fetcher = [&asked, &c](const std::string& url) {
            asked.push_back(url);
            if (c.HashAnswers && url.ends_with(".hash")) {
                engine::HttpResponse hash;
                hash.Result = engine::HttpResult::Success;
                hash.StatusCode = 200;
                hash.Body = {'h', '1'};
                return engine::Promise<engine::HttpResponse>::Resolved(hash);
            }
            // Nobody keeps a way to settle this promise, so it stays pending for good, like a
            // server that accepts and says nothing.
            return engine::Promise<engine::HttpResponse>();
        };
        ContentCatalogs library(std::move(options));
        auto loading = library.LoadContentCatalog(Remote + "main.json");
        // A quarter of a second is exact in binary, so the sum gathers no rounding error: 20 steps
        // make 5 s and 40 make 10 s.
        const float step = 0.25f;
        float waited = 0;
        // The 60 s cap is simulated time; it turns a limit that never fires into a failed
        // assertion instead of an endless loop.
        while (loading.Status() == ContentStatus::None && waited < 60) {
            application.Step(step);
            waited += step;
        }
        ASSERT_EQ(loading.Status(), ContentStatus::Failed) << c.Message;
        // The failure may show up to one step on either side of the bound, so a 5 s wait passes
        // between 4.75 and 5.25.
        EXPECT_LE(waited, c.Bound + step) << c.Message;
        EXPECT_GE(waited, c.Bound - step) << c.Message;
        EXPECT_NE(Message(loading.OperationException()).find(c.Message), std::string::npos) << c.Message;
        EXPECT_EQ(asked, c.Asked) << c.Message;
    }
}

} // namespace
