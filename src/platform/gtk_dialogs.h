// GTK 3 for the file dialogs, the message boxes and the system bell, started on first use. The SDL host
// owns the one GtkDialogs; nothing else needs GTK.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"

namespace tumik {

enum class MessageBoxKind { Information, Warning, Question };

struct MessageBoxRequest {
    MessageBoxKind kind = MessageBoxKind::Information;
    std::string title;
    std::string text;
    unsigned long parentWindowId = 0;   // the X window the box is modal over; 0 for none
};

// A file dialog's size when the screen has room for it, in GTK's pixels (screen pixels
// divided by its scale): the game's window and a little more, large enough to browse.
constexpr int FileDialogWidth = 720;
constexpr int FileDialogHeight = 520;

// Where a dialog of the wanted size goes: shrunk to fit the work area, centred on the
// parent's frame and moved inside the work area where that leaves it.
Rect CentredDialog(Point wanted, const Rect& parent, const Rect& workArea);

class GtkDialogs {
public:
    // Has GTK draw its dialogs at the game's whole scale factor, which GTK takes from
    // GDK_SCALE when it starts; a GDK_SCALE of the user's own wins. Does nothing once GTK
    // has started.
    void ScaleLikeTheGame(int factor);
    // Handles every GTK event that is waiting, if GTK was started.
    void PumpEvents();
    // The desktop's bell; false when GTK is not available.
    bool Beep();
    // Runs the file chooser until the user answers, at its default size and centred on the
    // X window parentWindowId (0 for none). whileOpen is called often meanwhile so that the
    // caller's own windows stay responsive; its false cancels the dialog. The chosen path,
    // or nothing on cancel.
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request, unsigned long parentWindowId,
                                             const std::function<bool()>& whileOpen);
    // Shows a modal message box until the user answers, calling whileOpen often meanwhile;
    // its false closes the box, which then answers as Esc does. A question has No and Yes,
    // Yes the default; other boxes have OK. Esc answers No. Nothing when GTK is not
    // available, so the caller can fall back to another box.
    std::optional<MessageAnswer> RunMessageBox(const MessageBoxRequest& request, const std::function<bool()>& whileOpen);

    // Whether GTK has been started for a dialog or the bell and runs.
    bool Started() const { return state_ == State::Ready; }

private:
    // False when GTK cannot reach a display.
    bool Ready();
    void WaitUntilGone();

    // GTK itself is started once for the process; this is whether that worked.
    enum class State { Untried, Ready, Failed };
    State state_ = State::Untried;
};

}  // namespace tumik
