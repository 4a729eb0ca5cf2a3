// The status line in the lower right corner.
#pragma once

#include <string>

#include "platform/surface.h"

// The text the status line shows now, for a pointer at the given window position.
std::string StatusText(Point pointer);
void DrawStatusLine();
