#include "platform/gtk_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "platform/file_filter.h"
#include "platform/paths.h"
#include "platform/x11_desktop.h"

namespace tumik {

namespace {

struct DialogOutcome {
    bool done = false;
    int response = GTK_RESPONSE_CANCEL;
};

void OnResponse(GObject*, gint response, gpointer data) {
    auto* outcome = static_cast<DialogOutcome*>(data);
    outcome->done = true;
    outcome->response = response;
}

// Handles GTK's events until the shown dialog has an answer, calling whileOpen between
// rounds; its false ends the wait as a cancel. The dialog's response, GTK_RESPONSE_CANCEL
// when cancelled so.
gint RunModal(GtkWidget* dialog, const std::function<bool()>& whileOpen) {
    DialogOutcome outcome;
    const gulong handler = g_signal_connect(dialog, "response", G_CALLBACK(OnResponse), &outcome);
    while (!outcome.done) {
        while (g_main_context_iteration(nullptr, FALSE) && !outcome.done) {}
        if (outcome.done || (whileOpen && !whileOpen())) break;
        g_usleep(10000);
    }
    // outcome lives on this stack only: no later response, such as one while the dialog is
    // destroyed, may reach it.
    g_signal_handler_disconnect(dialog, handler);
    return outcome.response;
}

void AddFilters(GtkFileChooser* chooser, const std::string& filter) {
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        GtkFileFilter* f = gtk_file_filter_new();
        gtk_file_filter_set_name(f, entry.description.c_str());
        for (const std::string& p : entry.patterns) gtk_file_filter_add_pattern(f, CaseInsensitiveGlob(p).c_str());
        gtk_file_chooser_add_filter(chooser, f);
    }
}

// The file name may carry a folder of its own, which then wins over the initial folder.
void SetStartingPlace(GtkFileChooser* chooser, const FileDialogRequest& request) {
    std::string folder = request.initialFolder, name = request.fileName;
    if (name.find('/') != std::string::npos) {
        folder = FolderOf(request.fileName);
        name = NameOf(request.fileName);
    }
    if (!folder.empty() && g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(chooser, folder.c_str());
    if (name.empty()) return;
    if (request.save) {
        gtk_file_chooser_set_current_name(chooser, name.c_str());
        return;
    }
    const std::string full = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (g_file_test(full.c_str(), G_FILE_TEST_IS_REGULAR)) gtk_file_chooser_set_filename(chooser, full.c_str());
}

const char* IconNameOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::Warning: return "dialog-warning";
        case MessageBoxKind::Question: return "dialog-question";
        default: return "dialog-information";
    }
}

// GTK's own message dialog no longer shows its icon, so the box is built here: the icon
// beside the text.
GtkWidget* NewMessageDialog(const MessageBoxRequest& request) {
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(dialog), GDK_WINDOW_TYPE_HINT_DIALOG);
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_container_set_border_width(GTK_CONTAINER(row), 12);
    gtk_box_pack_start(GTK_BOX(row), gtk_image_new_from_icon_name(IconNameOf(request.kind), GTK_ICON_SIZE_DIALOG),
                       FALSE, FALSE, 0);
    GtkWidget* text = gtk_label_new(request.text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(text), 60);
    gtk_label_set_xalign(GTK_LABEL(text), 0);
    gtk_box_pack_start(GTK_BOX(row), text, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE, 0);
    return dialog;
}

// The window that GTK did not create, as GDK knows it; the caller unrefs it. None off X11.
GdkWindow* ForeignWindow(unsigned long windowId) {
#ifdef GDK_WINDOWING_X11
    GdkDisplay* display = gdk_display_get_default();
    if (!windowId || !display || !GDK_IS_X11_DISPLAY(display)) return nullptr;
    return gdk_x11_window_foreign_new_for_display(display, windowId);
#else
    (void)windowId;
    return nullptr;
#endif
}

// Makes the box a dialog of a window that GTK did not create, so that the desktop keeps
// it above that window and centres it there.
void SitOnForeignWindow(GtkWidget* dialog, unsigned long parentWindowId) {
    GdkWindow* parent = ForeignWindow(parentWindowId);
    if (!parent) return;
    gtk_widget_realize(dialog);
    gdk_window_set_transient_for(gtk_widget_get_window(dialog), parent);
    g_object_unref(parent);
}

Rect RectOf(const GdkRectangle& r) { return Rect{r.x, r.y, r.x + r.width, r.y + r.height}; }

// The file chooser at its default size, centred on the game's window (in GTK's pixels, as
// GDK reports a foreign window's frame) and within its monitor's work area. Without the
// game's window, the size alone, shrunk to the first monitor.
void PlaceFileDialog(GtkWidget* dialog, unsigned long parentWindowId) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return;
    GdkWindow* parent = ForeignWindow(parentWindowId);
    GdkMonitor* monitor = parent ? gdk_display_get_monitor_at_window(display, parent) : gdk_display_get_monitor(display, 0);
    GdkRectangle work{0, 0, FileDialogWidth, FileDialogHeight};
    if (monitor) gdk_monitor_get_workarea(monitor, &work);
    GdkRectangle frame = work;
    if (parent) gdk_window_get_frame_extents(parent, &frame);
    const Rect place = CentredDialog(Point{FileDialogWidth, FileDialogHeight}, RectOf(frame), RectOf(work));
    gtk_window_resize(GTK_WINDOW(dialog), place.right - place.left, place.bottom - place.top);
    if (parent) {
        gtk_window_move(GTK_WINDOW(dialog), place.left, place.top);
        g_object_unref(parent);
    }
}

struct FileDialogPlace {
    unsigned long parentWindowId;
    gulong mapHandler = 0;
};

// The chooser sets its own size (a remembered one, or one from its font) as it is mapped,
// so ours is set after that, once: a dialog the user moved or resized stays so.
void OnFileDialogMapped(GtkWidget* dialog, gpointer data) {
    auto* place = static_cast<FileDialogPlace*>(data);
    g_signal_handler_disconnect(dialog, place->mapHandler);
    PlaceFileDialog(dialog, place->parentWindowId);
}

}  // namespace

// Let a closed dialog vanish from the screen before the program draws again: the server
// must have taken the window away, not merely have the request queued.
void GtkDialogs::WaitUntilGone() {
    PumpEvents();
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
}

bool GtkDialogs::Ready() {
    if (state_ == State::Untried) {
        // The dialogs' windows belong to the game, as the desktop entry names it.
        g_set_prgname(TUMIK_APP_ID);
        // GTK would otherwise switch the whole program to the desktop's locale, and with
        // it the decimal separator of every number the program reads or writes.
        gtk_disable_setlocale();
        state_ = gtk_init_check(nullptr, nullptr) ? State::Ready : State::Failed;
        // After the start, which sets the class from the name with its first letter raised.
        gdk_set_program_class(TUMIK_APP_ID);
        // GDK puts in its own handler, which ends the program with a failure status.
        EndQuietlyOnDisplayLoss();
    }
    return state_ == State::Ready;
}

void GtkDialogs::ScaleLikeTheGame(int factor) {
    if (state_ != State::Untried) return;   // GTK read GDK_SCALE when it started
    setenv("GDK_SCALE", std::to_string(factor).c_str(), 0);
}

Rect CentredDialog(Point wanted, const Rect& parent, const Rect& workArea) {
    const int width = std::min(wanted.x, workArea.right - workArea.left);
    const int height = std::min(wanted.y, workArea.bottom - workArea.top);
    const int left = std::clamp((parent.left + parent.right - width) / 2, workArea.left, workArea.right - width);
    const int top = std::clamp((parent.top + parent.bottom - height) / 2, workArea.top, workArea.bottom - height);
    return Rect{left, top, left + width, top + height};
}

void GtkDialogs::PumpEvents() {
    if (state_ != State::Ready) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

bool GtkDialogs::Beep() {
    if (!Ready()) return false;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    gdk_display_beep(display);
    gdk_display_flush(display);
    return true;
}

std::optional<std::string> GtkDialogs::RunFileDialog(const FileDialogRequest& request, unsigned long parentWindowId,
                                                     const std::function<bool()>& whileOpen) {
    if (!Ready()) return std::nullopt;
    // GTK's own chooser rather than the native one, whose size and place cannot be set.
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        request.title.c_str(), nullptr, request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        "_Cancel", GTK_RESPONSE_CANCEL, request.save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    AddFilters(chooser, request.filter);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (request.save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    SetStartingPlace(chooser, request);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    SitOnForeignWindow(dialog, parentWindowId);
    FileDialogPlace place{parentWindowId};
    place.mapHandler = g_signal_connect_after(dialog, "map", G_CALLBACK(OnFileDialogMapped), &place);

    gtk_widget_show(dialog);
    const gint response = RunModal(dialog, whileOpen);

    std::optional<std::string> path;
    if (response == GTK_RESPONSE_ACCEPT) {
        if (gchar* chosen = gtk_file_chooser_get_filename(chooser)) {
            path = chosen;
            g_free(chosen);
        }
    }
    gtk_widget_destroy(dialog);
    WaitUntilGone();
    return path;
}

std::optional<MessageAnswer> GtkDialogs::RunMessageBox(const MessageBoxRequest& request,
                                                       const std::function<bool()>& whileOpen) {
    if (!Ready()) return std::nullopt;
    GtkWidget* dialog = NewMessageDialog(request);
    const bool question = request.kind == MessageBoxKind::Question;
    if (question) gtk_dialog_add_button(GTK_DIALOG(dialog), "_No", GTK_RESPONSE_NO);
    const gint defaultResponse = question ? GTK_RESPONSE_YES : GTK_RESPONSE_OK;
    gtk_dialog_add_button(GTK_DIALOG(dialog), question ? "_Yes" : "_OK", defaultResponse);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), defaultResponse);
    SitOnForeignWindow(dialog, request.parentWindowId);

    gtk_widget_show_all(dialog);
    const gint response = RunModal(dialog, whileOpen);
    gtk_widget_destroy(dialog);
    WaitUntilGone();
    // Esc and the desktop's close answer as No does.
    if (response == GTK_RESPONSE_YES) return MessageAnswer::Yes;
    return question ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace tumik
