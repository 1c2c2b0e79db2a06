/*
 * Lets tests look at and drive another program's windows over X. Reading goes through two property
 * helpers that give an empty result when a property is missing or a window has vanished, so
 * callers can simply poll with WaitUntil. Requests such as closing or activating go as messages to
 * the window manager, and keys are faked with XTest, which works by key code; symbols that the
 * layout lacks get a spare key mapped for them. As the other program acts in its own time, a
 * change has to be waited for after each request.
 */
#include "x_windows.h"

// Xlib's macros (None, Bool, Status, ...) stay in this file.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <map>
#include <thread>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// False makes the server create an unknown atom, so the result can be used for writing as well as
// for reading.
Atom AtomNamed(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The items of a 32-bit property (windows, atoms, cardinals) of window.
std::vector<unsigned long> LongProperty(Display* display, XWindow window, const char* name,
                                        Atom type) {
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length is counted in 32-bit units, so up to 4096 items are read. A missing property has
    // format 0 and one of another type yields no items; both give an empty vector.
    if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 4096, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        items.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return items;
}

std::string TextProperty(Display* display, XWindow window, const char* name, Atom type) {
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    // Up to 65536 units of four bytes, 256 KiB. The bytes are returned as they are, in the
    // encoding that belongs to the property's type.
    if (XGetWindowProperty(display, window, AtomNamed(display, name), 0, 65536, False, type,
                           &actual, &format, &count, &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return text;
}

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Code points 0x80 to 0xFF need two bytes: 0xFC gives 0xC0 | 3 = 0xC3 and 0x80 | 0x3C
            // = 0xBC.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// Lets Xlib take up keyboard mapping changes (a new layout, a spare key mapped).
void TakeMappingChanges(Display* display) {
    XEvent event;
    // Takes mapping events alone out of the queue and leaves the others for the clipboard code.
    while (XCheckTypedEvent(display, MappingNotify, &event))
        XRefreshKeyboardMapping(&event.xmapping);
}

// Sends a client message about window to the root window, where the event masks bring it to the
// window manager. The message has room for five longs, so data may hold no more; unused ones stay
// 0.
void SendToWindowManager(Display* display, XWindow window, const char* message,
                         std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = AtomNamed(display, message);
    event.xclient.format = 32;
    int i = 0;
    for (long item : data) event.xclient.data.l[i++] = item;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// Only queues the event; the caller has to sync or flush after the last one.
void FakeKey(Display* display, KeyCode key, bool press) {
    XTestFakeKeyEvent(display, key, press ? True : False, CurrentTime);
}

// Decodes the next code point of UTF-8 text at i; invalid bytes stand for themselves.
char32_t NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte gives the length. A stray continuation byte, 0x80 to 0xBF, counts as a length
    // of 1 and is returned by itself.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Handles a sequence cut off by the end of the text as well. At least one byte is consumed
    // here or below, so a loop over i comes to its end.
    if (length == 1 || i + length > text.size()) return byte(i++);
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 BC that leaves 3, and 3 << 6 | 0x3C gives 0xFC.
    char32_t c = lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

KeySym KeysymOfCodePoint(char32_t c) {
    if (c == '\n') return XK_Return;
    if (c == '\t') return XK_Tab;
    // Latin-1 keysyms equal their code points. Other characters use X's Unicode range, for example
    // 0x010020AC for U+20AC.
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return c;
    return 0x01000000 | c;
}

// The key codes with no symbols at all in the current mapping.
std::vector<KeyCode> EmptyKeycodes(Display* display) {
    int low, high, per;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, low, high - low + 1, &per);
    std::vector<KeyCode> empty;
    // Goes from the highest code down, so those are borrowed first. The map holds per symbols for
    // each code, one row after another, starting at low.
    for (int code = high; code >= low; --code) {
        bool unused = true;
        for (int k = 0; k < per && unused; ++k) unused = map[(code - low) * per + k] == NoSymbol;
        if (unused) empty.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
    return empty;
}

// Keys borrowed for characters that no key of the layout gives. A borrowed key
// keeps its character until the key is needed again for another: a program may
// fetch the new mapping only when it handles the key event, so taking it back
// at once could leave the program reading an empty key.
struct BorrowedKey {
    KeyCode code;
    KeySym keysym;
};
std::vector<BorrowedKey>& BorrowedKeys(Display* display) {
    // Static, so that the borrowed keys are remembered between calls, separately for each
    // connection.
    static std::map<Display*, std::vector<BorrowedKey>> keys;  // most recently used last
    return keys[display];
}

// Gives a key that produces keysym, in this order: one already borrowed for it, an empty one, or
// the one borrowed longest ago. The result is 0 when the mapping has no empty key and nothing has
// been borrowed.
KeyCode BorrowKey(Display* display, KeySym keysym) {
    std::vector<BorrowedKey>& keys = BorrowedKeys(display);
    // A new layout drops what was borrowed.
    std::erase_if(keys, [&](const BorrowedKey& k) {
        // Compares with Xlib's own copy of the mapping, which PressKeysym has brought up to date
        // through KeycodeOf before it comes here.
        return XkbKeycodeToKeysym(display, k.code, 0, 0) != k.keysym;
    });
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        if (key->keysym != keysym) continue;
        // Copied before the erase, which makes the iterator invalid; pushing it to the back marks
        // it as the most recently used.
        const BorrowedKey used = *key;
        keys.erase(key);
        keys.push_back(used);
        return used.code;
    }
    KeyCode code = 0;
    for (KeyCode empty : EmptyKeycodes(display)) {
        const bool taken = std::any_of(keys.begin(), keys.end(),
                                       [&](const BorrowedKey& k) { return k.code == empty; });
        if (!taken) code = empty;
        if (code) break;
    }
    if (code == 0 && !keys.empty()) {  // all taken: the least recently used one
        code = keys.front().code;
        keys.erase(keys.begin());
    }
    if (code == 0) return 0;
    // The same symbol with and without Shift, so the state of Shift does not change what the key
    // gives.
    KeySym symbols[2] = {keysym, keysym};
    XChangeKeyboardMapping(display, code, 2, symbols, 1);
    // The server must have the new mapping before the key event is sent.
    XSync(display, False);
    keys.push_back({code, keysym});
    // Give the programs a moment to take up the new mapping before the key comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return code;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        // Tests once more after the deadline, as the change may have come during the last sleep.
        // The condition is thus tested even with a timeout of 0, and it may run twice in a row.
        if (Clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Finds the program's windows in the list that the window manager keeps on the root window. Popups
// that bypass the window manager are not in it; PopupsOf finds those.
std::vector<XWindow> WindowsOf(Display* display, pid_t pid) {
    XSync(display, False);
    std::vector<XWindow> windows;
    for (unsigned long window :
         LongProperty(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto owner = LongProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
        // A window that has closed since the list was read has no such property any more, and the
        // size check skips it.
        if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid) windows.push_back(window);
    }
    return windows;
}

XWindow WaitForWindow(Display* display, pid_t pid,
                      const std::function<bool(const std::string&)>& accept,
                      std::chrono::milliseconds timeout) {
    XWindow found = 0;
    // The search runs again in full at each poll, since windows come, go and change their titles.
    // The first match is left in found, which stays 0 on a timeout.
    WaitUntil(
        [&] {
            for (XWindow window : WindowsOf(display, pid))
                if (!accept || accept(Title(display, window))) return (found = window) != 0;
            return false;
        },
        timeout);
    return found;
}

std::vector<XWindow> PopupsOf(Display* display, pid_t pid) {
    XSync(display, False);
    XWindow root = 0, parent = 0;
    XWindow* children = nullptr;
    unsigned int count = 0;
    std::vector<XWindow> popups;
    // Looks at the direct children of the root window, where override-redirect windows sit because
    // no window manager puts a frame around them.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return popups;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
        // Toolkits may keep a closed popup as an unmapped window, so it has to be viewable to
        // count.
        if (!attributes.override_redirect || attributes.map_state != IsViewable) continue;
        const auto owner = LongProperty(display, children[i], "_NET_WM_PID", XA_CARDINAL);
        if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid) popups.push_back(children[i]);
    }
    if (children) XFree(children);
    return popups;
}

XWindow WaitForPopup(Display* display, pid_t pid,
                     const std::function<bool(const std::string&)>& accept,
                     std::chrono::milliseconds timeout) {
    XWindow found = 0;
    // Same polling as WaitForWindow, but over the popups; 0 means that none was accepted in time.
    WaitUntil(
        [&] {
            for (XWindow window : PopupsOf(display, pid))
                if (!accept || accept(Title(display, window))) return (found = window) != 0;
            return false;
        },
        timeout);
    return found;
}

std::vector<std::string> WindowTypes(Display* display, XWindow window) {
    std::vector<std::string> names;
    // The order is kept, because a program lists its types with the preferred one first.
    for (unsigned long atom : LongProperty(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM)) {
        char* name = XGetAtomName(display, atom);
        if (name) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

namespace {

// Answers one request for the clipboard that the test owns with text.
void AnswerSelectionRequest(Display* display, const XSelectionRequestEvent& request,
                            const std::string& text) {
    const Atom targets = AtomNamed(display, "TARGETS");
    const std::vector<Atom> texts = {
        AtomNamed(display, "UTF8_STRING"), XA_STRING, AtomNamed(display, "TEXT"),
        AtomNamed(display, "text/plain;charset=utf-8"), AtomNamed(display, "text/plain")};
    // Obsolete requestors name no property: the target names it.
    const Atom property = request.property ? request.property : request.target;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = property;
    // Programs usually ask for TARGETS first, to learn which formats they can have, and then for
    // the text in one of them.
    if (request.target == targets) {
        // Format 32 data must be handed to Xlib as longs, whatever their size on this machine.
        std::vector<long> offered = {static_cast<long>(targets)};
        for (Atom atom : texts) offered.push_back(static_cast<long>(atom));
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()),
                        static_cast<int>(offered.size()));
    } else if (std::find(texts.begin(), texts.end(), request.target) != texts.end()) {
        XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    } else {
        reply.xselection.property = 0;  // None: not offered
    }
    // Sent after the property has been written, because the requestor reads the property as soon
    // as this notice arrives.
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

}  // namespace

// Owns the clipboard for as long as the paste takes. With X selections the receiving program asks
// the owner for the text, so this function has to answer requests while it waits; paste must
// therefore only trigger the action and not wait for its result.
bool PasteFromClipboard(Display* display, const std::string& utf8,
                        const std::function<void()>& paste, const std::function<bool()>& done,
                        std::chrono::milliseconds timeout) {
    const Atom clipboard = AtomNamed(display, "CLIPBOARD");
    const XWindow owner =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, clipboard, owner, CurrentTime);
    // Ownership must have reached the server before the keys do, or the program could still ask a
    // former owner.
    XSync(display, False);
    paste();
    const auto deadline = Clock::now() + timeout;
    bool finished = false;
    // done is tested before any waiting. If it is true at once, the call just takes the clipboard
    // over and gives it up again, which leaves it without an owner.
    while (!(finished = done()) && Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Other events read here are dropped.
            if (event.type == SelectionRequest && event.xselectionrequest.owner == owner)
                AnswerSelectionRequest(display, event.xselectionrequest, utf8);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XSetSelectionOwner(display, clipboard, 0, CurrentTime);
    XDestroyWindow(display, owner);
    XSync(display, False);
    return finished;
}

std::optional<std::string> ClipboardText(Display* display, std::chrono::milliseconds timeout) {
    const Atom clipboard = AtomNamed(display, "CLIPBOARD");
    // Without an owner nobody would answer, so this returns at once and does not wait for the
    // timeout.
    if (!XGetSelectionOwner(display, clipboard)) return std::nullopt;
    const Atom utf8 = AtomNamed(display, "UTF8_STRING");
    const Atom property = AtomNamed(display, "TOVAK_TEST_CLIPBOARD");
    const XWindow requestor =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Asks the owner to write the text into a property of the requestor window, which was made for
    // this one call, so a late answer to an earlier request cannot be mistaken for this one.
    XConvertSelection(display, clipboard, utf8, property, requestor, CurrentTime);
    XFlush(display);
    std::optional<std::string> text;
    const auto deadline = Clock::now() + timeout;
    bool answered = false;
    while (!answered && Clock::now() < deadline) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event)) {
            answered = true;
            // An empty property field means that the owner refused the format; the result is then
            // nullopt, as after a timeout, while an empty text is a value.
            if (event.xselection.property)
                text = TextProperty(display, requestor, "TOVAK_TEST_CLIPBOARD", AnyPropertyType);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    XDestroyWindow(display, requestor);
    XSync(display, False);
    return text;
}

std::string Title(Display* display, XWindow window) {
    const std::string title =
        TextProperty(display, window, "_NET_WM_NAME", AtomNamed(display, "UTF8_STRING"));
    // An empty UTF-8 title is treated like a missing one, so the older Latin-1 property is tried
    // next.
    if (!title.empty()) return title;
    return Latin1ToUtf8(TextProperty(display, window, "WM_NAME", XA_STRING));
}

std::pair<std::string, std::string> WindowClass(Display* display, XWindow window) {
    XClassHint hint{};
    std::pair<std::string, std::string> names;
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_name) names.first = hint.res_name;
        if (hint.res_class) names.second = hint.res_class;
    }
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return names;
}

std::vector<std::string> AllowedActions(Display* display, XWindow window) {
    std::vector<std::string> names;
    for (unsigned long atom : LongProperty(display, window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char* name = XGetAtomName(display, atom);
        if (name) names.emplace_back(name);
        if (name) XFree(name);
    }
    return names;
}

bool HasFixedSize(Display* display, XWindow window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) return false;
    // The flags come first, as the sizes carry no meaning unless the program has set them. A
    // minimum equal to the maximum in both directions leaves no room for resizing.
    return (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
           hints.min_width == hints.max_width && hints.min_height == hints.max_height;
}

std::optional<MotifHints> MotifHintsOf(Display* display, XWindow window) {
    const Atom hintsAtom = AtomNamed(display, "_MOTIF_WM_HINTS");
    const auto items = LongProperty(display, window, "_MOTIF_WM_HINTS", hintsAtom);
    // The first three items are the flags, the functions and the decorations; a shorter property
    // cannot be read.
    if (items.size() < 3) return std::nullopt;
    return MotifHints{items[0], items[1], items[2]};
}

Rect ClientRect(Display* display, XWindow window) {
    XWindowAttributes attributes{};
    Rect rect;
    if (!XGetWindowAttributes(display, window, &attributes)) return rect;
    Window child;
    // The attributes give a position relative to the parent, which is the window manager's frame,
    // so the origin is translated to the root window.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rect.x, &rect.y,
                          &child);
    rect.width = attributes.width;
    rect.height = attributes.height;
    return rect;
}

Rect FrameRect(Display* display, XWindow window) {
    Rect rect = ClientRect(display, window);
    const auto extents = LongProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Without extents, for example before the window is framed, the client rectangle stands in for
    // the frame.
    if (extents.size() != 4) return rect;
    const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]),
              top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
    // The extents come as left, right, top, bottom. A client of 300x100 at 200,200 with extents 1,
    // 1, 20, 5 has a frame of 302x125 at 199,180.
    return Rect{rect.x - left, rect.y - top, rect.width + left + right, rect.height + top + bottom};
}

void RequestMinimize(Display* display, XWindow window) {
    SendToWindowManager(display, window, "WM_CHANGE_STATE", {IconicState});
}

bool IsMinimized(Display* display, XWindow window) {
    XSync(display, False);
    const Atom wmState = AtomNamed(display, "WM_STATE");
    // The window manager maintains WM_STATE; a window without it counts as not minimized.
    const auto state = LongProperty(display, window, "WM_STATE", wmState);
    return !state.empty() && state[0] == IconicState;
}

XWindow ActiveWindow(Display* display) {
    XSync(display, False);
    const auto active =
        LongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Gives 0 when the window manager has not set the property, which matches no real window.
    return active.size() == 1 ? active[0] : 0;
}

bool Activate(Display* display, XWindow window) {
    // Source 2: a pager, which window managers obey without focus-stealing checks.
    SendToWindowManager(display, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
    // The request may be refused or come late, so success is judged by what the window manager
    // reports.
    return WaitUntil([&] { return ActiveWindow(display) == window; });
}

void RequestClose(Display* display, XWindow window) {
    // The time comes before the source here, the other way round than in Activate. This only asks;
    // the caller waits for the window to go.
    SendToWindowManager(display, window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

// Takes up mapping changes first, or the answer could belong to the previous layout. It is 0 when
// no key gives the symbol.
XKeyCode KeycodeOf(Display* display, XKeySym keysym) {
    XSync(display, False);
    TakeMappingChanges(display);
    return XKeysymToKeycode(display, keysym);
}

void PressKey(Display* display, XKeyCode key, const std::vector<XKeySym>& modifiers) {
    std::vector<KeyCode> held;
    // The modifiers are looked up before the first key goes down, so nothing is held while the
    // mapping is being refreshed.
    for (XKeySym modifier : modifiers) held.push_back(KeycodeOf(display, modifier));
    for (KeyCode code : held) FakeKey(display, code, true);
    FakeKey(display, key, true);
    FakeKey(display, key, false);
    // Released in reverse order, as a hand would do it, so that no modifier stays down for the
    // next key.
    for (auto code = held.rbegin(); code != held.rend(); ++code) FakeKey(display, *code, false);
    XSync(display, False);
}

void PressKeysym(Display* display, XKeySym keysym, const std::vector<XKeySym>& modifiers) {
    const KeyCode key = KeycodeOf(display, keysym);
    if (key == 0) {
        // No key of the layout gives it: a borrowed key does.
        if (const KeyCode borrowed = BorrowKey(display, keysym))
            PressKey(display, borrowed, modifiers);
        return;
    }
    std::vector<XKeySym> with = modifiers;
    // The level of the key that gives keysym: 1 needs Shift, 2 AltGr, 3 both.
    for (int level = 0; level < 4; ++level) {
        // Finds where on the key the symbol sits. On a US layout '+' is at level 1 of the '=' key,
        // so Shift is added. If none of the four levels has it, the key is pressed with the given
        // modifiers alone.
        if (XkbKeycodeToKeysym(display, key, 0, level) != keysym) continue;
        if (level & 1) with.push_back(XK_Shift_L);
        if (level & 2) with.push_back(XK_ISO_Level3_Shift);
        break;
    }
    PressKey(display, key, with);
}

void TypeText(Display* display, const std::string& utf8) {
    // NextCodePoint moves i on, which is why the loop has no step of its own.
    for (size_t i = 0; i < utf8.size();)
        PressKeysym(display, KeysymOfCodePoint(NextCodePoint(utf8, i)));
}

void MovePointer(Display* display, int x, int y) {
    // Screen -1 means the one the pointer is on; x and y count from the root window's corner.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

QImage Screenshot(Display* display, XWindow window) {
    XSync(display, False);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return {};
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    // The server refuses the image when the window is not viewable, and the result is then an
    // empty QImage.
    if (!image) return {};
    QImage shot(attributes.width, attributes.height, QImage::Format_RGB32);
    // Scales one colour channel to 0 to 255, whatever its width. With the 5-bit mask 0xF800 the
    // shift is 11 and top is 31, so a value of 16 gives 16 * 255 / 31 = 131. A mask of 0 is
    // answered first, as the search for its lowest bit would not end.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
        return static_cast<int>(value * 255 / top);
    };
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            shot.setPixel(x, y,
                          qRgb(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                               channel(pixel, image->blue_mask)));
        }
    XDestroyImage(image);
    return shot;
}

}  // namespace desktop
