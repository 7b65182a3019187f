#pragma once

#include "engine/engine.h"
#include "tablegame/rules.h"

namespace cardhall {

// The list of a game's hand types with how often each has won, laid out by <WinRate>. The own hand's row is
// marked.
class UIWinRate : public Component {
public:
    void Open(uint8_t type);
    void Hide();

protected:
    // Asks the server for its figures, and hands them to RefrushPanel.
    virtual void RefrushData() = 0;

    // `types` are the rows of the hand-type table, and `figures` the list in the reply.
    void RefrushPanel(const auto& types, const auto& figures) {
        for (const auto* type : types) {
            const auto info =
                std::ranges::find_if(figures, [&](const auto& entry) { return entry.type == type->id; });
            const bool isKnown = info != figures.end();
            RefrushItem(type->id, type->type_name,
                        isKnown ? table::CalcRate(info->win_count, info->total_coumt) : "0%");
        }
    }

private:
    // Null for a type without a row.
    Node* ItemOf(int type) const { return Items->Child(type - 1); }
    void SetSelect(bool isSelected);
    void RefrushItem(uint8_t type, const std::string& nameKey, std::string rate);

    Ref<Node> Items = Bind("Items");
    uint8_t _curType = 0;
};

}  // namespace cardhall
