/*
 * Scans the bytes once, checks each non-ASCII lead together with the bytes after it, and copies
 * the sound stretches in bulk between replacement marks. Input without faults is copied by the
 * single append at the end.
 */
#include "protocol/utf8.h"

namespace cardhall::codec {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr uint8_t kFirstContinuation = 0x80;
constexpr uint8_t kLastContinuation = 0xBF;

// What a lead byte promises. The range of the second byte rules out overlong forms, surrogates and
// code points beyond U+10FFFF.
struct Lead {
    size_t length = 0;
    uint8_t low = kFirstContinuation;
    uint8_t high = kLastContinuation;
};

Lead LeadOf(uint8_t byte) {
    if (byte == 0xE0) return {3, 0xA0, kLastContinuation};
    if (byte == 0xED) return {3, kFirstContinuation, 0x9F};
    if (byte == 0xF0) return {4, 0x90, kLastContinuation};
    if (byte == 0xF4) return {4, kFirstContinuation, 0x8F};
    // Continuation bytes without a lead, the overlong leads 0xC0 and 0xC1, and bytes above 0xF4
    // get length 0, which no sound length equals.
    if (byte < 0xC2 || byte > 0xF4) return {};
    if (byte < 0xE0) return {2};
    if (byte < 0xF0) return {3};
    return {4};
}

// How many bytes keep the lead's promise, the lead itself included.
size_t SoundLength(ByteSpan bytes, Lead lead) {
    // At least 1 even for a bad lead or a cut-off end, so the caller's scan always advances.
    if (lead.length == 0 || bytes.size() < 2 || bytes[1] < lead.low || bytes[1] > lead.high) return 1;
    size_t length = 2;
    while (length < lead.length && length < bytes.size() && bytes[length] >= kFirstContinuation &&
           bytes[length] <= kLastContinuation) {
        ++length;
    }
    return length;
}

}  // namespace

std::string RepairUtf8(ByteSpan bytes) {
    const std::string_view source(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    size_t copied = 0;
    for (size_t at = 0; at < bytes.size();) {
        if (bytes[at] < kFirstContinuation) {
            ++at;
            continue;
        }
        const Lead lead = LeadOf(bytes[at]);
        const size_t length = SoundLength(bytes.subspan(at), lead);
        // E2 82 41 gives length 2 where the lead promised 3: one mark replaces E2 82, and the scan
        // resumes at 41, which is kept as "A".
        if (length != lead.length) {
            text.append(source.substr(copied, at - copied)).append(kReplacement);
            copied = at + length;
        }
        at += length;
    }
    text.append(source.substr(copied));
    return text;
}

}  // namespace cardhall::codec
