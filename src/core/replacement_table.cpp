/*
 * Reads rows of a source and its replacement, parted by a tab, and applies them to a text in row
 * order. The sources form a trie: _branches leads from a node and a character to the next node,
 * and _rowsEndingAt holds the rows whose source ends at each node. NextRowIn walks it to find the
 * lowest row that occurs, so Apply skips the others.
 */
#include "core/replacement_table.h"

#include <utf8cpp/utf8.h>

namespace cardhall {
namespace {

constexpr size_t kRoot = 0;

uint64_t Branch(size_t node, char32_t character) {
    // The node fills the upper 32 bits and the character the lower, so different pairs get
    // different keys.
    return static_cast<uint64_t>(node) << 32 | character;
}

}  // namespace

ReplacementTable::ReplacementTable(std::istream& lines) : _rowsEndingAt(kRoot + 1) {
    std::string source;
    std::string dest;
    while (std::getline(lines, source, '\t') && std::getline(lines, dest)) {
        Add({utf8::utf8to32(source), utf8::utf8to32(dest)});
    }
}

void ReplacementTable::Add(Pair pair) {
    size_t node = kRoot;
    for (char32_t character : pair.source) {
        // A new node's number is the current size of _rowsEndingAt, which must therefore grow with
        // it.
        auto [branch, isNew] = _branches.try_emplace(Branch(node, character), _rowsEndingAt.size());
        if (isNew) _rowsEndingAt.emplace_back();
        node = branch->second;
    }
    _rowsEndingAt[node].push_back(_pairs.size());
    _pairs.push_back(std::move(pair));
}

size_t ReplacementTable::NextRowIn(std::u32string_view text, size_t firstRow) const {
    size_t next = _pairs.size();
    for (size_t start = 0; start < text.size(); ++start) {
        size_t node = kRoot;
        for (char32_t character : text.substr(start)) {
            auto branch = _branches.find(Branch(node, character));
            if (branch == _branches.end()) break;
            node = branch->second;
            // The root's own rows are not looked at, so a row with an empty source never reaches
            // Apply's search.
            for (size_t row : _rowsEndingAt[node]) {
                if (row >= firstRow && row < next) next = row;
            }
        }
    }
    return next;
}

void ReplacementTable::Apply(std::u32string& text) const {
    // The text is scanned again after each row, because a replacement can create the source of a
    // later one.
    for (size_t row = NextRowIn(text, 0); row < _pairs.size(); row = NextRowIn(text, row + 1)) {
        const auto& [source, dest] = _pairs[row];
        // The search resumes behind the replacement, so a row turning "a" into "aa" ends.
        for (size_t at = text.find(source); at != text.npos; at = text.find(source, at + dest.size())) {
            text.replace(at, source.size(), dest);
        }
    }
}

}  // namespace cardhall
