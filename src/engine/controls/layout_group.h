#pragma once

#include "engine/node.h"

namespace cardhall {

// Places its active children side by side, one under another, or in the cells of a grid, and can take its own
// size from them. It does so only after they have changed, so they can be moved in between.
class LayoutGroup : public Node {
public:
    enum class Kind { Row, Column, Grid };

    LayoutGroup(const Attributes& attributes, Kind kind);

    void SetSpacing(Vec2 spacing);

protected:
    LayoutGroup(const LayoutGroup&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void OnResized() override { ArrangeLater(); }
    void OnChildrenChanged() override { ArrangeLater(); }
    void Arrange() override;

private:
    Box MakeRoom(Vec2 needed);
    void ArrangeLine(const std::vector<Node*>& members, int axis);
    void ArrangeGrid(const std::vector<Node*>& members);

    Kind _kind;
    Vec2 _spacing, _alignment, _cell;
    Margins _padding;
    glm::bvec2 _fit;
    int _columns;
};

}  // namespace cardhall
