// The page's side of the backend (dom_library.js), as the program calls
// it. Windows are numbered elements of the page; text crosses as
// Windows-1251 bytes, converted on the page's side. What the page hands back
// in memory of the program's (dom_text, dom_command_line, ...) is freed by
// the caller.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Kinds of element, in dom_library.js's order.
enum DomKind : int { kDomForm = 0, kDomEdit = 1, kDomButton = 2, kDomLabel = 3, kDomPicture = 4 };

// What ledcalc_dom_next_event reports, in dom_library.js's numbering.
enum DomEventType : std::int32_t {
  kDomKeyDown = 1,      // key, modifiers, typed character (-1 none), key serial
  kDomKeyUp = 2,        // key, modifiers, -1, key serial
  kDomMouseDown = 3,    // button, 1 for a double click
  kDomMouseUp = 4,      // button
  kDomMouseMove = 5,    // button state
  kDomWheel = 6,        // distance
  kDomMouseEnter = 7,
  kDomMouseLeave = 8,
  kDomFocusIn = 9,
  kDomFocusOut = 10,
  kDomTextChanged = 11,
  kDomClicked = 12,
  kDomActivated = 13,
  kDomDeactivated = 14,
  kDomPaint = 15,
  kDomTyped = 16,       // character typed without a key, -, -, key serial
};

struct DomEvent {
  std::int32_t Type;
  std::int32_t Window;
  std::int32_t Arguments[4];
};

// Modifier bits of a key event.
inline constexpr int kDomShift = 1;
inline constexpr int kDomCtrl = 2;
inline constexpr int kDomAlt = 4;

int ledcalc_dom_create(int kind, int parent);
void ledcalc_dom_destroy(int id);
void ledcalc_dom_place(int id, int left, int top, int width, int height);
void ledcalc_dom_set_visible(int id, int visible);
void ledcalc_dom_set_back(int id, std::uint32_t rgb, int transparent);
void ledcalc_dom_set_edge(int id, int edge);
void ledcalc_dom_set_flat(int id);
void ledcalc_dom_set_enabled(int id, int enabled);
void ledcalc_dom_set_cursor(int id, int cursor_id);
void ledcalc_dom_capture_mouse(int id, int captured);
// Every face is drawn in the page's one font, Liberation Sans.
void ledcalc_dom_set_font(int id, int pixels, int weight, int italic, int underline, int strike_out,
                          std::uint32_t rgb);
void ledcalc_dom_measure(int pixels, int weight, int italic, const char* text, std::size_t length, int* size_out);
void ledcalc_dom_focus(int id);
int ledcalc_dom_has_focus(int id);
void ledcalc_dom_bring_to_top(int id);
void ledcalc_dom_set_text(int id, const char* text, std::size_t length);
char* ledcalc_dom_text(int id, int* length_out);
int ledcalc_dom_selection_start(int id);
void ledcalc_dom_set_selection(int id, int start, int end);
void ledcalc_dom_set_edit_options(int id, int read_only, int masked, int limit, int justification);
void ledcalc_dom_set_label_layout(int id, int justification, int line_height);
void ledcalc_dom_set_button_options(int id, int is_default, int multiline);
void ledcalc_dom_set_caption(const char* text, std::size_t length);
void ledcalc_dom_set_icon(const char* file, std::size_t length);
void ledcalc_dom_set_opacity(int id, int opacity);
void ledcalc_dom_request_paint(int id);
void ledcalc_dom_fill(int id, int left, int top, int width, int height, std::uint32_t rgb);
void ledcalc_dom_put_pixels(int id, const std::uint8_t* rgba, int left, int top, int width, int height);

// Answers the key with this serial: with `act`, the window's default for
// it is done now. 1 when a box's text changed by it.
int ledcalc_dom_key_answered(int serial, int down, int act);

// Yields to the browser until something is queued for the program.
void ledcalc_dom_wait();
int ledcalc_dom_next_event(DomEvent* event);
void ledcalc_dom_stop();
// Yields to the browser until the box is dismissed. Icon: 0 none, 1 warning, 2 error.
void ledcalc_dom_message_box(int owner, const char* text, std::size_t text_length, const char* caption,
                             std::size_t caption_length, int icon);
[[noreturn]] void ledcalc_dom_end(int exit_code);

char* ledcalc_dom_command_line(int* length_out);
char* ledcalc_dom_program_path(int* length_out);
// The circuit bitmap's file, which the page unpacks from its start; yields
// to the browser until it is there, empty if it did not unpack.
std::uint8_t* ledcalc_dom_circuit_bitmap(int* length_out);
void ledcalc_dom_watch_faults();
}
