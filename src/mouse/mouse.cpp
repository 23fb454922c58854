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

struct MOUSE_QUEUE {
  unsigned short Length;
  unsigned short Read;
  unsigned short Write;
  MOUSE_EVENT* Queue;
};

MOUSE_QUEUE MouseQueue = {0, 0, 0, nullptr};
bool HandlerInstalled = false;

// The driver's state: the installed callback and its mask, and the
// show/hide nesting count (the cursor shows when it reaches 0).
unsigned DriverMask = 0;
void (*DriverHandler)(unsigned, unsigned, int, int, int, int) = nullptr;
int CursorLevel = -1;
bool DriverPresent = false;

void driver_event(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  unsigned wanted = cond & DriverMask;
  if (DriverHandler != nullptr && wanted != 0) DriverHandler(wanted, buttons, x, y, xm, ym);
}

[[noreturn]] void assertion_failed(const char* cond, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", cond, "MOUSE", line);
  std::abort();
}

}  // namespace

#define MOUSE_ASSERT(c) ((c) ? (void)0 : assertion_failed(#c, __LINE__))

int ResetMouse() {
  DriverPresent = plat::mouse_present();
  DriverMask = 0;
  DriverHandler = nullptr;
  CursorLevel = -1;
  if (!DriverPresent) return 0;
  plat::set_mouse_sink(driver_event);
  plat::set_cursor_visible(false);
  return 3;
}

void ShowMouseCursor() {
  if (!DriverPresent) return;
  if (CursorLevel < 0 && ++CursorLevel == 0) plat::set_cursor_visible(true);
}

void HideMouseCursor() {
  if (!DriverPresent) return;
  if (CursorLevel-- == 0) plat::set_cursor_visible(false);
}

void SetMouseEventHandler(unsigned mask, void (*handler)(unsigned, unsigned, int, int, int, int)) {
  DriverMask = mask;
  DriverHandler = handler;
}

int InstallMouseEventQueue(unsigned Length, unsigned EventMask) {
  MOUSE_ASSERT(HandlerInstalled == false);
  MOUSE_ASSERT(Length != 0);
  auto* slots = static_cast<MOUSE_EVENT*>(std::calloc(Length, sizeof(MOUSE_EVENT)));
  if (slots == nullptr) return 0;
  MouseQueue.Length = static_cast<unsigned short>(Length);
  MouseQueue.Read = 0;
  MouseQueue.Write = 0;
  MouseQueue.Queue = slots;
  SetMouseEventHandler(EventMask, MouseEventQueueHandler);
  HandlerInstalled = true;
  return 1;
}

void RemoveMouseEventQueue() {
  MOUSE_ASSERT(HandlerInstalled == true);
  SetMouseEventHandler(0, nullptr);
  std::free(MouseQueue.Queue);
  MouseQueue.Queue = nullptr;
  MouseQueue.Length = MouseQueue.Read = MouseQueue.Write = 0;
  HandlerInstalled = false;
}

bool QueryMouseEventWaiting() {
  MOUSE_ASSERT(HandlerInstalled == true);
  if (MouseQueue.Queue[MouseQueue.Read].InUse == 0) plat::idle_wait();
  return MouseQueue.Queue[MouseQueue.Read].InUse;
}

int PeekMouseEvent(MOUSE_EVENT* MouseEvent) {
  MOUSE_ASSERT(MouseEvent != NULL);
  MOUSE_ASSERT(HandlerInstalled == true);
  *MouseEvent = MouseQueue.Queue[MouseQueue.Read];
  return MouseEvent->InUse;
}

int GetMouseEvent(MOUSE_EVENT* MouseEvent) {
  int in_use = PeekMouseEvent(MouseEvent);
  if (in_use) {
    MouseQueue.Queue[MouseQueue.Read].InUse = 0;
    if (++MouseQueue.Read == MouseQueue.Length) MouseQueue.Read = 0;
  }
  return in_use;
}

void MouseEventQueueHandler(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  for (unsigned bit = 1; bit <= 64; bit <<= 1) {
    if ((cond & bit) == 0) continue;
    MOUSE_EVENT& slot = MouseQueue.Queue[MouseQueue.Write];
    if (slot.InUse == 1) return;  // full: this and the remaining bits are dropped
    slot.Event = static_cast<unsigned short>(bit);
    slot.ButtonState = static_cast<unsigned short>(buttons);
    slot.X = static_cast<unsigned short>(x);
    slot.Y = static_cast<unsigned short>(y);
    slot.XMickeys = static_cast<unsigned short>(xm);
    slot.YMickeys = static_cast<unsigned short>(ym);
    slot.InUse = 1;
    if (++MouseQueue.Write == MouseQueue.Length) MouseQueue.Write = 0;
  }
}

void SetVGAMode(int mode) { plat::set_video_mode(mode); }

}  // namespace mouse
