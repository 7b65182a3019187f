#pragma once

#include <string_view>

#include "standin/web.h"

namespace cardhall::standin {

// Plays the social network's graph service for the simulated login: "<user id>" answers with that
// user's name, and "<user id>/picture" with a portrait.
WebAnswer AnswerSocial(std::string_view path);

}  // namespace cardhall::standin
