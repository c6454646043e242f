/*
 * Teaches scene descriptions to turn a node's "lightRegion" member into a LightRegionData
 * component. The component is added first and its own defaults serve as fallbacks for the values
 * read after it, so a description may give just some of them.
 */
#include "Map/LightRegionData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneDescription.h"

#include <cstdint>

namespace {

// Four bytes r, g, b, a; anything else keeps the default colour and is logged.
engine::Color LightRegionColor(const engine::DescriptionReader& reader, const engine::DescriptionReader::Json& value,
    engine::Color fallback)
{
    if (!value.is_array() || value.size() != 4) {
        reader.Warn("lightRegion color is not four bytes");
        return fallback;
    }
    std::uint8_t bytes[4] = {};
    // One bad entry drops the whole colour: [0, 0, 300, 120] fails at index 2 and returns the
    // fallback, not a mix of the two.
    for (std::size_t index = 0; index < 4; ++index) {
        // The type test comes first, so the range tests read integers only; 130.5 is refused
        // rather than rounded.
        if (!value[index].is_number_integer() || value[index].get<int>() < 0 || value[index].get<int>() > 255) {
            reader.Warn("lightRegion color is not four bytes");
            return fallback;
        }
        bytes[index] = static_cast<std::uint8_t>(value[index].get<int>());
    }
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace

void LightRegionData::RegisterSceneReader()
{
    engine::SceneDescription::AddMemberReader("lightRegion",
        [](engine::GameObject& node, const engine::DescriptionReader& reader, const engine::DescriptionReader::Json& member) {
            // Refused before the component is added, so a malformed member leaves the node without
            // a light region.
            if (!member.is_object()) {
                reader.Warn("lightRegion is not an object");
                return;
            }
            auto& data = node.AddComponent<LightRegionData>();
            data.radius = reader.Number(member, "radius", data.radius, 0, engine::DescriptionReader::MaxCoordinate);
            data.region = reader.Integer(member, "region", data.region);
            // Texture pixels per screen pixel: more than one would only draw a bigger layer.
            data.textureScale = reader.Number(member, "textureScale", data.textureScale, 0, 1);
            // Without a "color" member the default stays and nothing is logged.
            if (auto color = member.find("color"); color != member.end()) {
                data.color = LightRegionColor(reader, *color, data.color);
            }
        });
}
