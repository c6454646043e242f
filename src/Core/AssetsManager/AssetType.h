#pragma once
// What the loader needs of an asset type, without templates at every step: its
// identity, the type name catalogue entries carry, and how its file is read.

#include "engine/scene/Asset.h"
#include "engine/scene/AssetKind.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

struct AssetType {
    std::type_index Type;
    std::string_view Name;
    // The asset read from a catalogue entry's file (a template's name for a template); empty when it does not read.
    std::function<engine::Asset(const std::string& file)> Read;

    template <typename T>
    static const AssetType& Of()
    {
        static const AssetType type{typeid(T), engine::AssetKind<T>::Name,
            [](const std::string& file) { return engine::Asset::Of(engine::AssetKind<T>::Read(file)); }};
        return type;
    }
};
