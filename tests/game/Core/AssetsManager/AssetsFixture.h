/*
 * Builds the global state the asset tests share and takes it down again. The constructor goes from
 * folders to settings and game, then the content library, then the static paths, and makes the
 * loader last; the destructor starts with the loader and ends with the folders. A test serves
 * catalogues under Remote, starts a load and calls Settle to run frames until it ends.
 */
#pragma once
// A game loop with the content library over a scripted web and temporary
// folders, an asset loader, and helpers to write catalogues and step frames
// until a promise settles.

#include "game/GameLoopFixture.h"
#include "support/AssetBytes.h"
#include "support/FakeWeb.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"

#include "engine/io/ContentCatalogs.h"
#include "engine/io/Settings.h"
#include "engine/scene/Resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

class AssetsFixture : public GameLoopFixture {
protected:
    static constexpr const char* Server = "http://cdn.test";
    // Server plus the platform folder and a slash. File names are appended directly, so the final
    // slash is needed.
    static constexpr const char* Remote = "http://cdn.test/Android/";

    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    AssetsFixture() : Root(std::filesystem::temp_directory_path() / ("assets-test-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(Root / "persistent");
        engine::Settings::Configure(Root / "persistent");
        Game::Create();
        engine::ContentCatalogs::Configure(
            {Web.Fetcher(), Root / "data" / "ContentRuntime", Root / "persistent", Root / "cache"});
        // These are statics that outlive the fixture, so they are set afresh for each test,
        // whatever an earlier one left.
        AssetsLoader::ReadOnlyDataFolder = Root / "data";
        AssetsManager::ResourcesLoadServerPath = Server;
        AssetsManager::SetFAST_LOAD(false);
        Game::DeleteCachedCatalogsIfError = true;
        Loader = std::make_unique<AssetsLoader>();
    }

    ~AssetsFixture() override
    {
        // The loader goes first, while the library is still configured. The library is then given
        // an empty configuration before the Web member that supplied its fetcher is destroyed.
        Loader.reset();
        engine::ContentCatalogs::Configure({});
        engine::Resources::Clear();
        AssetsManager::ResourcesLoadServerPath.clear();
        AssetsManager::NeedLog = false;
        AssetsLoader::ReadOnlyDataFolder.clear();
        std::filesystem::remove_all(Root);
    }

    static engine::ContentCatalogs& Library() { return engine::ContentCatalogs::Instance(); }

    // A catalogue of entries (key, type, path) as manifest text.
    static std::string Manifest(const std::vector<std::array<std::string, 3>>& entries)
    {
        // The text is joined without JSON escaping, so keys, types and paths must not contain
        // quotes or backslashes. The size is a fixed 10 for each entry.
        std::string text = "{\"entries\": [";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            text += (i ? ", " : "") + std::string("{\"key\": \"") + entries[i][0] + "\", \"type\": \"" + entries[i][1]
                + "\", \"path\": \"" + entries[i][2] + "\", \"size\": 10}";
        }
        return text + "]}";
    }

    // Serves the catalogue with its hash on the content server.
    void ServeCatalog(const std::string& name, const std::string& manifest, const std::string& hash = "h1")
    {
        Web.Serve(Remote + name, manifest);
        Web.Serve(Remote + HashName(name), hash);
    }

    // Cuts the last five characters, so the name must end in ".json": "a.json" becomes "a.hash".
    static std::string HashName(const std::string& name) { return name.substr(0, name.size() - 5) + ".hash"; }

    void WriteFile(const std::filesystem::path& file, const std::string& bytes) const
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Loads the catalogue straight through the library, as a loaded set would.
    void LoadCatalogNow(const std::string& name)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_EQ(Library().LoadContentCatalog(Remote + name).Status(), engine::ContentStatus::Succeeded);
    }

    // True means settled, not successful: a rejected promise also gives true, so callers check
    // IsResolved or IsRejected afterwards. False means it was still pending after the allowed
    // frames. A promise that has already settled costs no frame.
    template <typename P>
    bool Settle(const P& promise, int frames = 200)
    {
        for (int i = 0; i < frames && promise.IsPending(); ++i) {
            Frame();
        }
        return !promise.IsPending();
    }

    std::filesystem::path Root;
    test::FakeWeb Web;
    std::unique_ptr<AssetsLoader> Loader;
};
