#pragma once
// The academy's window. Least form: it opens and keeps the tree it shows, a
// list shared with the academy's tutorial; the tree's drawing, scrolling and
// upgrade buttons come with the window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>
#include <vector>

class UserAcademyDataNode;

class AcademyWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static AcademyWindow* Of();
    // None outside the current tree.
    static std::shared_ptr<UserAcademyDataNode> GetCurrentTreeNode(int index);

    // The nodes of the tree the window shows, in the catalogue's order.
    static inline std::vector<std::shared_ptr<UserAcademyDataNode>> CurrentTree;

protected:
    void OnAwake() override;
};
