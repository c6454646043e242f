#pragma once
// Groups the story node kinds for the story editor; kept as its number.
// Deprecated kinds still load and run.

enum class ActionGroup { Deprecated = 0, None = 1, Story = 2, Estate = 3, Party = 4 };
