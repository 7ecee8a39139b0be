#include "foundation/Layers.h"
