#pragma once

#include "engine/engine.h"
#include "protocol/common.h"
#include "tablegame/chat_manager.h"

namespace cardhall {

// One line of the chat history.
class UIChatItem : public Component {
public:
    void Init(const ChatData& chat);
    void Clear();

private:
    Ref<Text> name = Bind("name"), content = Bind("content");
    Ref<Image> bg = Bind("bg");
};

// A button that sends a quick phrase.
class UIFastChatItem : public Component {
public:
    void Init(uint8_t id);

private:
    Ref<Text> content = Bind("content");
};

// The speech bubble at a seat. It hides itself after a while.
class UICommonChatItem : public Component {
public:
    void Init(const cs_com_chat& chat, bool isRight);

private:
    void OnTick() override;

    Ref<Node> chatLeft = Bind("chatLeft"), chatRight = Bind("chatRight");
    Ref<Text> tLeft = Bind("tLeft"), tRight = Bind("tRight");
    // The real time at which it hides.
    double _startTime = 0;
};

}  // namespace cardhall
