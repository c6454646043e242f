#pragma once
// The tutorial settings a test puts over the catalogue's game settings
// ("sett.json"), so that a tutorial the sample keeps out of reach (the change
// of position needs level 9999 there) can be played: by the settings record's
// names, LEVEL_NEED_CHANGE_POSITION_TUTOR and CHANGE_POSITION_TUTOR_NEED_PROD,
// each a 32-bit integer. A new set replaces the old one; an empty object
// clears them. The file is served with its CRC taken over the changed text, so
// a client that holds the catalogue's own copy fetches the changed one.

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/SampleData.h"

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class TutorSettings {
public:
    static constexpr std::string_view FileName = "sett.json";

    // False, with the reason, for an unknown name or a value that is no
    // 32-bit integer; the current settings are then left as they were.
    bool Set(const Json& request, std::string& error);

    // The settings file with the tutorial settings put over it; none while nothing is set.
    std::optional<StaticFile> Changed(const StaticFile& file) const;

private:
    Json _keys = Json::object();
};

} // namespace devserver
