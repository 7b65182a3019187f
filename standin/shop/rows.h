#pragma once

#include <cstdint>
#include <memory>

namespace cardhall::standin {

// The first entry of a table or list whose member `key` has that value; null if there is none.
auto* FindBy(auto& entries, auto key, auto value) {
    decltype(std::addressof(*entries.begin())) found = nullptr;
    for (auto& entry : entries) {
        if (!found && entry.*key == value) found = &entry;
    }
    return found;
}

}  // namespace cardhall::standin
