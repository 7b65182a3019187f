/*
 * Declares the mail screen, where one component serves both the list and the opened letter. A list
 * cell receives its mail and a callback through Init, so opening is handled by UIMail and not by
 * the cell. The detail side has its own nodes for the text, the time, the rewards and the buttons.
 */
#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/platform.h"
#include "ui/dynamic_grid.h"

namespace cardhall {

// One mail of the list, named after its guid.
class UIMailItem : public Component {
public:
    void Init(const cs_pt_mail& mail, Callback<> onOpen);

private:
    Ref<Text> Title = Bind("Title");
    Ref<Text> Time = Bind("Time");
    Ref<Button> OpenBtn = Bind("Button");
    Ref<Text> Caption = Bind("Button/Text");
    Ref<Node> NoRead = Bind("NoRead");
    Ref<Node> Readed = Bind("Readed");
    Ref<Node> Gift = Bind("Gift");
};

// One reward that came with a mail.
class UIMailRewardItem : public Component {
public:
    void Init(const Sprite* sprite, uint64_t count);

private:
    Ref<Image> Icon = Bind("Icon");
    Ref<Text> Count = Bind("Count");
};

// The list of mail, and one mail in detail. It only asks: every change comes back as a push.
class UIMail : public Component {
private:
    void OnCreate() override;
    void InitMails();

    void OnClickMail(const cs_pt_mail& mail);
    void AddResource(const std::vector<cs_com_resource>& resources);
    void AddItem(const std::vector<cs_com_item>& items);
    void NewRewardItem(const Sprite* sprite, uint64_t count);

    void OnClickReadAll();
    void OnClickDelAllRead();
    void OnClickDelete();
    void OnClickGetReward();
    // Only hides the pane and leaves _readMail as it is, so a filled _readMail doesn't prove that
    // a letter is on show.
    void OnClickCloseDetail() { Detail->Hide(); }
    // Takes act by value, so it can be kept until the player answers.
    void Confirm(std::string_view question, std::string_view okKey, std::function<void()> act);

    Ref<Node> Mails = Bind("Mails");
    Ref<Node> Empty = Bind("Empty");
    Ref<UIDynamicGrid> Grid = Bind("Grid");
    Ref<UIMailItem> Item = Bind("Item");
    Ref<Node> Detail = Bind("Detail");
    Ref<Text> Title = Bind("Detail/Title");
    Ref<ScrollView> Letter = Bind("Letter");
    Ref<Text> Content = Bind("Letter/Words");
    Ref<Text> DetailTime = Bind("DetailTime");
    Ref<Node> RewardParent = Bind("RewardParent");
    Ref<UIMailRewardItem> RewardItem = Bind("RewardItem");
    Ref<Node> GetRewardBtn = Bind("GetRewardBtn");
    Ref<Button> DeleteBtn = Bind("DeleteBtn");

    // A copy of the whole message, which stays valid when a push replaces the list it came from.
    std::optional<cs_pt_mail> _readMail;
};

}  // namespace cardhall
