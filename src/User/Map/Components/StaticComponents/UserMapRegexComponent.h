#pragma once
// The text keys of a map (names the player chose during the story) put into
// texts and animation names, with the player character's id and sex word.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>

class UserMapRegexComponent : public UserMapAbstractComponent {
public:
    static constexpr const char* SEX_ID_KEY = "SEX_ID";
    static constexpr const char* SEX_KEY = "SEX";
    static constexpr char SEPARATOR = '%';

    // Makes the shown map's keys the rewriting of Utils::RegexString.
    UserMapRegexComponent();

    // Merges the record's "key" into the keys: a record names only the keys it changes.
    void Update(const ServerUserMap* serverData) override;
    // %SEX_ID%, then %SEX%, then each %KEY% (the key upper-cased) in key order.
    std::string ConvertString(const std::string& str) const;
    // Sets the key; on an estate map it is sent to the server as well.
    void SetPair(const std::string& key, const std::string& value);

    const engine::json::OrderedMap<std::string, std::string>& Keys() const { return _keys; }

private:
    // The shown map's keys put into the text; none when the shown map has no keys.
    static std::optional<std::string> RewriteForShownMap(const std::string& text);

    engine::json::OrderedMap<std::string, std::string> _keys;
};
