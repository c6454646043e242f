#pragma once
// The registry of windows that open by class: each window class against the
// path of its template among the built-in resources. A class that is not
// listed cannot be opened through the window controller.

#include <string>
#include <string_view>
#include <unordered_map>

class WindowsHolder {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Keyed by the exact class name (a base class or an unlisted subclass finds nothing).
    static const Table& Windows();
    // The template path of the class, or null when it is not registered.
    static const std::string* PathOf(std::string_view className);
};
