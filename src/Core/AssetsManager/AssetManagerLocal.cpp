/*
 * Keeps the owner's path list free of duplicates and hands the whole list to the loader on Unload.
 */
#include "Core/AssetsManager/AssetManagerLocal.h"

#include "Utils/Utils.h"

void AssetManagerLocal::AddPath(const std::string& path)
{
    Add(*_paths, path);
}

void AssetManagerLocal::AddPath(const std::vector<std::string>& paths)
{
    Add(*_paths, paths);
}

void AssetManagerLocal::Unload()
{
    if (AssetsManager* manager = AssetsManager::Instance(); manager != nullptr && manager->Loader) {
        manager->Loader->UnloadAddressable(*_paths);
    }
    // Cleared even when there is no loader to call. The list object stays, so a load that resolves
    // later still records its path for the next Unload.
    _paths->clear();
}

void AssetManagerLocal::Add(std::vector<std::string>& held, const std::string& path)
{
    Utils::AddOnce(held, path);
}

void AssetManagerLocal::Add(std::vector<std::string>& held, const std::vector<std::string>& paths)
{
    for (const auto& path : paths) {
        Utils::AddOnce(held, path);
    }
}
