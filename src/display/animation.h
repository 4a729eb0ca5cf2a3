// The computer's new marks, drawn stroke by stroke and arc by arc.
#pragma once

void AnimateNewX(int row, int column);
void AnimateNewO(int row, int column);
