#pragma once

#include "engine/engine.h"
#include "tablegame/room_manager.h"

namespace cardhall {

// What the screen of every card table does: it starts with an empty room and chat, works the buttons of
// <TableButtons> and the page of <TableHelp>, and joins again after a reconnect or a change of table.
class UITablePanel : public Component {
protected:
    explicit UITablePanel(RoomManager& room) : _room(room) {}

    // An override calls these first.
    void OnCreate() override;
    void OnDestroy() override;

    // Stops the animations and takes the round off the table, before a new snapshot is asked for.
    virtual void ClearTable() = 0;

    // Each plays the click sound and sends its request. What comes of it arrives as a push.
    virtual void OnClickExit();
    virtual void OnClickChange();

    // For an accepted change of table: clears the room, shows the wait, and joins another of its type.
    void ChangeTable();

    Ref<Button> ExitBtn = Bind("ExitBtn"), ChangeBtn = Bind("ChangeBtn"), SetBtn = Bind("SetBtn");
    Ref<Button> EmojiBtn = Bind("EmojiBtn"), ChatBtn = Bind("ChatBtn");
    Ref<Button> HelpBtn = Bind("HelpBtn"), CloseHelp = Bind("CloseHelp");
    Ref<Node> HelpObj = Bind("HelpObj");

private:
    void OnRestConnect();
    void Rejoin();

    Ref<RoomManager> _room;
    Task _changeRoomEnd;
};

}  // namespace cardhall
