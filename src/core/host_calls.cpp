/*
 * Hands a method name and its parameter to the current stage's platform; RunAndroidMethod does the
 * same and drops the answer.
 */
#include "core/host_calls.h"

#include "engine/platform/platform.h"
#include "engine/stage.h"

namespace cardhall::Util {

void RunAndroidMethod(const std::string& method, const std::string& param) {
    RunAndroidMethodGet(method, param);
}

std::string RunAndroidMethodGet(const std::string& method, const std::string& param) {
    return Stage::Current().platform().CallHost(method, param);
}

}  // namespace cardhall::Util
