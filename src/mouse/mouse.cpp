// The mouse driver interface and the event queue its callback fills.
//
// The driver side is the platform's event pump: it calls the installed
// handler for every movement and button change whose bit is in the event
// mask.  The handler only copies the event into the next free slot of a
// fixed ring buffer; the choice loops take events out at their own pace.
#include "mouse/mouse.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"

namespace mouse {

namespace {

struct EventQueue {
  unsigned short capacity;
  unsigned short read_index;
  unsigned short write_index;
  MouseEventRecord* events;
};

// The queue of mouse events read by the exercises and whether it is in
// place: both last from the driver's installation to the end of the run.
EventQueue event_queue = {0, 0, 0, nullptr};
bool queue_installed = false;

// The driver's state: the installed callback and its mask, and the
// show/hide nesting count (the cursor shows when it reaches 0).
unsigned driver_event_mask = 0;
void (*driver_handler)(unsigned, unsigned, int, int, int, int) = nullptr;
int cursor_level_now = -1;
bool driver_present = false;

void driver_event(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  unsigned wanted = cond & driver_event_mask;
  if (driver_handler != nullptr && wanted != 0) driver_handler(wanted, buttons, x, y, xm, ym);
}

[[noreturn]] void assertion_failed(const char* cond, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", cond, "MOUSE", line);
  std::abort();
}

}  // namespace

#define MOUSE_ASSERT(c) ((c) ? (void)0 : assertion_failed(#c, __LINE__))

int reset_driver() {
  driver_present = plat::mouse_present();
  driver_event_mask = 0;
  driver_handler = nullptr;
  cursor_level_now = -1;
  if (!driver_present) return 0;
  plat::set_mouse_sink(driver_event);
  plat::set_cursor_visible(false);
  return 3;
}

void show_cursor() {
  if (!driver_present) return;
  if (cursor_level_now < 0 && ++cursor_level_now == 0) plat::set_cursor_visible(true);
}

void hide_cursor() {
  if (!driver_present) return;
  if (cursor_level_now-- == 0) plat::set_cursor_visible(false);
}

int cursor_level() { return cursor_level_now; }

void set_cursor_level(int level) {
  if (!driver_present || level == cursor_level_now) return;
  const bool was_shown = cursor_level_now == 0;
  cursor_level_now = level;
  if (was_shown != (level == 0)) plat::set_cursor_visible(level == 0);
}

void set_event_handler(unsigned mask, void (*handler)(unsigned, unsigned, int, int, int, int)) {
  driver_event_mask = mask;
  driver_handler = handler;
}

int install_event_queue(unsigned capacity, unsigned event_mask) {
  MOUSE_ASSERT(queue_installed == false);
  MOUSE_ASSERT(capacity != 0);
  auto* slots = static_cast<MouseEventRecord*>(std::calloc(capacity, sizeof(MouseEventRecord)));
  if (slots == nullptr) return 0;
  event_queue.capacity = static_cast<unsigned short>(capacity);
  event_queue.read_index = 0;
  event_queue.write_index = 0;
  event_queue.events = slots;
  set_event_handler(event_mask, enqueue_event);
  queue_installed = true;
  return 1;
}

void remove_event_queue() {
  MOUSE_ASSERT(queue_installed == true);
  set_event_handler(0, nullptr);
  std::free(event_queue.events);
  event_queue.events = nullptr;
  event_queue.capacity = event_queue.read_index = event_queue.write_index = 0;
  queue_installed = false;
}

bool event_waiting() {
  MOUSE_ASSERT(queue_installed == true);
  if (event_queue.events[event_queue.read_index].in_use == 0) plat::idle_wait();
  return event_queue.events[event_queue.read_index].in_use;
}

int peek_event(MouseEventRecord* mouse_event) {
  MOUSE_ASSERT(mouse_event != NULL);
  MOUSE_ASSERT(queue_installed == true);
  *mouse_event = event_queue.events[event_queue.read_index];
  return mouse_event->in_use;
}

int take_event(MouseEventRecord* mouse_event) {
  int in_use = peek_event(mouse_event);
  if (in_use) {
    event_queue.events[event_queue.read_index].in_use = 0;
    if (++event_queue.read_index == event_queue.capacity) event_queue.read_index = 0;
  }
  return in_use;
}

void enqueue_event(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  for (unsigned bit = 1; bit <= 64; bit <<= 1) {
    if ((cond & bit) == 0) continue;
    MouseEventRecord& slot = event_queue.events[event_queue.write_index];
    if (slot.in_use == 1) return;  // full: this and the remaining bits are dropped
    slot.condition = static_cast<unsigned short>(bit);
    slot.button_state = static_cast<unsigned short>(buttons);
    slot.pos_x = static_cast<unsigned short>(x);
    slot.pos_y = static_cast<unsigned short>(y);
    slot.x_mickeys = static_cast<unsigned short>(xm);
    slot.y_mickeys = static_cast<unsigned short>(ym);
    slot.in_use = 1;
    if (++event_queue.write_index == event_queue.capacity) event_queue.write_index = 0;
  }
}

void set_display_mode(int mode) { plat::set_video_mode(mode); }

}  // namespace mouse
