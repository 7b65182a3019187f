// The shop, the wallet and the rewards, each with something in it.

#include "engine/controls/input_field.h"
#include "standin/shop/invitations.h"
#include "standin/shop/jackpot.h"
#include "standin/shop/wallet.h"
#include "tools/drive/steps.h"
#include "tools/drive/tour/chapters.h"
#include "ui/shop_links.h"

namespace cardhall::tour {
namespace {

// Seconds given to a panel or a push to settle before the next click or picture.
constexpr double kMoment = 0.4;
constexpr double kUntilOrderEnds = 2 * standin::Wallet::kSecondsPerStep + 1;
constexpr uint16_t kRechargeToken = 6;

standin::Account& Begin(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum{tour.Language});
    return tour.server().Player();
}

void Press(Tour& tour, std::string_view path) {
    tour.ClickWhenReady(path);
    tour.Step(kMoment);
}

void Show(Tour& tour, std::string_view button, std::string_view picture) {
    Press(tour, button);
    tour.Picture(picture);
}

// The same field is filled several times in a chapter, so the old text is cleared first, or the
// new one could end up behind it.
void Retype(Tour& tour, std::string_view field, std::string text) {
    tour.At(field).Get<InputField>()->SetText("");
    tour.Type(field, std::move(text));
}

// Needs the list of recharges to be open and returns to it, so calls can follow one another. The
// first OK sends the form, and the second closes the tip that comes after it.
void Recharge(Tour& tour, std::string_view good, std::string phone) {
    Press(tour, fmt::format("{}/MobileBtn", good));
    Retype(tour, "phoneInput", std::move(phone));
    tour.Picture("UIShop-phone");
    Press(tour, "MobileDetail/okBtn");
    Press(tour, "UITipPanel/OkBtn");
}

// Returns once the form is sent, without waiting for the order to end. The form stays open for the
// next call.
void Withdraw(Tour& tour, std::string account, std::string gold) {
    Retype(tour, "accountInput", std::move(account));
    Retype(tour, "amountInput", std::move(gold));
    tour.Picture("UIWithdrawal-form");
    Press(tour, "submitBtn");
}

void Mail(Tour& tour, standin::Account& player) {
    player.AddExperience(400);
    player.SendMail(
        E_g_mail_type::admin, standin::Bilingual("Happy Diwali!", "दिवाली की शुभकामनाएँ!"),
        standin::Bilingual("May your lamps burn bright and your cards run lucky. Here is a little "
                           "something from all of us at the hall.",
                           "आपके दीये जगमगाएँ और पत्ते साथ दें। हॉल की ओर से एक छोटा सा उपहार।"),
        {.res_list = {{.type = 1, .num = 5000}, {.type = 2, .num = 25}}, .item_list = {{.id = 5, .num = 1}}});
    Press(tour, "UIMain/MailBtn");
    // The mail just sent is the last in the list, and its guid is the name of its row, so this has
    // to be read after SendMail.
    Show(tour, fmt::format("Grid/{}/Button", player.State.mails.back().guid), "UIMail-detail");
    Show(tour, "CloseDetailBtn", "UIMail");
    // Deleting takes only mails that have been read, so reading them all comes first. The
    // confirmation of the deletion is the click below, which leaves the box empty for its picture.
    for (const char* button : {"ReadAllBtn", "UIMessage/_okBtn", "DelAllReadBtn"}) Press(tour, button);
    Show(tour, "UIMessage/_okBtn", "UIMail-empty");
    Press(tour, "UIMail/ReturnBtn");
}

void Tasks(Tour& tour, standin::Account& player) {
    using enum E_g_task;
    // Done before the panel is opened, so that its tabs have progress to show. Listing tp_pair
    // twice advances it twice.
    for (const auto task : {tp_first_win, tp_high_card, tp_pair, tp_pair, poker_two_pair, poker_straight})
        player.AdvanceTask(task);
    Press(tour, "UIMain/TaskBtn");
    // Claiming raises a reward tip over the list, so this picture has the tip and the next one,
    // after its OK, has the list alone.
    Show(tour, "List/1/GetBtn", "UITask-claimed");
    Show(tour, "UITipByImage/OkBtn", "UITask");
    Show(tour, "rummyToggle", "UITask-rummy");
    Show(tour, "pokerToggle", "UITask-poker");
    Show(tour, "abToggle", "UITask-andar-bahar");
    Press(tour, "UITask/ReturnBtn");
}

void SignIn(Tour& tour, standin::Account& player) {
    // With two days signed, the next is the third, which is why Items/3 is clicked below. The
    // state is the server's and the push tells the client; with only one of them the two would
    // disagree.
    player.State.continue_sign_times = 2;
    player.Push(cs_pt_push_type::sign_times_update, cs_com_uint8{.value = 2});
    tour.Step(kMoment);
    Show(tour, "UIFreeSign", "UISignin");
    Show(tour, "Items/3", "UISignin-reward");
    Press(tour, "SignResult/OkBtn");
    Press(tour, "UISignin/CloseBtn");
}

void Invite(Tour& tour, standin::Account& player) {
    // Counted before the panel is opened, so that the first milestone can be claimed there.
    for (int friends = 0; friends < 4; ++friends)
        tour.server().Get<standin::Invitations>().CountFriend(player);
    for (const char* button : {"UIFreeShare", "Milestone1"}) Press(tour, button);
    Show(tour, "UITipPanel/OkBtn", "UIShare");
    Press(tour, "InputBtn");
    tour.Type("InputField", std::to_string(standin::Invitations::kHallCode));
    tour.Picture("UIShare-code");
    Press(tour, "InputTip/OkBtn");
    Show(tour, "UITipPanel/OkBtn", "UIShare-linked");
    Show(tour, "PartnerToggle", "UIShare-partner");
    Press(tour, "UIShare/ReturnBtn");
}

}  // namespace

void Store(Tour& tour) {
    Begin(tour).AddItem(kRechargeToken, 20);
    Show(tour, "UIMain/ActiveBtn", "UIActivity");
    Show(tour, "LookBtn", "UIShop");
    Show(tour, "Product4/OrderBtn", "UIShop-product");
    // The order brings up the platform's purchase sheet, which is pictured here and confirmed in
    // the next step.
    Show(tour, "Detail/OkBtn", "UIShop-store");
    Press(tour, "SimulatedSheet/ConfirmBtn");
    Show(tour, "MoneyToggle", "UIShop-gold");
    Show(tour, "ItemToggle", "UIShop-items");
    Show(tour, "Good13/StoneBtn", "UIShop-item");
    Press(tour, "Detail/OkBtn");
    // Pictured before the first recharge, while the list of records is still empty.
    Show(tour, "recordToggle", "UIShop-no-records");
    Show(tour, "mobileToggle", "UIShop-mobile");
    Recharge(tour, "Recharge1", "9876543210");
    Recharge(tour, "Recharge3", "1234567890");
    // Gives the first two recharges time to end. The third is made after the wait and is still
    // under way in the picture, so the records show orders at different stages.
    tour.Step(kUntilOrderEnds);
    Recharge(tour, "Recharge4", "9123456780");
    Show(tour, "recordToggle", "UIShop-records");
}

void Wallet(Tour& tour) {
    standin::Account& player = Begin(tour);
    // Covers all that the chapter spends: 75000 into the safe and 50000 + 11500 + 125000 in
    // withdrawals, 261500 in total.
    player.AddGold(480000);
    tour.Step(kMoment);
    // The keys build up the sum digit by digit: 7, 5, 0 and 0 here, and one more 0 with the
    // picture make 75000.
    for (const char* button : {"UIMoney/SafeBtn", "UISafe/7", "UISafe/5", "UISafe/0", "UISafe/0"})
        Press(tour, button);
    Show(tour, "UISafe/0", "UISafe");
    Press(tour, "UISafe/InputBtn");
    Show(tour, "OutputToggle", "UISafe-take-out");
    Press(tour, "UISafe/CloseBtn");

    Show(tour, "UIMain/withdrawBtn", "UIWithdrawal");
    Press(tour, "withdrawToggle");
    Withdraw(tour, "meera@upi", "50000");
    // The account has no @ part, unlike the other two. The history needs a failed order, as the
    // failedBtn below opens its reason.
    Withdraw(tour, "meera", "11500");
    // As in the store, the orders so far come to an end, and the one after the wait is still open
    // when the history is pictured.
    tour.Step(kUntilOrderEnds);
    Withdraw(tour, "meera@upi", "125000");
    Show(tour, "listToggle", "UIWithdrawal-history");
    Show(tour, "grid/failedBtn", "UIWithdrawal-reason");
    for (const char* button : {"UIMessage/_okBtn", "returnBtn"}) Press(tour, button);

    for (const int item : {1, 2, 3, 5, 5}) player.AddItem(static_cast<uint16_t>(item), 1);
    Press(tour, "UIMain/BagBtn");
    Show(tour, fmt::format("Bags/{}/Filled", player.State.items.front().guid), "UIBag");
    // Walks a copy, because taking an item changes the player's own list during the loop. The full
    // number of each is taken, so the bag ends up empty.
    for (const cs_pt_item& item : std::vector(player.State.items)) player.TakeItem(item.guid, item.item_num);
    tour.Step(kMoment);
    tour.Picture("UIBag-empty");
}

// Logs in through Facebook instead of as a guest, so it can't use ReachLobby and closes the
// notices itself. Each part closes its panel at the end, since the next one begins with a button
// in the lobby.
void Rewards(Tour& tour) {
    steps::ReachLogin(tour, LanguageEnum{tour.Language});
    Press(tour, "UILogin/FacebookBtn");
    Press(tour, "SimulatedSheet/ConfirmBtn");
    steps::DismissNotices(tour);
    standin::Account& player = tour.server().Player();
    Mail(tour, player);
    Tasks(tour, player);
    SignIn(tour, player);
    Invite(tour, player);
}

void Prizes(Tour& tour) {
    standin::Account& player = Begin(tour);
    Show(tour, "UIFreeGuaGua", "UIScratchCard");
    const Box coating = tour.At("GGL/ReadWritePng1").WorldBox();
    // Rubs from 0.2 to 0.6 of the width and 0.2 to 0.5 of the height, which leaves the card partly
    // covered for the picture. The helper below then finishes it.
    tour.Swipe(coating.At({0.2f, 0.2f}), coating.At({0.6f, 0.5f}));
    tour.Picture("UIScratchCard-rubbed");
    steps::ScratchCardOff(tour);
    tour.Until("effectObj/back");
    tour.Picture("UIScratchCard-won");
    Show(tour, "effectObj", "UIScratchCard-done");
    Press(tour, "ReteturnBtn");

    player.AddItem(5, 1);
    // The slot is an index into the player's items, looked up again on each pass, so the 3 counts
    // in the list as it stands after the first card was used. With too few items, at() throws and
    // the chapter ends there.
    for (const auto& [slot, picture] : {std::pair{1, "UIScratchCard-big"}, {3, "UIScratchCard-super"}}) {
        Press(tour, "UIMain/BagBtn");
        Press(tour, fmt::format("Bags/{}/Filled", player.State.items.at(slot).guid));
        Show(tour, "UseBtn", picture);
        Press(tour, "ReteturnBtn");
    }

    Show(tour, "UIFreeAds", "UIMain-video");
    // The first tip offers the video, the sheet takes the video's place, and the last tip follows
    // once the sheet is confirmed.
    for (const char* button : {"UITipByImage/OkBtn", "SimulatedSheet/ConfirmBtn", "UITipPanel/OkBtn"})
        Press(tour, button);
    tour.server().Get<standin::Jackpot>().Pool += 876543;
    tour.Until(
        "the counter to roll", [&] { return tour.At("JackpotMain/Column1/Center").LocalPosition().y > 8; },
        40);
    tour.Step(2.2);
    tour.Picture("UIMain-cooldowns");

    // The popup opens by itself when the bonus arrives, so no click comes before the picture.
    player.AddBonus(25000, "");
    tour.Step(0.8);
    tour.Picture("UILottery-opening");
    tour.Until("UILottery/GetBtn");
    tour.Picture("UILottery");
    Press(tour, "UILottery/GetBtn");
    OpenBonusPopup(1234567);
    tour.Step(2);
    tour.Picture("UILottery-jackpot");
}

}  // namespace cardhall::tour
