/*
 * Builds small PNG and WAVE files byte by byte and checks what the asset readers make of them: a
 * picture's pixel size, a clip's seconds, or nothing for bytes they refuse. The header tests hand
 * the strings straight to AssetReader, while the fixture tests write them into a temporary folder
 * and read them back by path through AssetKind. Built-in assets come from the static Resources
 * table instead of files, so the fixture clears that table after each test.
 */
#include "engine/scene/AssetKind.h"
#include "engine/scene/AssetReader.h"
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::AssetReader;

// WAVE sizes are little-endian, so the lowest byte goes first: 1500 (0x5DC) becomes DC 05 00 00.
std::string Le32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// PNG numbers are big-endian, so the shifts run from the top byte down: 13 becomes 00 00 00 0D.
std::string Be32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 3; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The header length 13 covers width (4), height (4) and five further bytes. With the signature
// (8), the length (4) and the chunk type (4) that makes 29 bytes; no checksum follows, so reading
// the size must not depend on one.
std::string Png(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) + std::string(5, '\0');
}

// A "fmt " chunk of 16 bytes with that many bytes a second (the other format fields do not matter here).
std::string Format(std::uint32_t bytesPerSecond)
{
    return "fmt " + Le32(16) + std::string(4, '\x01') + std::string(4, '\0') + Le32(bytesPerSecond) + std::string(4, '\0');
}

// The RIFF size counts the four bytes of "WAVE" and the chunks, but not the eight bytes before
// them.
std::string Wav(const std::string& chunks)
{
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// The declared size and the bytes really present are separate, so that a test can build a file
// that was cut off.
std::string Data(std::uint32_t declared, std::size_t present)
{
    return "data" + Le32(declared) + std::string(present, '\0');
}

TEST(AssetReaderTest, PictureSizeComesFromThePngHeader)
{
    struct Case {
        std::string Bytes;
        bool Reads;
    };
    // Cutting at 20 bytes ends the file right after the width, so the height is missing. Offset 12
    // is the chunk type, after the signature (8) and the length (4).
    const Case cases[] = {
        {Png(64, 32), true},
        {Png(64, 32).substr(0, 20), false},
        {"GIF89a" + Png(64, 32), false},
        {Png(0, 32), false},
        {Png(64, 1U << 20), false},
        {Png(64, 32).replace(12, 4, "IDAT"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetReader::PngSize(c.Bytes).has_value(), c.Reads) << testing::PrintToString(c.Bytes);
    }
    EXPECT_EQ(AssetReader::PngSize(Png(64, 32))->x, 64);
    EXPECT_EQ(AssetReader::PngSize(Png(64, 32))->y, 32);
}

TEST(AssetReaderTest, ClipLengthComesFromTheWaveHeader)
{
    struct Case {
        const char* What;
        std::string Bytes;
        std::optional<double> Seconds;
    };
    // Seconds are data bytes divided by bytes a second: 1500 / 1000 = 1.5. Cut short data counts
    // the 250 bytes present, not the 4000 declared. The LIST chunk has an odd size of 3, so a pad
    // byte follows it, which must be skipped to land on "fmt ".
    const Case cases[] = {
        {"plain", Wav(Format(1000) + Data(1500, 1500)), 1.5},
        {"a chunk before the format", Wav("LIST" + Le32(3) + "abc" + std::string(1, '\0') + Format(1000) + Data(500, 500)), 0.5},
        {"data cut short", Wav(Format(1000) + Data(4000, 250)), 0.25},
        {"no format", Wav(Data(100, 100)), std::nullopt},
        {"no bytes a second", Wav(Format(0) + Data(100, 100)), std::nullopt},
        {"no data", Wav(Format(1000)), std::nullopt},
        {"a chunk larger than the file", Wav(Format(1000) + "junk" + Le32(9999) + "xx"), std::nullopt},
        {"not a wave", "RIFF" + Le32(4) + "AVI ", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto seconds = AssetReader::WavLength(c.Bytes);
        ASSERT_EQ(seconds.has_value(), c.Seconds.has_value()) << c.What;
        if (seconds) {
            EXPECT_DOUBLE_EQ(*seconds, *c.Seconds) << c.What;
        }
    }
}

class AssetFilesTest : public testing::Test {
protected:
    // The random number keeps runs that overlap on one machine out of each other's folder.
    AssetFilesTest() : Folder(fs::temp_directory_path() / ("asset-files-" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(Folder);
    }
    ~AssetFilesTest() override
    {
        fs::remove_all(Folder);
        engine::Resources::Clear();
    }

    std::string Write(const char* name, const std::string& bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned.
        std::ofstream(Folder / name, std::ios::binary) << bytes;
        return (Folder / name).string();
    }

    fs::path Folder;
};

TEST_F(AssetFilesTest, KindsReadTheirFilesAndRefuseOthers)
{
    const std::string picture = Write("tree.png", Png(300, 150));
    const std::string clip = Write("coins.wav", Wav(Format(2000) + Data(1000, 1000)));

    auto sprite = engine::AssetKind<engine::Sprite>::Read(picture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PicturePath, picture);
    // 300 pixels make 3 world units, at 100 pixels a unit.
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 3.0f);
    auto texture = engine::AssetKind<engine::Texture>::Read(picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name, "tree");
    auto sound = engine::AssetKind<engine::AudioClip>::Read(clip);
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->Length, 0.5);
    EXPECT_EQ(sound->Name, "coins");

    EXPECT_FALSE(engine::AssetKind<engine::AudioClip>::Read(picture));
    EXPECT_FALSE(engine::AssetKind<engine::Sprite>::Read(clip));
    EXPECT_FALSE(engine::AssetKind<engine::Sprite>::Read((Folder / "none.png").string()));
}

TEST_F(AssetFilesTest, BuiltInAssetsAreFoundByPathWithTheirType)
{
    // Registering a builder makes the path load as a Template, while Add stores a ready asset
    // under its path. As gives nothing when asked for another type than the one stored.
    engine::Resources::Register("UI/Bank", [](engine::GameObject&) {});
    engine::Resources::Add("sound/coins", engine::Asset::Of(std::make_shared<const engine::AudioClip>(engine::AudioClip{"c.wav", 1, "coins"})));

    auto window = engine::Resources::LoadAsset("UI/Bank");
    ASSERT_TRUE(window.As<engine::Template>());
    EXPECT_EQ(window.As<engine::Template>()->Path(), "UI/Bank");
    EXPECT_FALSE(window.As<engine::AudioClip>());
    auto clip = engine::Resources::LoadAsset("sound/coins");
    ASSERT_TRUE(clip.As<engine::AudioClip>());
    EXPECT_EQ(clip.As<engine::AudioClip>()->Name, "coins");
    EXPECT_TRUE(engine::Resources::LoadAsset("sound/none").IsEmpty());
    ASSERT_TRUE(engine::AssetKind<engine::Template>::Read("UI/Bank"));

    engine::Resources::Clear();
    EXPECT_TRUE(engine::Resources::LoadAsset("sound/coins").IsEmpty());
}

} // namespace
