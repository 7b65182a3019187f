#pragma once

#include <string>

// Calls into the application that hosts the client, which owns the store.
namespace cardhall::Util {

void RunAndroidMethod(const std::string& method, const std::string& param = {});
std::string RunAndroidMethodGet(const std::string& method, const std::string& param);

}  // namespace cardhall::Util
