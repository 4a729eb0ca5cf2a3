// The computer's new marks, drawn stroke by stroke and arc by arc.
#pragma once

#include "display/front_state.h"

// Their frames show no hover highlight, so they leave front's pointer state asking the
// next pointer move to draw it again.
void AnimateNewX(FrontState& front, int row, int column);
void AnimateNewO(FrontState& front, int row, int column);
