#include "ui/commands.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "display/display.h"
#include "display/scene.h"
#include "files/options.h"
#include "files/paths.h"
#include "files/record.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/dialogs.h"

namespace {

void SaveSoundSettings(SavedSettings& saved) {
    saved.MusicFileStatus = MusicFileStatus;
    saved.MusicEnabled = MusicEnabled;
    saved.MusicFile = MusicFile;
    saved.SoundEnabled = SoundEnabled;
}

void RestoreSoundSettings(const SavedSettings& saved) {
    MusicFileStatus = saved.MusicFileStatus;
    MusicEnabled = saved.MusicEnabled;
    MusicFile = saved.MusicFile;
    SoundEnabled = saved.SoundEnabled;
}

void SavePlayerTypes(SavedSettings& saved, const c_MoveList& players) {
    saved.XPlayer = players.XPlayer;
    saved.OPlayer = players.OPlayer;
}

void RestorePlayerTypes(const SavedSettings& saved, c_MoveList& players) {
    players.XPlayer = saved.XPlayer;
    players.OPlayer = saved.OPlayer;
}

void ToggleMusic() {
    if (MusicEnabled) {
        MusicEnabled = false;
        StopMusic();
        return;
    }
    MusicEnabled = true;
    if (PlayMusicFile(MusicFile)) {
        MusicFileStatus = "";
    } else {
        MusicFileStatus = "Invalid file";
    }
}

void ChooseMusicFile() {
    auto [folder, name] = SplitPath(MusicFile);
    if (folder.empty()) folder = DialogFolder();
    const auto chosen = GetHost().FileDialog(FileDialogRequest{
        false, "Open MIDI-file", "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*", name, folder});
    if (!chosen || chosen->empty()) return;
    MusicFile = *chosen;
    if (PlayMusicFile(MusicFile)) {
        MusicFileStatus = "";
        MusicEnabled = true;
    } else {
        MusicFileStatus = "Invalid file";
    }
}

// Human, AI easy, AI medium, AI strong, Human...; the other side turns human when
// neither would be.
void CyclePlayer(PlayerType& side, PlayerType& other) {
    side = side == Human ? AIEasy : static_cast<PlayerType>(side + 1);
    if (side != Human && other != Human) other = Human;
}

// False when the user keeps the window open instead of starting a new game.
bool ConfirmSettings(Session& session) {
    const SavedSettings& saved = session.Front.Saved;
    const c_MoveList& players = session.Game.MoveList;
    if (players.XPlayer == saved.XPlayer && players.OPlayer == saved.OPlayer) {
        CloseWindow(session);
        return true;
    }
    if (GetHost().AskYesNo("Start new game?") != MessageAnswer::Yes) return false;
    CloseWindow(session);
    StartNewGame(session.Game);
    return true;
}

// Carries out one command; false when nothing more may be drawn.
bool Carry(Session& session, CommandCode code) {
    using enum CommandCode;
    FrontState& front = session.Front;
    GameState& game = session.Game;
    switch (code) {
        case Minimize: GetHost().Minimize(); break;
        case Quit:
            SaveOptions(game.MoveList);
            session.Active = false;
            GetHost().Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings(front.Saved);
            OpenWindow(session, SoundWindow);
            break;
        case GameSettings:
            SavePlayerTypes(front.Saved, game.MoveList);
            OpenWindow(session, SettingsWindow);
            break;
        case Information: OpenWindow(session, InfoWindow); break;
        case TakeBack: ::TakeBack(game); break;
        case NewGame: StartNewGame(game); break;
        case OpenGame: LoadGameRecord(game); break;
        case SaveGame: SaveGameDialog(game.MoveList); break;
        case SoundOk: CloseWindow(session); break;
        case SoundCancel:
            RestoreSoundSettings(front.Saved);
            CloseWindow(session);
            if (MusicEnabled) PlayMusicFile(MusicFile);
            else StopMusic();
            break;
        case MusicOnOff: ToggleMusic(); break;
        case ChooseMidiFile: ChooseMusicFile(); break;
        case EffectsOnOff: SoundEnabled = !SoundEnabled; break;
        case SettingsOk: return ConfirmSettings(session);
        case SettingsCancel:
            RestorePlayerTypes(front.Saved, game.MoveList);
            CloseWindow(session);
            break;
        case CycleX: CyclePlayer(game.MoveList.XPlayer, game.MoveList.OPlayer); break;
        case CycleO: CyclePlayer(game.MoveList.OPlayer, game.MoveList.XPlayer); break;
        case InfoOk: CloseWindow(session); break;
        case RulesPage: front.InfoScroll = 0; break;
        case OptionsPage: front.InfoScroll = 630; break;
        case AboutPage: front.InfoScroll = 990; break;
    }
    return true;
}

}  // namespace

void ExecuteCommand(Session& session, CommandCode code) {
    PlaySoundClick();
    FrontState& front = session.Front;
    if (!Carry(session, code)) return;
    ShowSettingsOnControls(front, session.Game.MoveList);
    // A command may have shown frames without the hover highlight.
    ForgetShownHover(front.Mouse);
    DrawScene(session.Surfaces, front, session.Game);
    PresentScene(*session.Surfaces.Back);
}

void DiscardPopUpChanges(Session& session) {
    FrontState& front = session.Front;
    if (front.ActiveWindow == SoundWindow) RestoreSoundSettings(front.Saved);
    if (front.ActiveWindow == SettingsWindow) RestorePlayerTypes(front.Saved, session.Game.MoveList);
}
