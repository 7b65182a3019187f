/*
 * Names an event by indexing an array expanded from the list that makes the enum.
 */
#include "core/sc_event.h"

namespace cardhall {

std::string_view EventName(SCEvent event) {
#define CARDHALL_EVENT(name) #name,
    static constexpr std::string_view kNames[] = {CARDHALL_EVENTS(CARDHALL_EVENT)};
#undef CARDHALL_EVENT
    return kNames[static_cast<size_t>(event)];
}

}  // namespace cardhall
