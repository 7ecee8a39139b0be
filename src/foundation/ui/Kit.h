#pragma once

// All that a layout is built from.

#include "foundation/ui/Buttons.h"
#include "foundation/ui/Gauges.h"
#include "foundation/ui/Labels.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/ui/Pictures.h"
#include "foundation/ui/Screens.h"
