#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cardhall {

// An ordered list of pairs. Applying it replaces every occurrence of each source in turn, so later pairs
// see the output of earlier ones. A tree of the sources finds the few pairs that occur in a text.
class ReplacementTable {
public:
    // One pair a line: source, tab, replacement, in UTF-8.
    explicit ReplacementTable(std::istream& lines);

    void Apply(std::u32string& text) const;

private:
    struct Pair {
        std::u32string source;
        std::u32string dest;
    };

    void Add(Pair pair);
    // The first row from `firstRow` on whose source occurs in the text; the number of rows if none does.
    size_t NextRowIn(std::u32string_view text, size_t firstRow) const;

    std::vector<Pair> _pairs;
    std::unordered_map<uint64_t, size_t> _branches;  // a tree node and a character lead to the next node
    std::vector<std::vector<size_t>> _rowsEndingAt;  // by tree node
};

}  // namespace cardhall
