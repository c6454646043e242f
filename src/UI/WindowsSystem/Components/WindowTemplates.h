#pragma once
// Window templates: JSON scene descriptions in the read-only data folder under
// "Resources", one file per registry path ("Windows/InfoScreen" is
// Resources/Windows/InfoScreen.json). Each is registered with the built-in
// resources the first time it is asked for.

#include "engine/scene/Template.h"

#include <filesystem>
#include <optional>
#include <string>

class WindowTemplates {
public:
    // The template registered under the path, else the one read from its file;
    // none (logged by the reader) when there is neither.
    static std::optional<engine::Template> Load(const std::string& path);
    // As Load, with `attach` run over each copy made from the file: a list's
    // row or cell gets its components where the window's code cannot reach.
    static std::optional<engine::Template> Load(const std::string& path, void (*attach)(engine::GameObject&));
    // As Load, but not registered: one file's layout serving several components.
    static std::optional<engine::Template> Compose(const std::string& path, void (*attach)(engine::GameObject&));
    // The builder of the layout in the path's file, not registered; none
    // (logged by the reader) when the file is missing or not a layout.
    static std::optional<engine::Template::Builder> ReadLayout(const std::string& path);
    // The path's file when it is there but holds no layout; none when it is
    // missing, sound, or the path has a registered builder.
    static std::optional<std::filesystem::path> DamagedFile(const std::string& path);

    // The folder the files are read from.
    static std::filesystem::path Folder();
};
