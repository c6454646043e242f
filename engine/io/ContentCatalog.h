#pragma once
// One content catalogue: the assets that a set of downloadable files holds, by
// key and asset type. It is a JSON manifest, with a ".hash" file beside it that
// changes whenever the manifest does:
//
//   {"entries": [{"key": "Spine/farmer", "type": "SkeletonData",
//                 "path": "{RemoteLoadPath}/spine/farmer.json", "size": 2048}]}
//
// A path is relative to the folder of the catalogue, or starts with a location
// variable ("{RemoteLoadPath}", "{RuntimePath}") that the content library fills
// in, or is a whole URL. A template's path names a template registered in code.
// One key may be held as several types.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentEntry {
    std::string Key;
    std::string Type;
    std::string Path;
    // Bytes to download; 0 when unknown.
    std::int64_t Size = 0;
};

class ContentCatalog {
public:
    // The catalogue read from the manifest's text; none, with the reason, when
    // the text is not a JSON object. Entries without a key, type or path are
    // left out with a warning naming the catalogue.
    static std::shared_ptr<const ContentCatalog> Parse(std::string_view text, std::string location, std::string& error);

    explicit ContentCatalog(std::string location, std::vector<ContentEntry> entries = {});

    // Where the catalogue was loaded from.
    const std::string& Location() const { return _location; }
    const std::vector<ContentEntry>& Entries() const { return _entries; }
    // Every key once, in the order of the manifest.
    const std::vector<std::string>& Keys() const { return _keys; }
    bool Contains(std::string_view key) const;
    // The entry of the key held as that type; null when there is none.
    const ContentEntry* Locate(std::string_view key, std::string_view type) const;
    // Every entry of the key, whatever its type.
    std::vector<const ContentEntry*> Find(std::string_view key) const;

private:
    std::string _location;
    std::vector<ContentEntry> _entries;
    std::vector<std::string> _keys;
    std::map<std::string, std::vector<std::size_t>, std::less<>> _byKey;
};

} // namespace engine
