#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {

void Boot(Tour& tour) {
    tour.Step(0.5);
    tour.Picture("BootStrap");
}

}  // namespace cardhall::tour
