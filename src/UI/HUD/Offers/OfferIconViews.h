#pragma once
// The offer icons' files lay out nodes named after their icon's fields; this
// gives each copy made from such a file the icon component of its kind (by
// the template's path) and finds those fields, where the layout cannot say them.

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

class OfferIconViews {
public:
    using Attach = void (*)(engine::GameObject&);

    OfferIconViews() = delete;

    // The view of the icon kind whose template the path names; null for any other path.
    static Attach For(std::string_view path);
};
