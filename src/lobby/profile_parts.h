#pragma once

#include "core/callback.h"
#include "engine/controls/controls.h"
#include "protocol/common.h"

// What the profile screens and the first-profile form have in common.
namespace cardhall {

// Among the avatar ids, the player's picture on the social network.
constexpr uint8_t kSocialIcon = 100;

void ShowAvatar(const Ref<Picture>& picture, uint8_t id);

// Fills an <AvatarDialog> with one choice for each avatar, the social picture first if there is one.
// `onChoose` hears every click, on the current choice too.
void FillAvatarChoices(Node& dialog, uint8_t current, Callback<uint8_t> onChoose);

// Keeps `chosen` on the gender whose toggle last went on.
void FollowGenderChoice(Owner owner, Toggle& boy, Toggle& girl, cs_com_gender_type& chosen);

// Tells the player if the server refused a name; the tip's OK clears the field.
void ShowNameError(cs_com_error_type result, const Ref<InputField>& field);

}  // namespace cardhall
