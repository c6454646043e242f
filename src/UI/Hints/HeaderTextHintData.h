/*
 * Carries the two texts of a hint and the width cap that HeaderTextHint applies to both of them.
 */
#pragma once
// What a header-and-text hint shows.

#include <string>

struct HeaderTextHintData {
    HeaderTextHintData() = default;
    HeaderTextHintData(std::string headerText, std::string descHint, int hintWindowMaxWidth = 450)
        : HeaderText(std::move(headerText)), DescHint(std::move(descHint)), HintWindowMaxWidth(hintWindowMaxWidth)
    {
    }

    std::string HeaderText;
    std::string DescHint;
    // In UI units.
    int HintWindowMaxWidth = 450;
};
