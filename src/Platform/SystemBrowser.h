#pragma once
// The system's web browser. This desktop build has no browser to hand pages
// to: each address asked for is logged and kept, in order, so that tests and
// the debug console see what the game opened.

#include <string>
#include <vector>

class SystemBrowser {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void Clear();
};
