#include "ui/commands.h"

#include "display/display.h"
#include "display/info_window.h"
#include "display/scene.h"
#include "files/options.h"
#include "game/game.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "ui/audio.h"
#include "ui/dialogs.h"
#include "ui/record_dialogs.h"
#include "ui/settings.h"

namespace {

void SaveSoundSettings(FrontState& front) { front.Saved.Sound = front.Sound; }

void RestoreSoundSettings(FrontState& front) { front.Sound = front.Saved.Sound; }

void SavePlayerTypes(SavedSettings& saved, const c_MoveList& players) {
    saved.XPlayer = players.XPlayer;
    saved.OPlayer = players.OPlayer;
}

void RestorePlayerTypes(const SavedSettings& saved, c_MoveList& players) {
    players.XPlayer = saved.XPlayer;
    players.OPlayer = saved.OPlayer;
}

void ToggleMusic(SoundSettings& sound, Music& music) {
    if (sound.MusicEnabled) {
        sound.MusicEnabled = false;
        music.Stop();
        return;
    }
    sound.MusicEnabled = true;
    PlayMusicFile(sound, music);
}

void ChooseMusicFile(FrontState& front, Music& music) {
    SoundSettings& sound = front.Sound;
    auto [folder, name] = SplitPath(sound.MusicFile);
    if (folder.empty()) folder = DialogFolder(SettingsProgramFolder(front));
    const auto chosen = GetHost().FileDialog(FileDialogRequest{
        false, "Open MIDI-file", "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*", name, folder});
    if (!chosen || chosen->empty()) return;
    sound.MusicFile = *chosen;
    if (PlayMusicFile(sound, music)) sound.MusicEnabled = true;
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
            SaveOptions(front, game);
            session.Active = false;
            GetHost().Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings(front);
            OpenWindow(session, SoundWindow);
            break;
        case GameSettings:
            SavePlayerTypes(front.Saved, game.MoveList);
            OpenWindow(session, SettingsWindow);
            break;
        case Information: OpenWindow(session, InfoWindow); break;
        case TakeBack: ::TakeBack(game); break;
        case Redo: ::Redo(game); break;
        case NewGame: StartNewGame(game); break;
        case OpenGame: LoadGameRecord(front, game); break;
        case SaveGame: SaveGameDialog(front, game.MoveList); break;
        case SoundOk: CloseWindow(session); break;
        case SoundCancel:
            RestoreSoundSettings(front);
            CloseWindow(session);
            if (front.Sound.MusicEnabled) session.Audio.Background.Play(front.Sound.MusicFile);
            else session.Audio.Background.Stop();
            break;
        case MusicOnOff: ToggleMusic(front.Sound, session.Audio.Background); break;
        case ChooseMidiFile: ChooseMusicFile(front, session.Audio.Background); break;
        case EffectsOnOff: front.Sound.SoundEnabled = !front.Sound.SoundEnabled; break;
        case SettingsOk: return ConfirmSettings(session);
        case SettingsCancel:
            RestorePlayerTypes(front.Saved, game.MoveList);
            CloseWindow(session);
            break;
        case CycleX: CyclePlayer(game.MoveList.XPlayer, game.MoveList.OPlayer); break;
        case CycleO: CyclePlayer(game.MoveList.OPlayer, game.MoveList.XPlayer); break;
        case InfoOk: CloseWindow(session); break;
        case RulesPage: front.InfoScroll = 0; break;
        case OptionsPage: front.InfoScroll = OptionsPageScroll; break;
        case AboutPage: front.InfoScroll = AboutPageScroll; break;
    }
    return true;
}

}  // namespace

void ExecuteCommand(Session& session, CommandCode code) {
    PlayEffect(session, SoundClick);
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
    if (front.ActiveWindow == SoundWindow) RestoreSoundSettings(front);
    if (front.ActiveWindow == SettingsWindow) RestorePlayerTypes(front.Saved, session.Game.MoveList);
}
