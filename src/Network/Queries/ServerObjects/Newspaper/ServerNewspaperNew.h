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

template <>
struct engine::json::Mapping<ServerNewspaperNew> {
    using T = ServerNewspaperNew;
    static constexpr auto Fields = std::make_tuple(
        Field("text", &T::Text),
        Field("title", &T::Title),
        Field("time", &T::Time),
        Field("img", &T::Img));
};
