/*
 * Converts an emblem between its four numbers and the colon-separated text, and supplies the
 * palette and the ready-made emblems. SetData is the one parser: the text constructor, CopyFrom,
 * Clone and GetRandom go through it. It reads and checks the whole text before it assigns a field,
 * so an error leaves the emblem as it was.
 */
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Random.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace {

constexpr engine::Color EmblemRgb(std::uint32_t rgb)
{
    // Each byte is scaled to 0..1 with full opacity: 0xFD751F gives 253, 117 and 31 over 255,
    // about 0.99, 0.46 and 0.12.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
        static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

int EmblemPart(std::string_view text, std::string_view part)
{
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it can't use, so the end is checked too: "7x" reads
    // 7 but is refused. A minus sign is accepted.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        throw std::invalid_argument("[CommunitiesEmblem] malformed emblem \"" + std::string(text) + "\"");
    }
    return value;
}

} // namespace

const std::array<int, 21> CommunitiesEmblem::backArr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::array<int, 12> CommunitiesEmblem::iconArr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::array<engine::Color, 7> CommunitiesEmblem::Colors{EmblemRgb(0xD4005B), EmblemRgb(0xFD751F),
    EmblemRgb(0xFFCE00), EmblemRgb(0x62CE23), EmblemRgb(0x24A3FC), EmblemRgb(0x206AFF), EmblemRgb(0xDE44F2)};
const std::array<std::string_view, 12> CommunitiesEmblem::RANDOM_EMBLEMS{"2:0:7:1", "18:3:5:0", "17:5:5:2",
    "18:4:11:2", "6:3:1:6", "12:6:2:2", "2:1:3:2", "7:0:8:2", "19:0:6:3", "18:2:6:5", "18:2:3:4", "15:6:2:3"};

CommunitiesEmblem::CommunitiesEmblem(std::optional<std::string_view> text) { SetData(text); }

void CommunitiesEmblem::SetData(std::optional<std::string_view> text)
{
    if (!text) {
        return;
    }
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text->find(':', start);
        // The last part has no colon after it and takes the rest of the text. "2:0:7:1" gives 2,
        // 0, 7 and 1; a trailing colon adds an empty part, which throws.
        parts.push_back(EmblemPart(*text, text->substr(start, colon == std::string_view::npos ? colon : colon - start)));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    // Parts after the fourth must be integers too, but are then ignored.
    if (parts.size() < 4) {
        throw std::invalid_argument("[CommunitiesEmblem] malformed emblem \"" + std::string(*text) + "\"");
    }
    BackId = parts[0];
    BackColor = parts[1];
    IconId = parts[2];
    IconColor = parts[3];
}

std::string CommunitiesEmblem::GetServerData() const
{
    return std::to_string(BackId) + ":" + std::to_string(BackColor) + ":" + std::to_string(IconId) + ":"
        + std::to_string(IconColor);
}

std::string CommunitiesEmblem::GetBackPath(std::string_view prefix, int id)
{
    return "img/emblems/" + std::string(prefix) + std::to_string(id);
}

engine::Color CommunitiesEmblem::ColorAt(int index)
{
    return index >= 0 && index < static_cast<int>(Colors.size()) ? Colors[static_cast<std::size_t>(index)] : Colors[0];
}

CommunitiesEmblem CommunitiesEmblem::GetRandom()
{
    const int pick = engine::Random::Index(static_cast<int>(RANDOM_EMBLEMS.size()));
    return CommunitiesEmblem(RANDOM_EMBLEMS[static_cast<std::size_t>(pick)]);
}
