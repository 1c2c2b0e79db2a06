// What a test sees of and does to the windows on an X server: the properties the
// window manager and the desktop read (title, class, frame, allowed actions),
// real key events through the XTest extension, and screenshots.
#pragma once

#include <sys/types.h>

#include <QImage>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XWindow;  // an X window id
typedef unsigned long XKeySym;
typedef unsigned char XKeyCode;

namespace desktop {

using namespace std::chrono_literals;

// Polls condition, letting the server and the programs run in between, until it
// holds or timeout passes; returns its last value.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s);

// The managed top-level windows (the window manager's client list) of process pid,
// in the order the window manager lists them.
std::vector<XWindow> WindowsOf(Display* display, pid_t pid);
// The first window of pid whose title satisfies accept (any title when accept is
// empty), waiting up to timeout for it to appear; 0 when none did.
XWindow WaitForWindow(Display* display, pid_t pid,
                      const std::function<bool(const std::string&)>& accept = {},
                      std::chrono::milliseconds timeout = 10s);

// The mapped windows of process pid that the window manager does not manage:
// tooltips, popup menus and lists (override-redirect windows).
std::vector<XWindow> PopupsOf(Display* display, pid_t pid);
// The first popup of pid whose title satisfies accept (any when accept is empty),
// waiting up to timeout; 0 when none shows.
XWindow WaitForPopup(Display* display, pid_t pid,
                     const std::function<bool(const std::string&)>& accept = {},
                     std::chrono::milliseconds timeout = 5s);

// _NET_WM_WINDOW_TYPE: the atom names the window asks to be treated as.
std::vector<std::string> WindowTypes(Display* display, XWindow window);

// Owns the clipboard with utf8 text, calls paste (which makes a program ask for
// it), and answers the program's requests until done holds or timeout passes;
// returns done's last value. The clipboard is given up at the end.
bool PasteFromClipboard(Display* display, const std::string& utf8,
                        const std::function<void()>& paste, const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = 5s);
// The clipboard's text (UTF-8) as its owner gives it; nullopt when there is no
// owner or it gives no text within timeout.
std::optional<std::string> ClipboardText(Display* display, std::chrono::milliseconds timeout = 5s);

// The UTF-8 title the window manager shows (_NET_WM_NAME, else WM_NAME).
std::string Title(Display* display, XWindow window);
// WM_CLASS: instance and class name.
std::pair<std::string, std::string> WindowClass(Display* display, XWindow window);
// The window manager's allowed actions, as atom names ("_NET_WM_ACTION_RESIZE", ...).
std::vector<std::string> AllowedActions(Display* display, XWindow window);
// True when the window's size hints fix its size (minimum equals maximum).
bool HasFixedSize(Display* display, XWindow window);

// The Motif hints (_MOTIF_WM_HINTS) with which a program asks for its window's
// buttons and functions; a field counts only when its flag is set.
struct MotifHints {
    unsigned long flags = 0, functions = 0, decorations = 0;
    static constexpr unsigned long kFunctionsFlag = 1, kDecorationsFlag = 2;
    // Bits of functions.
    static constexpr unsigned long kFuncAll = 1, kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8,
                                   kFuncMaximize = 16, kFuncClose = 32;
    // Bits of decorations.
    static constexpr unsigned long kDecorAll = 1, kDecorBorder = 2, kDecorResizeH = 4,
                                   kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                                   kDecorMaximize = 64;
};
// nullopt when the window has none.
std::optional<MotifHints> MotifHintsOf(Display* display, XWindow window);

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
// The client area in root coordinates.
Rect ClientRect(Display* display, XWindow window);
// The client area with the window manager's frame around it (_NET_FRAME_EXTENTS).
Rect FrameRect(Display* display, XWindow window);

// Asks the window manager to minimize window, as its minimize button or a
// pager does (ICCCM WM_CHANGE_STATE).
void RequestMinimize(Display* display, XWindow window);
// Whether the window is minimized (its WM_STATE is iconic).
bool IsMinimized(Display* display, XWindow window);

// The window that has the input focus according to the window manager.
XWindow ActiveWindow(Display* display);
// Asks the window manager to activate window, and waits until it is active.
bool Activate(Display* display, XWindow window);
// Asks the window manager to close window, as its close box does.
void RequestClose(Display* display, XWindow window);

// The key that produces keysym in the current layout, 0 when none does; take it
// before switching layouts to press "the same physical key" afterwards.
XKeyCode KeycodeOf(Display* display, XKeySym keysym);
// Presses key with the given modifier keys held (keysyms such as XK_Control_L,
// XK_Alt_L, XK_Shift_L), then releases all, as one chord.
void PressKey(Display* display, XKeyCode key, const std::vector<XKeySym>& modifiers = {});
// Presses the key that produces keysym in the current layout (with Shift where
// the layout needs it), holding modifiers.
void PressKeysym(Display* display, XKeySym keysym, const std::vector<XKeySym>& modifiers = {});
// Types UTF-8 text key by key; characters that no key of the layout produces are
// typed through a spare key code mapped to them for the moment.
void TypeText(Display* display, const std::string& utf8);

// Moves the pointer to x,y of the root window, as the mouse does.
void MovePointer(Display* display, int x, int y);

// The window's pixels as the server shows them (its frame excluded).
QImage Screenshot(Display* display, XWindow window);

}  // namespace desktop
