/*
 * Reads, writes and deletes single picture files, keeping no state between calls. Saving copies
 * the bytes of the file the sprite came from instead of encoding pixels, and its failures show up
 * only as warnings in the log.
 */
#include "Core/AssetsManager/LocalFileLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetReader.h"

#include <fstream>
#include <system_error>

engine::Promise<std::shared_ptr<const engine::Sprite>> LocalFileLoader::LoadSpriteFrom(const std::filesystem::path& file) const
{
    return engine::Promise<std::shared_ptr<const engine::Sprite>>::Resolved(
        engine::AssetReader::ReadSprite(file, PIXELS_PER_UNIT, engine::Vector2{0, 0}));
}

// A picture here is already a PNG file, so its bytes are the encoding.
void LocalFileLoader::SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file) const
{
    const auto bytes = engine::AssetReader::ReadBytes(sprite.PicturePath);
    // The size itself is not used: asking for it is the test that the bytes really are a PNG.
    if (!bytes || !engine::AssetReader::PngSize(*bytes)) {
        const std::string name = std::filesystem::path(sprite.PicturePath).stem().string();
        engine::Log::Write(engine::LogLevel::Warning, "Texture '" + name + "' convert error");
        return;
    }
    std::error_code error;
    // The error is not looked at here, because a folder that could not be made leaves the stream
    // below unopened. Writing to such a stream does nothing and keeps it failed, so the one test
    // after the write covers this case too.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
        engine::Log::Write(engine::LogLevel::Warning, "Picture file " + file.string() + " could not be written");
    }
}

void LocalFileLoader::DeleteFileFrom(const std::filesystem::path& file) const
{
    std::error_code error;
    // Only a regular file is removed, so a path that names a folder is left alone.
    if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
        std::filesystem::remove(file, error);
    }
}
