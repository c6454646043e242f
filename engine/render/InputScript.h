#pragma once
// Reads an input script: plain text, one command a line, `#` starting a comment
// and blank lines skipped. The commands and their arguments:
//   wait-loaded | wait S | tap X Y | press X Y | release X Y | tap-cell CX CY
//   tap-object NAME | wait-object NAME | tap-ui NAME/PATH | drag X1 Y1 X2 Y2 S
//   drag-cells CX1 CY1 CX2 CY2 S | key NAME | background S | screenshot FILE | quit
// Screen points are pixels from the top left, cells whole numbers, times
// seconds (not negative). Keys are single characters or the names Escape,
// Return, Space, Tab, Backspace, Delete, Up, Down, Left and Right.

#include "engine/render/InputScriptCommand.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class InputScript {
public:
    // Throws std::invalid_argument, "line N: <reason>", at the first bad line.
    static std::vector<InputScriptCommand> Parse(std::string_view text);
    // Throws std::runtime_error when the file cannot be read, then as Parse.
    static std::vector<InputScriptCommand> Read(const std::filesystem::path& path);
};

} // namespace engine
