#pragma once

#include <deque>

#include "tablegame/ui_chat_items.h"

namespace cardhall {

// The chat screen: the table's history, a line to type in, and the game's quick phrases.
class UIChat : public Component {
public:
    // Shows the newest entry of the history.
    void OnAddChat();

private:
    void OnCreate() override;
    void AddRow(int index);
    void ShowCharactersLeft();
    void OnClickSend();

    Ref<UIFastChatItem> fastItem = Bind("fastItem");
    Ref<Node> fastParent = Bind("rightScrollRect/Content");
    Ref<UIChatItem> chatItem = Bind("chatItem");
    Ref<ScrollView> scrollRect = Bind("scrollRect");
    Ref<Node> chatParent = Bind("scrollRect/Content");
    Ref<InputField> inputField = Bind("inputField");
    Ref<Text> charLimitTip = Bind("charLimitTip");
    Ref<Node> sendBtn = Bind("sendBtn"), close = Bind("close");

    // The rows shown, oldest first, and one that is kept to be used again.
    std::deque<Ref<UIChatItem>> _chatList;
    Ref<UIChatItem> _catchObj;
    int _limit = 0;
};

}  // namespace cardhall
