#include <filesystem>

#include "files/options.h"
#include "files/record.h"
#include "game/game.h"
#include "platform/host.h"
#include "files/paths.h"

namespace {

// The game's own records first, so they stay what the dialog shows and a bare name saves.
const char* const RecordFilter = "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq";

// The dialog offers the folder and name of the last saved record, else the usual folder.
FileDialogRequest RecordDialog(bool save, const char* title) {
    auto [folder, name] = SplitPath(LastRecordPath);
    if (folder.empty()) folder = DialogFolder();
    return FileDialogRequest{save, title, RecordFilter, name, folder};
}

// A name typed without an extension gets ".mlf". The dialog asked about replacing the
// name it was given, so a file the extension now hits needs its own question.
bool AddExtension(std::string& path) {
    if (std::filesystem::path(path).has_extension()) return true;
    path += ".mlf";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    return GetHost().AskYesNo(name + " already exists.\r\nDo you want to replace it?") == MessageAnswer::Yes;
}

}  // namespace

void SaveGameDialog(const c_MoveList& list) {
    auto chosen = GetHost().FileDialog(RecordDialog(true, "Save the game"));
    if (!chosen || chosen->empty()) return;
    if (!AddExtension(*chosen)) return;
    LastRecordPath = *chosen;
    WriteGameRecord(list, LastRecordPath);
}

void LoadGameRecord(GameState& game) {
    const auto chosen = GetHost().FileDialog(RecordDialog(false, "Open game"));
    if (!chosen || chosen->empty()) return;
    // A failed read shows its message and leaves the game as it was.
    if (ReadGameRecord(game, *chosen)) ContinueAfterLoad(game);
}
