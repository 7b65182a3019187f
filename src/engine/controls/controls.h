#pragma once

#include "engine/controls/control.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
