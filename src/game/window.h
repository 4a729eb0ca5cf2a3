// The main window: start-up, painting, the event loop and shutdown.
#pragma once

#include <memory>

#include "game/presentation.h"

extern bool AppActive;

// Runs the whole start-up on the host already installed (SetHost).
void Form_Load();
void Form_Paint();
// Serves events until the program quits; returns the exit status.
int RunMainLoop();
// The settings kept as "Quit" keeps them, for an end requested while a message box holds
// the main thread; runs on another thread then. Before start-up has read the settings
// nothing is written.
void SaveSettingsAtEnd();

// The presentation backed by the real drawing, animations and sound.
std::unique_ptr<Presentation> MakeWindowPresentation();
