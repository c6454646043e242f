#pragma once
// The system clipboard. This desktop build keeps the copied text itself, so
// that a paste inside the game and tests read what was copied.

#include <string>

class Clipboard {
public:
    static void SetText(std::string text);
    static const std::string& Text();
};
