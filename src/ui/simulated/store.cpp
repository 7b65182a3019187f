#include "ui/simulated/store.h"

#include <algorithm>

#include "core/json.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "tables/local_text.h"

namespace cardhall {
namespace {

void TellClient(const std::string& method, const std::string& argument) {
    Stage::Current().platform().SendFromHost("GooglePay2", method, argument);
}

void Refuse(const std::string& reason) {
    TellClient("Error", reason);
    TellClient("Failed", reason);
}

void Settle(const std::string& productId, SimulatedSheet::Outcome outcome) {
    using enum SimulatedSheet::Outcome;
    if (outcome == Cancelled) return TellClient("Failed", "cancelled");
    if (outcome == Failed) return Refuse("simulated failure");
    TellClient("Success", fmt::format("simulated-purchase:{}:{:08x}", productId, Random::Int(0, INT32_MAX)));
}

}  // namespace

void SimulatedStore::OnCreate() {
    Offer("InitPurchaseId", &SimulatedStore::InitPurchaseId);
    Offer("Buy", &SimulatedStore::Buy);
    Offer("OpenGooglePlay", &SimulatedStore::OpenStorePage);
}

void SimulatedStore::OnDestroy() {
    for (const std::string& name : _offered) Stage::Current().platform().SetHostMethod(name, nullptr);
}

void SimulatedStore::Offer(const std::string& name, Method method) {
    _offered.push_back(name);
    Stage::Current().platform().SetHostMethod(name, [this, method](const std::string& argument) {
        (this->*method)(argument);
        return std::string();
    });
}

void SimulatedStore::InitPurchaseId(const std::string& json) {
    if (auto lists = Util::FromJson<std::map<std::string, std::vector<std::string>>>(json)) {
        _products = (*lists)["IDS"];
    }
}

void SimulatedStore::Buy(const std::string& productId) {
    if (!_products.empty() && std::ranges::find(_products, productId) == _products.end()) {
        return Refuse("no such product");
    }
    SimulatedSheet::Open({"emoji/🛍️", "simulated_store", "simulated_store_confirm",
                          LocalText("simulated_store_detail", productId)},
                         {this, std::bind_front(Settle, productId)});
}

void SimulatedStore::OpenStorePage(const std::string&) {
    SimulatedSheet::Open({"emoji/📲", "simulated_store", "common_ok", LocalText("simulated_store_page")}, {});
}

}  // namespace cardhall
