#pragma once
// One file's entry of a "getfiles" answer, seen apart from its data type: it
// caches a fresh copy, or fills itself from the cached copy.

#include <string>
#include <string_view>

class ILocalDataBridge {
public:
    virtual ~ILocalDataBridge() = default;

    // `json` is the whole answer line the entry came in. Throws
    // Crc32LoadFileException when the entry has no data and the cached copy is unusable.
    virtual void SaveOrLoadData(const std::string& fileName, std::string_view json) = 0;

protected:
    ILocalDataBridge() = default;
    ILocalDataBridge(const ILocalDataBridge&) = default;
    ILocalDataBridge& operator=(const ILocalDataBridge&) = default;
};
