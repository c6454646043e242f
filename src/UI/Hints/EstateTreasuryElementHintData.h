#pragma once
// What the bubble over an element of the estate treasury shows.

#include <string>
#include <utility>

struct EstateTreasuryElementHintData {
    EstateTreasuryElementHintData() = default;
    EstateTreasuryElementHintData(std::string headerText, std::string descHint, int hintWindowMaxWidth = 300)
        : HeaderText(std::move(headerText)), DescHint(std::move(descHint)), HintWindowMaxWidth(hintWindowMaxWidth)
    {
    }

    std::string HeaderText;
    std::string DescHint;
    // In UI units; caps the description only.
    int HintWindowMaxWidth = 300;
};
