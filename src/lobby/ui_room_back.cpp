/*
 * Picks the colour of the chosen game and sets it on the images among the node's children, with
 * one colour shared by teen patti and the wheel.
 */
#include "lobby/ui_room_back.h"

#include "engine/controls/image.h"

namespace cardhall {

void UIRoomBack::Change(E_g_game_type type) {
    // A type without a case leaves the colour as it was.
    switch (type) {
        case E_g_game_type::teen_patti:
        case E_g_game_type::dongwu_caipiao: return ChangeImage(Color::Hex(0x0b3677));
        case E_g_game_type::rummy: return ChangeImage(Color::Hex(0x5d27a2));
        case E_g_game_type::andar_bahar: return ChangeImage(Color::Hex(0x08530f));
        case E_g_game_type::poker: return ChangeImage(Color::Hex(0x6d0c11));
    }
}

void UIRoomBack::ChangeImage(Color colour) {
    for (const Ref<Node>& child : node().Children()) {
        if (Image* image = child->Get<Image>()) image->SetColor(colour);
    }
}

}  // namespace cardhall
