// The computer's new marks, drawn stroke by stroke and arc by arc.
#pragma once

#include "display/front_state.h"
#include "model/position.h"

// Their frames show no hover highlight, so they leave front's pointer state asking the
// next pointer move to draw it again.
void AnimateNewX(FrontState& front, const c_Turn& cell);
void AnimateNewO(FrontState& front, const c_Turn& cell);
