// GTK 3 for the file dialogs and the system bell, started on first use. The SDL host
// uses these; nothing else needs GTK.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"

// Handles every GTK event that is waiting, if GTK was started.
void PumpGtkEvents();
// The desktop's bell; false when GTK is not available.
bool GtkBeep();
// Runs the file chooser until the user answers. whileOpen is called often meanwhile so
// that the caller's own windows stay responsive; its false cancels the dialog. The chosen
// path, or nothing on cancel.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request, const std::function<bool()>& whileOpen);
