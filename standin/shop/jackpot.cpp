#include "standin/shop/jackpot.h"

#include <algorithm>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

constexpr double kGrowthSeconds = 20;
constexpr uint64_t kGrowth = 1370;

}  // namespace

Jackpot::Jackpot(Server& server) : _server(server) {
    server.On(cs_pt_request_type::get_pool_bonus,
              [this](Request& request) { request.Reply(cs_com_uint64{.value = Pool}); });
    Grow();
}

uint64_t Jackpot::Take(double share) {
    const auto taken = static_cast<uint64_t>(static_cast<double>(Pool) * std::clamp(share, 0.0, 1.0));
    Pool -= taken;
    return taken;
}

void Jackpot::Grow() {
    _server.Clock.Later(kGrowthSeconds, [this] {
        Pool += kGrowth;
        Grow();
    });
}

}  // namespace cardhall::standin
