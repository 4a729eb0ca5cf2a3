// Replacing a file in one step.
#pragma once

#include <string>

namespace tumik {

// Writes contents to the file path names and flushes it to the disk. A symbolic link at path
// is followed, so the file it points to is replaced (a dangling link's target is created),
// and a replaced file keeps its permission bits.
//
// The new contents go to a fresh temporary file beside the target, which is then renamed
// over it: a failed or interrupted write leaves the old file as it was. A failed save removes
// its temporary file; one killed between naming it (".<name>.<random>.tmp") and the rename
// leaves it, and the next save into that folder removes the user's own such files once they
// are a minute old. Only when no file can be made in the target's folder but the target
// itself is writable is it rewritten in place. False when anything failed.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace tumik
