/*
 * Stands in for the preloader's picture source without touching a disk: two maps hold the
 * pictures, and both loads answer from them at once with resolved promises. A save writes into the
 * same map the file reads look in, so a picture saved by the code under test can be loaded back.
 */
#pragma once
// Scripted pictures for the preloader's background: assets and device files
// by path, with a record of the asset loads, saves and deletions asked for.

#include "IPreloaderPictures.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class FakePreloaderPictures : public IPreloaderPictures {
public:
    std::map<std::string, engine::Sprite> Assets;
    std::map<std::filesystem::path, engine::Sprite> Files;
    std::vector<std::string> AssetLoads;
    std::vector<std::filesystem::path> FileReads;
    std::vector<std::filesystem::path> Deleted;

    engine::Promise<std::optional<engine::Sprite>> LoadAsset(std::string_view path) override
    {
        AssetLoads.emplace_back(path);
        auto found = Assets.find(std::string(path));
        // A path with no entry gives an empty optional, not a rejected promise.
        return Resolved(found != Assets.end() ? std::optional(found->second) : std::nullopt);
    }
    engine::Promise<std::optional<engine::Sprite>> LoadSpriteFrom(const std::filesystem::path& file) override
    {
        FileReads.push_back(file);
        auto found = Files.find(file);
        return Resolved(found != Files.end() ? std::optional(found->second) : std::nullopt);
    }
    // A save has no list of its own: it shows only as a new or replaced entry in Files.
    void SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file) override { Files[file] = sprite; }
    void DeleteFileFrom(const std::filesystem::path& file) override
    {
        Deleted.push_back(file);
        // Erasing an absent file does nothing, but the request is still in Deleted.
        Files.erase(file);
    }

private:
    static engine::Promise<std::optional<engine::Sprite>> Resolved(std::optional<engine::Sprite> sprite)
    {
        return engine::Promise<std::optional<engine::Sprite>>::Resolved(std::move(sprite));
    }
};
