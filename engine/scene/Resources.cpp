/*
 * Keeps two process-wide tables by path, one of templates and one of assets. LoadAsset searches
 * both, the others work on one, and Clear empties both.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"

#include <map>
#include <memory>

namespace engine {

namespace {

std::map<std::string, Template, std::less<>>& Registry()
{
    // Created on the first call, so registering works even during static initialisation. The
    // transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

std::map<std::string, Asset, std::less<>>& Assets()
{
    static std::map<std::string, Asset, std::less<>> assets;
    return assets;
}

} // namespace

void Resources::Register(std::string path, Template::Builder builder)
{
    auto& registry = Registry();
    if (auto found = registry.find(path); found != registry.end()) {
        Log::Write(LogLevel::Warning, "Template '" + path + "' was registered again; the new builder replaces it");
        // The old entry has to go first, because emplace leaves an existing key's value unchanged.
        registry.erase(found);
    }
    // Built while path still holds its text; the next line moves it into the key.
    Template added(path, std::move(builder));
    registry.emplace(std::move(path), std::move(added));
}

bool Resources::Contains(std::string_view path)
{
    return Registry().contains(path);
}

std::optional<Template> Resources::Load(std::string_view path)
{
    auto& registry = Registry();
    if (auto found = registry.find(path); found != registry.end()) {
        return found->second;
    }
    return std::nullopt;
}

void Resources::Add(std::string path, Asset asset)
{
    auto& assets = Assets();
    if (assets.contains(path)) {
        Log::Write(LogLevel::Warning, "Resource '" + path + "' was added again; the new asset replaces it");
    }
    assets.insert_or_assign(std::move(path), std::move(asset));
}

Asset Resources::LoadAsset(std::string_view path)
{
    // Templates are searched first, so a template hides an asset added under the same path.
    if (auto found = Load(path)) {
        return Asset::Of(std::make_shared<const Template>(std::move(*found)));
    }
    const auto& assets = Assets();
    const auto found = assets.find(path);
    return found == assets.end() ? Asset() : found->second;
}

void Resources::Clear()
{
    Registry().clear();
    Assets().clear();
}

} // namespace engine
