/*
 * Turns a registry path into a template by parsing its JSON file and wrapping the layout in a
 * builder. Both forms of Load ask engine::Resources first and register what they read, so a file
 * that parsed once is not read again by them, while Compose reads it at each call. The parsing
 * itself sits in ReadLayout, which the other methods share.
 */
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "UI/StandInLabel.h"
#include "UI/Utils/TextLocalizator.h"

#include "engine/io/AppFolders.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiDescription.h"

#include <fstream>
#include <sstream>

std::optional<engine::Template> WindowTemplates::Load(const std::string& path)
{
    if (engine::Resources::Contains(path)) {
        return engine::Resources::Load(path);
    }
    auto builder = ReadLayout(path);
    if (!builder) {
        return std::nullopt;
    }
    engine::Resources::Register(path, std::move(*builder));
    return engine::Resources::Load(path);
}

std::optional<engine::Template> WindowTemplates::Compose(const std::string& path, void (*attach)(engine::GameObject&))
{
    std::optional<engine::Template::Builder> layout = ReadLayout(path);
    if (!layout) {
        return std::nullopt;
    }
    // The builder owns the layout, so the template needs no file later. The attach step runs
    // second because it works on the objects the layout has made.
    return engine::Template(path, [layout = std::move(*layout), attach](engine::GameObject& root) {
        layout(root);
        attach(root);
    });
}

std::optional<engine::Template> WindowTemplates::Load(const std::string& path, void (*attach)(engine::GameObject&))
{
    // The first registration of a path wins: a later call with another attach gets the first one's
    // components. Compose serves that case.
    if (!engine::Resources::Contains(path)) {
        std::optional<engine::Template::Builder> layout = ReadLayout(path);
        if (!layout) {
            return std::nullopt;
        }
        engine::Resources::Register(path, [layout = std::move(*layout), attach](engine::GameObject& root) {
            layout(root);
            attach(root);
        });
    }
    return engine::Resources::Load(path);
}

std::optional<engine::Template::Builder> WindowTemplates::ReadLayout(const std::string& path)
{
    std::ifstream file(Folder() / (path + ".json"), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<engine::Template::Builder> layout = engine::UiDescription::FromText(path, text.str());
    if (!layout) {
        return std::nullopt;
    }
    // Runs for each copy, before any attach step that Load or Compose adds.
    return [layout = std::move(*layout)](engine::GameObject& root) {
        layout(root);
        StandInLabel::ApplyTo(root);
        TextLocalizator::ApplyTo(root);
    };
}

std::optional<std::filesystem::path> WindowTemplates::DamagedFile(const std::string& path)
{
    const std::filesystem::path file = Folder() / (path + ".json");
    std::error_code error;
    // The parse comes last, so it is paid only for an unregistered path whose file exists. With
    // the error code, a failed lookup reads as a missing file instead of throwing.
    if (engine::Resources::Contains(path) || !std::filesystem::exists(file, error) || ReadLayout(path)) {
        return std::nullopt;
    }
    return file;
}

std::filesystem::path WindowTemplates::Folder()
{
    const std::filesystem::path& data = AssetsLoader::ReadOnlyDataFolder;
    return (data.empty() ? engine::AppFolders::RepositoryData() : data) / "Resources";
}
