// Replacing a file in one step.
#pragma once

#include <string>

// Writes contents to a temporary file beside path and renames it over path, so a failed
// or interrupted write leaves the old file as it was. False when anything failed; the
// temporary file is then removed.
bool WriteFileAtomically(const std::string& path, const std::string& contents);
