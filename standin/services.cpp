#include "standin/platform/notices.h"
#include "standin/platform/profile.h"
#include "standin/server.h"

namespace cardhall::standin {

void AddServices(Server& server) {
    server.Add<Notices>();
    server.Add<Profile>();
}

}  // namespace cardhall::standin
