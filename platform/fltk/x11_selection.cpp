#include "platform/fltk/x11_selection.h"

#include <FL/Fl.H>
// For fl_message_window, the window that owns what FLTK copies.
#define FL_INTERNALS
#include <FL/x.H>
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "platform/fltk/selection_assembly.h"

namespace platform::fltk {

namespace {

constexpr std::chrono::milliseconds kLongestSilence{3000};

Atom AtomNamed(const char* name) { return XInternAtom(fl_display, name, False); }

Atom SelectionAtom(PasteSource source) {
  return source == PasteSource::Clipboard ? AtomNamed("CLIPBOARD") : XA_PRIMARY;
}

// Every window this program has asked for a selection with. FLTK never
// sees their events: its own receiver would read the property again.
std::vector<Window>& RequestorWindows() {
  static std::vector<Window> windows;
  return windows;
}

int KeepRequestorEvents(void* event, void*) {
  const Window window = static_cast<XEvent*>(event)->xany.window;
  const std::vector<Window>& windows = RequestorWindows();
  return std::find(windows.begin(), windows.end(), window) != windows.end() ? 1 : 0;
}

// A window of its own for each transfer: after an owner stops answering,
// whatever it still sends lands on a window that is gone.
Window CreateRequestorWindow() {
  if (RequestorWindows().empty()) Fl::add_system_handler(&KeepRequestorEvents, nullptr);
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const Window window = XCreateWindow(fl_display, RootWindow(fl_display, fl_screen), -1, -1, 1, 1, 0, 0,
                                      InputOnly, CopyFromParent, CWEventMask, &attributes);
  RequestorWindows().push_back(window);
  return window;
}

struct WantedEvent {
  Window Requestor;
  int Type;
  Atom Property;
};

XPointer Pointer(const WantedEvent& wanted) { return reinterpret_cast<XPointer>(const_cast<WantedEvent*>(&wanted)); }

Bool IsWanted(Display*, XEvent* event, XPointer wanted_pointer) {
  const auto& wanted = *reinterpret_cast<const WantedEvent*>(wanted_pointer);
  if (event->xany.window != wanted.Requestor || event->type != wanted.Type) return False;
  if (event->type != PropertyNotify) return True;
  return event->xproperty.atom == wanted.Property && event->xproperty.state == PropertyNewValue ? True : False;
}

// Takes the wanted event out of the queue, leaving every other event for
// FLTK; false when none came in time.
bool WaitForEvent(const WantedEvent& wanted, XEvent& event) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestSilence;
  for (;;) {
    if (XCheckIfEvent(fl_display, &event, &IsWanted, Pointer(wanted))) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

class Transfer {
 public:
  Transfer() : requestor_(CreateRequestorWindow()), property_(AtomNamed("LEDCALC_PASTE")) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    XDestroyWindow(fl_display, requestor_);
    XFlush(fl_display);
  }

  enum class Answer { Given, Refused, Silent };

  Answer Request(Atom selection, Atom target) {
    XConvertSelection(fl_display, selection, target, property_, requestor_, fl_event_time);
    XFlush(fl_display);
    XEvent event;
    if (!WaitForEvent({requestor_, SelectionNotify, None}, event)) return Answer::Silent;
    return event.xselection.property != None ? Answer::Given : Answer::Refused;
  }

  Receipt Receive(std::size_t limit, std::string& utf8) {
    Property first = Peek();
    if (first.Format != 8 && first.Type != AtomNamed("INCR")) return Receipt::Nothing;
    SelectionAssembly assembly(limit, first.Type == XA_STRING ? SelectionEncoding::Latin1 : SelectionEncoding::Utf8);
    const bool whole = first.Type == AtomNamed("INCR") ? ReceivePieces(assembly) : Take(assembly, first);
    if (assembly.TooLarge()) return Receipt::TooLarge;
    if (!whole) return Receipt::Nothing;
    utf8 = assembly.TakeUtf8();
    return Receipt::Text;
  }

 private:
  struct Property {
    Atom Type = None;
    int Format = 0;
    unsigned long Size = 0;  // bytes
  };

  Property Peek() {
    Property property;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(fl_display, requestor_, property_, 0, 0, False, AnyPropertyType, &property.Type,
                       &property.Format, &count, &property.Size, &data);
    if (data != nullptr) XFree(data);
    return property;
  }

  // Reads the property whole and deletes it, which tells an incremental
  // owner to send its next piece.
  bool Take(SelectionAssembly& assembly, const Property& property) {
    if (!assembly.Expect(property.Size)) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const long words = static_cast<long>((property.Size + 3) / 4);
    XGetWindowProperty(fl_display, requestor_, property_, 0, words, True, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    const bool taken = data != nullptr && format == 8 && after == 0 &&
                       assembly.Add(std::string_view(reinterpret_cast<const char*>(data), count));
    if (data != nullptr) XFree(data);
    return taken;
  }

  bool ReceivePieces(SelectionAssembly& assembly) {
    if (!assembly.Expect(AnnouncedSize())) return false;
    // The owner's setting of the start came before its answer; only the
    // changes after the deletion below are pieces.
    XEvent event;
    const WantedEvent new_value{requestor_, PropertyNotify, property_};
    while (XCheckIfEvent(fl_display, &event, &IsWanted, Pointer(new_value))) {
    }
    XDeleteProperty(fl_display, requestor_, property_);
    XFlush(fl_display);
    for (;;) {
      if (!WaitForEvent(new_value, event)) return false;
      const Property piece = Peek();
      if (piece.Type == None) continue;
      if (piece.Size == 0) {
        XDeleteProperty(fl_display, requestor_, property_);
        XFlush(fl_display);
        return true;
      }
      if (piece.Format != 8 || !Take(assembly, piece)) return false;
    }
  }

  // The lower bound on the size that an incremental transfer starts with.
  unsigned long AnnouncedSize() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(fl_display, requestor_, property_, 0, 1, False, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    // Xlib hands 32-bit items over as longs.
    const unsigned long size = data != nullptr && format == 32 && count == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
    if (data != nullptr) XFree(data);
    return size;
  }

  Window requestor_;
  Atom property_;
};

}  // namespace

bool ProgramOwnsSelection(PasteSource source) {
  const Window owner = XGetSelectionOwner(fl_display, SelectionAtom(source));
  return owner != None && (owner == fl_message_window || fl_find(owner) != nullptr);
}

Receipt ReceiveSelectionText(PasteSource source, std::size_t limit, std::string& utf8) {
  const Atom selection = SelectionAtom(source);
  // Owners that predate UTF-8 offer only Latin-1.
  for (const Atom target : {AtomNamed("UTF8_STRING"), XA_STRING}) {
    Transfer transfer;
    switch (transfer.Request(selection, target)) {
      case Transfer::Answer::Given: return transfer.Receive(limit, utf8);
      case Transfer::Answer::Refused: continue;
      case Transfer::Answer::Silent: return Receipt::Nothing;
    }
  }
  return Receipt::Nothing;
}

}  // namespace platform::fltk
