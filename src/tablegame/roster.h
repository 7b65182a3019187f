#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace cardhall {

// Handles by player id, in the order in which the ids were first put in. A handle is a shared_ptr or a Ref.
template <class Handle>
class Roster {
public:
    // In place of an earlier handle of that id.
    void Put(uint32_t id, Handle handle) {
        const auto known = std::ranges::find(_entries, id, &Entry::id);
        if (known == _entries.end()) return _entries.push_back({id, std::move(handle)});
        known->handle = std::move(handle);
    }

    // Empty for an unknown id.
    Handle Find(uint32_t id) const {
        const auto known = std::ranges::find(_entries, id, &Entry::id);
        return known != _entries.end() ? known->handle : Handle();
    }

    // A copy of the live handles, so the roster may change while it is walked.
    std::vector<Handle> All() const {
        std::vector<Handle> handles;
        for (const Entry& entry : _entries) {
            if (entry.handle) handles.push_back(entry.handle);
        }
        return handles;
    }

    void Remove(uint32_t id) {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { _entries.clear(); }
    int Count() const { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        uint32_t id;
        Handle handle;
    };

    std::vector<Entry> _entries;
};

}  // namespace cardhall
