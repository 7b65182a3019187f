#pragma once

#include <string>
#include <string_view>

namespace cardhall {

// Hindi is kept, sent and drawn as plain Unicode: the text engine shapes it with the Hindi font's own rules
// as it draws it, so no syllable needs to be known beforehand. What is left on the way to the screen is to
// make text from other players whole. Correcting a text twice changes nothing.
class HindiCorrector {
public:
    static std::string Correct(std::string_view text);
};

}  // namespace cardhall
