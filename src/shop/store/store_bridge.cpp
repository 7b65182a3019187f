/*
 * Passes messages between the game and the host's store. On start it sends the product ids of the
 * order table as JSON; after that, host messages are told apart by method name, with payments and
 * failures going to the two callbacks and the other known kinds to the log.
 */
#include "shop/store/store_bridge.h"

#include "core/host_calls.h"
#include "core/json.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

struct GooglePlayId {
    std::vector<std::string> IDS;
};

// nlohmann::json finds this function by argument-dependent lookup. The ids a and b become
// {"IDS":["a","b"]}.
void to_json(nlohmann::json& object, const GooglePlayId& products) {
    object["IDS"] = products.IDS;
}

}  // namespace

void GooglePay2::InitPurchasing(Callback<const std::string&> success, Callback<> failed) {
    mSuccess = std::move(success);
    mFailed = std::move(failed);
}

void GooglePay2::OnCreate() {
    Stage::Current().platform().SetHostReceiver(kReceiver, std::bind_front(&GooglePay2::OnHostMessage, this));
}

void GooglePay2::OnStart() {
    GooglePlayId products;
    for (const g_order& product : Tables().OrderTable) products.IDS.push_back(product.product_id);
    const std::string json = nlohmann::json(products).dump();
    Log::Info("{}", json);
    Util::RunAndroidMethod("InitPurchaseId", json);
}

void GooglePay2::OnDestroy() {
    // The receiver is bound to a raw this, so it has to be withdrawn before the component is gone.
    Stage::Current().platform().SetHostReceiver(kReceiver, nullptr);
}

void GooglePay2::OnHostMessage(const std::string& method, const std::string& argument) {
    if (method == "Success") {
        mSuccess(argument);
    } else if (method == "Failed") {
        mFailed();
    } else if (method == "Error") {
        Log::Warning("error   error  error  error  error");
        Log::Warning("{}", argument);
    } else if (method == "Log") {
        Log::Info("store: {}", argument);
    }
}

}  // namespace cardhall
