// The narrow door between the game flow and everything a person sees and hears.
// The app owns the window's implementation and hands it to the flow; tests hand it a recorder.
#pragma once

#include <string>

#include "model/position.h"

namespace tumik {

class Presentation {
public:
    virtual ~Presentation() = default;

    // Start-up steps of InitGame that belong to the front end.
    virtual void InitInterface() {}
    virtual void InitMusic() {}
    virtual void InitSound() {}
    virtual void LoadSettings() {}

    // Composes the frame from the game's state and the screen's: what changed in it.
    virtual void DrawScene() {}
    // Shows what was composed since the last present.
    virtual void PresentScene() {}
    virtual void PumpEvents() {}
    // Both set the game's phase to PhaseAnimation and leave it so.
    virtual void AnimateNewX(const Cell& cell) = 0;
    virtual void AnimateNewO(const Cell& cell) = 0;
    virtual void ResetMovesListScroll() {}
    virtual void PlaySoundX() {}
    virtual void PlaySoundO() {}
    virtual void PlayGameEndSound() {}
    // A message box with an OK button, titled "Tumik".
    virtual void ShowMessage(const std::string& text) { (void)text; }
    // True once "Quit" has run: the game plays nothing more and nothing more is shown.
    virtual bool Ending() const { return false; }
};

}  // namespace tumik
