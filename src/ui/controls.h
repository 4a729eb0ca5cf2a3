// The clickable controls of the four windows.
#pragma once

#include "display/front_state.h"

void InitInterface();
void InitMainBarControls();
void InitSoundWindowControls();
void InitSettingsWindowControls();
void InitInfoWindowControls();
