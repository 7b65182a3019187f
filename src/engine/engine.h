#pragma once

// What a screen needs of the engine.

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/controls/controls.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "engine/tweens.h"
