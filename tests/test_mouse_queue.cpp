// The mouse event queue: ring buffer order, dropping when full, bit order.
#include <gtest/gtest.h>

#include "mouse/mouse.h"

using namespace mouse;

namespace {

// Installing asserts that no queue is installed yet, so each test needs the removal in TearDown
// before the next SetUp can succeed.
struct QueueFixture : ::testing::Test {
  void SetUp() override { ASSERT_EQ(install_event_queue(100, 7), 1); }
  void TearDown() override { remove_event_queue(); }
  // Empties the queue in the order the events come out; the loop ends because take_event returns 0
  // once nothing is left.
  static void drain(std::vector<MouseEventRecord>& out) {
    MouseEventRecord e;
    while (take_event(&e)) out.push_back(e);
  }
};

// The 101st event, i = 100, finds all 100 slots taken and is lost, so positions 0 to 99 come back
// and nothing older is overwritten.
TEST_F(QueueFixture, FullQueueDropsTheNewestAndKeepsOrder) {
  for (int i = 0; i < 101; ++i) enqueue_event(1, 0, i, 2 * i, 0, 0);
  std::vector<MouseEventRecord> got;
  drain(got);
  ASSERT_EQ(got.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(got[i].pos_x, i);
    EXPECT_EQ(got[i].pos_y, 2 * i);
  }
}

TEST_F(QueueFixture, SeveralBitsBecomeEntriesInBitOrder) {
  enqueue_event(2 | 1, 1, 10, 20, 3, 4);
  std::vector<MouseEventRecord> got;
  drain(got);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].condition, 1);
  EXPECT_EQ(got[1].condition, 2);
  for (const auto& e : got) {
    EXPECT_EQ(e.pos_x, 10);
    EXPECT_EQ(e.pos_y, 20);
    EXPECT_EQ(e.button_state, 1);
    EXPECT_EQ(e.x_mickeys, 3);
    EXPECT_EQ(e.y_mickeys, 4);
  }
}

// A failed take or peek must not move the indices, or the event added next would be missed. Peek
// leaves that event in place for the take after it.
TEST_F(QueueFixture, EmptyQueueReturnsZeroAndStaysPut) {
  MouseEventRecord e;
  EXPECT_EQ(take_event(&e), 0);
  EXPECT_EQ(peek_event(&e), 0);
  enqueue_event(4, 0, 7, 8, 0, 0);
  EXPECT_EQ(peek_event(&e), 1);
  EXPECT_EQ(take_event(&e), 1);
  EXPECT_EQ(e.condition, 4);
  EXPECT_EQ(take_event(&e), 0);
}

TEST_F(QueueFixture, IndicesWrapAroundTheEnd) {
  // Three rounds of 70 events through 100 slots pass the end twice.
  for (int round = 0; round < 3; ++round) {
    // Adding round * 100 gives each round its own positions, so an entry left over from an earlier
    // round would show up as a wrong pos_x.
    for (int i = 0; i < 70; ++i) enqueue_event(1, 0, round * 100 + i, 0, 0, 0);
    std::vector<MouseEventRecord> got;
    drain(got);
    ASSERT_EQ(got.size(), 70u);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(got[i].pos_x, round * 100 + i);
  }
}

TEST_F(QueueFixture, FullInTheMiddleOfACallKeepsTheBitsAlreadyStored) {
  for (int i = 0; i < 99; ++i) enqueue_event(1, 0, i, 0, 0, 0);
  enqueue_event(1 | 2 | 4, 0, 500, 0, 0, 0);  // only the movement fits
  std::vector<MouseEventRecord> got;
  drain(got);
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got.back().pos_x, 500);
  EXPECT_EQ(got.back().condition, 1);
}

// Uses no fixture because the first three cases need the queue not installed. Each death statement
// runs in a child process, so only the plain install and remove calls change this process.
TEST(MouseQueueAssertions, MisuseStopsWithTheAssertionMessage) {
  MouseEventRecord e;
  EXPECT_DEATH(take_event(&e), "Assertion failed: queue_installed == true, file MOUSE, line");
  EXPECT_DEATH(remove_event_queue(), "Assertion failed: queue_installed == true");
  EXPECT_DEATH(install_event_queue(0, 7), "Assertion failed: capacity != 0");
  ASSERT_EQ(install_event_queue(10, 7), 1);
  EXPECT_DEATH(install_event_queue(10, 7), "Assertion failed: queue_installed == false");
  EXPECT_DEATH(peek_event(nullptr), "Assertion failed: mouse_event != NULL");
  remove_event_queue();
}

}  // namespace
