#include "engine/scene/Resources.h"

#include "engine/core/Log.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, Template, std::less<>>& Registry()
{
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

} // namespace

void Resources::Register(std::string path, Template::Builder builder)
{
    auto& registry = Registry();
    if (auto found = registry.find(path); found != registry.end()) {
        Log::Write(LogLevel::Warning, "Template '" + path + "' was registered again; the new builder replaces it");
        registry.erase(found);
    }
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

void Resources::Clear()
{
    Registry().clear();
}

} // namespace engine
