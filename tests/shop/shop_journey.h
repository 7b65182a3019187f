#pragma once

#include "core/number_format.h"
#include "engine/controls/controls.h"
#include "tables/local_text.h"
#include "tests/protocol/hex.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A journey through the screens that move money.
class ShopJourney : public LobbyJourney {
protected:
    using Ask = cs_pt_request_type;
    using Push = cs_pt_push_type;

    // Clicks each in turn, and lets the server answer.
    void Press(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            Settle();
            ClickWhenReady(path);
        }
        Settle();
    }

    void Retype(std::string_view field, std::string text) {
        At(field).Get<InputField>()->SetText("");
        Type(field, std::move(text));
    }

    std::vector<Bytes> Sent(Ask request) { return server().Bodies(request); }

    // The server's books and the money bar must both say so.
    void ExpectBalances(uint64_t gold, uint64_t diamonds) {
        EXPECT_EQ(player().Gold(), gold);
        EXPECT_EQ(player().State.diamond, diamonds);
        EXPECT_EQ(TextOf("UIMoney/Money"), Util::FormatGold(gold));
        EXPECT_EQ(TextOf("UIMoney/Stone"), Util::FormatGold(diamonds));
    }

    void DismissTip(std::string_view key) {
        EXPECT_NE(LocalText(key), "");
        EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText(key));
        Press({"UITipPanel/OkBtn"});
    }

    // What a row of large digits reads.
    std::string BigDigits(std::string_view row) {
        std::string text;
        for (const Node* node : VisibleNodes(row)) {
            const auto* image = node->Get<Image>();
            if (!image || !image->GetSprite()) continue;
            text += image->GetSprite()->name == "comma" ? "," : image->GetSprite()->name;
        }
        return text;
    }
};

}  // namespace cardhall
