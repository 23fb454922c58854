// Mouse driver interface, the event queue its callback fills, and the video mode.
#pragma once

namespace mouse {

struct MOUSE_EVENT {
  unsigned short InUse;
  unsigned short Event;
  unsigned short ButtonState;
  unsigned short X, Y;
  unsigned short XMickeys, YMickeys;
};

int ResetMouse();
void ShowMouseCursor();
void HideMouseCursor();
void SetMouseEventHandler(unsigned mask,
                          void (*handler)(unsigned cond, unsigned buttons, int x, int y, int xm, int ym));

int InstallMouseEventQueue(unsigned Length, unsigned EventMask);
void RemoveMouseEventQueue();
bool QueryMouseEventWaiting();
int PeekMouseEvent(MOUSE_EVENT* MouseEvent);
int GetMouseEvent(MOUSE_EVENT* MouseEvent);
void MouseEventQueueHandler(unsigned cond, unsigned buttons, int x, int y, int xm, int ym);

void SetVGAMode(int mode);

}  // namespace mouse
