#pragma once
// What a header-and-text bubble shows.

#include <string>

struct HeaderTextHintBubbleData {
    HeaderTextHintBubbleData() = default;
    HeaderTextHintBubbleData(std::string headerText, std::string descHint, int hintWindowMaxWidth = 450)
        : HeaderText(std::move(headerText)), DescHint(std::move(descHint)), HintWindowMaxWidth(hintWindowMaxWidth)
    {
    }

    std::string HeaderText;
    std::string DescHint;
    // In UI units; caps the description only.
    int HintWindowMaxWidth = 450;
};
