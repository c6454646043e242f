/*
 * Turns a JSON manifest into a catalogue that can be searched by key and type. Parse maps the text
 * to a CatalogFile through the two Mapping specialisations, drops unusable entries and hands the
 * rest to the constructor, which builds the key index. Nothing changes the entries after
 * construction, so the pointers that Find and Locate return stay valid for as long as the
 * catalogue lives.
 */
#include "engine/io/ContentCatalog.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <tuple>
#include <utility>

namespace engine {

namespace {

struct CatalogFile {
    std::vector<ContentEntry> Entries;
};

} // namespace

} // namespace engine

// Ties the manifest's names to the members. It has to be declared ahead of Parse, where FromText
// makes use of it.
template <>
struct engine::json::Mapping<engine::ContentEntry> {
    using T = engine::ContentEntry;
    static constexpr auto Fields = std::make_tuple(
        Field("key", &T::Key), Field("type", &T::Type), Field("path", &T::Path), Field("size", &T::Size));
};

template <>
struct engine::json::Mapping<engine::CatalogFile> {
    static constexpr auto Fields = std::make_tuple(Field("entries", &engine::CatalogFile::Entries));
};

namespace engine {

namespace {

std::string Describe(const json::Problems& problems)
{
    // Joins the problems with "; " between them. No problems give an empty text.
    std::string text;
    for (const auto& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem.ToString();
    }
    return text;
}

// Size is not checked, since 0 stands for an unknown size.
bool IsUsable(const ContentEntry& entry)
{
    return !entry.Key.empty() && !entry.Type.empty() && !entry.Path.empty();
}

} // namespace

std::shared_ptr<const ContentCatalog> ContentCatalog::Parse(std::string_view text, std::string location, std::string& error)
{
    json::Problems problems;
    auto file = json::FromText<CatalogFile>(text, &problems);
    if (!file) {
        // The error is written on this path alone, so a caller may fill it beforehand with a
        // message of its own.
        error = "the catalogue " + location + " is not a JSON object: " + Describe(problems);
        return nullptr;
    }
    // Problems that still leave a readable file do not reject the catalogue; they are logged and
    // the entries that were read are used.
    if (!problems.empty()) {
        Log::Write(LogLevel::Warning, "Catalogue " + location + ": " + Describe(problems));
    }
    std::vector<ContentEntry> usable;
    for (auto& entry : file->Entries) {
        if (IsUsable(entry)) {
            usable.push_back(std::move(entry));
        } else {
            Log::Write(LogLevel::Warning, "Catalogue " + location + ": an entry without a key, type or path is left out");
        }
    }
    return std::make_shared<const ContentCatalog>(std::move(location), std::move(usable));
}

ContentCatalog::ContentCatalog(std::string location, std::vector<ContentEntry> entries)
    : _location(std::move(location))
    , _entries(std::move(entries))
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Holds positions rather than pointers, so the index stays right if the catalogue is
        // copied or moved. Entries with keys A, B, A give _keys {A, B} and positions A: {0, 2}, B:
        // {1}.
        auto& indices = _byKey[_entries[i].Key];
        // An empty list means the key is new, which keeps _keys free of duplicates and in manifest
        // order.
        if (indices.empty()) {
            _keys.push_back(_entries[i].Key);
        }
        indices.push_back(i);
    }
}

bool ContentCatalog::Contains(std::string_view key) const
{
    return _byKey.contains(key);
}

const ContentEntry* ContentCatalog::Locate(std::string_view key, std::string_view type) const
{
    // Find keeps manifest order, so of two entries with the same key and type the earlier one
    // wins. The type must match exactly.
    for (const ContentEntry* entry : Find(key)) {
        if (entry->Type == type) {
            return entry;
        }
    }
    return nullptr;
}

std::vector<const ContentEntry*> ContentCatalog::Find(std::string_view key) const
{
    std::vector<const ContentEntry*> found;
    // A lookup with find adds nothing for an unknown key, and the transparent comparison spares
    // building a string.
    if (const auto indices = _byKey.find(key); indices != _byKey.end()) {
        for (std::size_t index : indices->second) {
            found.push_back(&_entries[index]);
        }
    }
    return found;
}

} // namespace engine
