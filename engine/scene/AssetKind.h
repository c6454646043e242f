#pragma once
// The asset types a content catalogue can hold, each with the type name its
// entries carry and the reader that makes the asset from the entry's file.
// A template is code: its entry names the registered template instead of a file.

#include "engine/scene/AssetReader.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

template <typename T>
struct AssetKind;

template <>
struct AssetKind<Sprite> {
    static constexpr std::string_view Name = "Sprite";
    static std::shared_ptr<const Sprite> Read(const std::string& file) { return AssetReader::ReadSprite(file); }
};

template <>
struct AssetKind<Texture> {
    static constexpr std::string_view Name = "Texture";
    static std::shared_ptr<const Texture> Read(const std::string& file) { return AssetReader::ReadTexture(file); }
};

template <>
struct AssetKind<AudioClip> {
    static constexpr std::string_view Name = "AudioClip";
    static std::shared_ptr<const AudioClip> Read(const std::string& file) { return AssetReader::ReadClip(file); }
};

template <>
struct AssetKind<SkeletonData> {
    static constexpr std::string_view Name = "SkeletonData";
    static std::shared_ptr<const SkeletonData> Read(const std::string& file) { return SkeletonData::LoadFile(file); }
};

template <>
struct AssetKind<Template> {
    static constexpr std::string_view Name = "Template";
    static std::shared_ptr<const Template> Read(const std::string& templatePath)
    {
        auto found = Resources::Load(templatePath);
        return found ? std::make_shared<const Template>(std::move(*found)) : nullptr;
    }
};

} // namespace engine
