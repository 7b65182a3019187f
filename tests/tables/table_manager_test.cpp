/*
 * Checks TableManager as a component on a live stage: texts follow the language that Localization
 * is set to, and a failed load leaves nothing behind. The component must be added before Tables or
 * LocalText is used, and each test builds its own stage on a virtual platform.
 */
#include "tables/table_manager.h"

#include <gtest/gtest.h>

#include "core/hindi_corrector.h"
#include "core/localization.h"
#include "engine/platform/virtual_platform.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

class TableManagerTest : public testing::Test {
protected:
    VirtualPlatform platform{{}};
    // The stage is built on the platform, so it must come second; it is then destroyed first.
    Stage stage{platform};
};

TEST_F(TableManagerTest, TextsFollowTheLanguageAndHindiIsShaped) {
    stage.Root().Add<TableManager>();

    Localization::Instance().SetFont(LanguageEnum::English);
    EXPECT_EQ(LocalText("item_gold_pouch_desc", "1,000"), "Holds 1,000 gold.");
    EXPECT_EQ(Tables().Chat.GetChatValue(5), "Thank you!");
    // An absent chat line or text key gives an empty string, even when arguments are passed along.
    EXPECT_EQ(Tables().Chat.GetChatValue(200), "");
    EXPECT_EQ(LocalText("no_such_key", 1), "");

    Localization::Instance().SetFont(LanguageEnum::India1);
    // A text with arguments comes back already shaped, after the 7 is filled in, whereas one
    // without arguments comes back as the table has it.
    EXPECT_EQ(LocalText("item_gold_pouch_desc", 7), HindiCorrector::Correct("इसमें 7 गोल्ड है।"));
    EXPECT_EQ(LocalText("sign_in_day_1"), "दिन 1");  // shaped only as it is drawn
    EXPECT_EQ(Tables().LocalTable.GetLocalTable("sign_in_day_1", 2), "दिन 1");
}

TEST_F(TableManagerTest, AMissingFileReachesWhoeverStartsTheClient) {
    // The exception passes through Add to the caller, and no instance stays registered.
    EXPECT_THROW(stage.Root().Add<TableManager>(TablesIn("no such directory")), TableError);
    EXPECT_FALSE(TableManager::Exists());
    // The stage must still be able to run a frame after the failed Add.
    stage.Frame();
}

}  // namespace
}  // namespace cardhall
