#pragma once

#include "engine/component.h"
#include "tables/keys.h"

namespace cardhall {

// Tints the lobby's background, the images among its children, in the colour of the chosen game.
class UIRoomBack : public Component {
public:
    void Change(E_g_game_type type);

private:
    void ChangeImage(Color colour);
};

}  // namespace cardhall
