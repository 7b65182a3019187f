#include "app/hall.h"

namespace cardhall {

Hall::Hall(Platform& platform, const Settings& settings) : _stage(platform) {
    _stage.FitCanvasTo(Vec2(settings.width, settings.height));
}

}  // namespace cardhall
