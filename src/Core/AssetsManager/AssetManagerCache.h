#pragma once
// Assets kept by path, so that later loads of the path are answered at once.
// It is itself the map from path to asset.

#include "engine/scene/Asset.h"

#include <map>
#include <memory>
#include <string>

class AssetManagerCache : public std::map<std::string, engine::Asset, std::less<>> {
public:
    // Adds every entry that holds an asset, replacing what the path held.
    template <typename T>
    void Add(const std::map<std::string, std::shared_ptr<const T>>& assets)
    {
        for (const auto& [path, asset] : assets) {
            if (asset) {
                insert_or_assign(path, engine::Asset::Of(asset));
            }
        }
    }
};
