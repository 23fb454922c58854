// Mouse driver interface, the event queue its callback fills, and the video mode.
#pragma once

namespace mouse {

struct MouseEventRecord {
  unsigned short in_use;
  unsigned short condition;
  unsigned short button_state;
  unsigned short pos_x, pos_y;
  unsigned short x_mickeys, y_mickeys;
};

int reset_driver();
void show_cursor();
void hide_cursor();
// The show/hide count (0: the cursor shows), and setting it back to a count
// read before, for a pass of an exercise that was left half way.
int cursor_level();
void set_cursor_level(int level);
void set_event_handler(unsigned mask,
                          void (*handler)(unsigned cond, unsigned buttons, int x, int y, int xm, int ym));

int install_event_queue(unsigned capacity, unsigned event_mask);
void remove_event_queue();
bool event_waiting();
int peek_event(MouseEventRecord* mouse_event);
int take_event(MouseEventRecord* mouse_event);
void enqueue_event(unsigned cond, unsigned buttons, int x, int y, int xm, int ym);

void set_display_mode(int mode);

}  // namespace mouse
