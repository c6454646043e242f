#pragma once
// The news item of the newspaper.

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerNewspaperNew {
    std::string Text;
    std::string Title;
    std::optional<int> Time;
    // Picture name.
    std::string Img;
};

ENGINE_JSON_RECORD(ServerNewspaperNew);
