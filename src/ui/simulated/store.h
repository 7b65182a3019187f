#pragma once

#include "ui/simulated/sheet.h"

namespace cardhall {

// The host's side of the store: it offers "InitPurchaseId", "Buy" and "OpenGooglePlay", and answers a
// purchase with messages to "GooglePay2". No money moves.
class SimulatedStore : public Component {
private:
    using Method = void (SimulatedStore::*)(const std::string&);

    void OnCreate() override;
    void OnDestroy() override;

    void Offer(const std::string& name, Method method);
    void InitPurchaseId(const std::string& json);
    void Buy(const std::string& productId);
    void OpenStorePage(const std::string&);

    std::vector<std::string> _offered;
    // Until it has been told of any, it sells whatever is asked for.
    std::vector<std::string> _products;
};

}  // namespace cardhall
