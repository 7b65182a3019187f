#pragma once

#include "core/callback.h"
#include "engine/component.h"

namespace cardhall {

// The bridge to the host's store: it names our products to the host, and takes the host's answers.
class GooglePay2 : public Component {
public:
    static constexpr const char* kReceiver = "GooglePay2";

    // `success` hears the purchase data. Both replace earlier ones.
    void InitPurchasing(Callback<const std::string&> success, Callback<> failed);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnHostMessage(const std::string& method, const std::string& argument);

    Callback<const std::string&> mSuccess;
    Callback<> mFailed;
};

}  // namespace cardhall
