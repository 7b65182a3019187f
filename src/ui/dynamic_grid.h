#pragma once

#include <deque>
#include <map>

#include "engine/component.h"
#include "engine/controls/scroll_view.h"

namespace cardhall {

// Shows a list of any length in a scroll view with only the cells in view, and one line more: a cell
// that scrolls out is used again for one that comes in. The kit's <GridList> carries one.
//
//     Grid->Init(mails.size(), Item, [this](int index, UIMailItem& cell) { cell.Show(mails[index]); });
//
// Cells are the template's size apart and centred across the view, unless the layout gives `cell`
// ("w h"), `cell-offset` (the first cell's pivot, from the top left) or `content-offset`.
class UIDynamicGrid : public Component {
public:
    struct Options {
        // Off, the cells stay where the fill callback puts them, and scrolling is not followed.
        bool needRePos = true;
        // Starts scrolled to the end.
        bool isUp = false;
        // Hears the index of each entry whose cell is taken back.
        std::function<void(int)> destroyCall;
    };

    // `fill` takes an index and a cell of the template's kind.
    template <class T, class Fill>
    void Init(size_t count, const Ref<T>& model, Fill fill, Options options = Options{true, false, {}}) {
        item = model;
        callback = [fill](int index, Node& cell) { fill(index, cell.Require<T>("")); };
        _options = std::move(options);
        Restart(count);
    }

    // Fills again with another total, and stays at the same place in the list.
    void Init(size_t count);
    // Whether the content is as wide as the view.
    void SetContrlContentSize(bool flag) { isContrlContentSize = flag; }
    void Clear();

private:
    void Restart(size_t count);
    void SetUp(size_t count);
    void UpdateRange();
    void Recycle(int first, int end);
    void AddCell(int index);
    Vec2 PlaceOf(int index, const Node& cell) const;
    // The axis along which the view scrolls.
    int Along() const { return rect->IsHorizontal() ? 0 : 1; }

    Ref<ScrollView> rect = Bind();
    Ref<Node> item;
    std::function<void(int, Node&)> callback;
    Options _options;
    bool isContrlContentSize = true;

    int total = 0;
    Vec2 _cellSize{1};
    // Cells in one row, or in one column when the view scrolls sideways.
    int _perLine = 1;
    std::optional<int> _firstLine;
    std::map<int, Ref<Node>> mDict;
    std::deque<Ref<Node>> mPool;
};

}  // namespace cardhall
