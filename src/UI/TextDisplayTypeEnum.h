#pragma once
// How an animated slider writes its value as text.

enum class TextDisplayTypeEnum {
    CurrentValueOnly = 0,
    CurrentWithMax = 1,
    // With the maximum while below it, the value alone once it is reached.
    CurrentWithMaxWhileLowerThanMax = 2,
};
