// The mouse event queue: ring buffer order, dropping when full, bit order.
#include <gtest/gtest.h>

#include "mouse/mouse.h"

using namespace mouse;

namespace {

struct QueueFixture : ::testing::Test {
  void SetUp() override { ASSERT_EQ(InstallMouseEventQueue(100, 7), 1); }
  void TearDown() override { RemoveMouseEventQueue(); }
  static void drain(std::vector<MOUSE_EVENT>& out) {
    MOUSE_EVENT e;
    while (GetMouseEvent(&e)) out.push_back(e);
  }
};

TEST_F(QueueFixture, FullQueueDropsTheNewestAndKeepsOrder) {
  for (int i = 0; i < 101; ++i) MouseEventQueueHandler(1, 0, i, 2 * i, 0, 0);
  std::vector<MOUSE_EVENT> got;
  drain(got);
  ASSERT_EQ(got.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(got[i].X, i);
    EXPECT_EQ(got[i].Y, 2 * i);
  }
}

TEST_F(QueueFixture, SeveralBitsBecomeEntriesInBitOrder) {
  MouseEventQueueHandler(2 | 1, 1, 10, 20, 3, 4);
  std::vector<MOUSE_EVENT> got;
  drain(got);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Event, 1);
  EXPECT_EQ(got[1].Event, 2);
  for (const auto& e : got) {
    EXPECT_EQ(e.X, 10);
    EXPECT_EQ(e.Y, 20);
    EXPECT_EQ(e.ButtonState, 1);
    EXPECT_EQ(e.XMickeys, 3);
    EXPECT_EQ(e.YMickeys, 4);
  }
}

TEST_F(QueueFixture, EmptyQueueReturnsZeroAndStaysPut) {
  MOUSE_EVENT e;
  EXPECT_EQ(GetMouseEvent(&e), 0);
  EXPECT_EQ(PeekMouseEvent(&e), 0);
  MouseEventQueueHandler(4, 0, 7, 8, 0, 0);
  EXPECT_EQ(PeekMouseEvent(&e), 1);
  EXPECT_EQ(GetMouseEvent(&e), 1);
  EXPECT_EQ(e.Event, 4);
  EXPECT_EQ(GetMouseEvent(&e), 0);
}

TEST_F(QueueFixture, IndicesWrapAroundTheEnd) {
  // Three rounds of 70 events through 100 slots pass the end twice.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 70; ++i) MouseEventQueueHandler(1, 0, round * 100 + i, 0, 0, 0);
    std::vector<MOUSE_EVENT> got;
    drain(got);
    ASSERT_EQ(got.size(), 70u);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(got[i].X, round * 100 + i);
  }
}

TEST_F(QueueFixture, FullInTheMiddleOfACallKeepsTheBitsAlreadyStored) {
  for (int i = 0; i < 99; ++i) MouseEventQueueHandler(1, 0, i, 0, 0, 0);
  MouseEventQueueHandler(1 | 2 | 4, 0, 500, 0, 0, 0);  // only the movement fits
  std::vector<MOUSE_EVENT> got;
  drain(got);
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got.back().X, 500);
  EXPECT_EQ(got.back().Event, 1);
}

TEST(MouseQueueAssertions, MisuseStopsWithTheAssertionMessage) {
  MOUSE_EVENT e;
  EXPECT_DEATH(GetMouseEvent(&e), "Assertion failed: HandlerInstalled == true, file MOUSE, line");
  EXPECT_DEATH(RemoveMouseEventQueue(), "Assertion failed: HandlerInstalled == true");
  EXPECT_DEATH(InstallMouseEventQueue(0, 7), "Assertion failed: Length != 0");
  ASSERT_EQ(InstallMouseEventQueue(10, 7), 1);
  EXPECT_DEATH(InstallMouseEventQueue(10, 7), "Assertion failed: HandlerInstalled == false");
  EXPECT_DEATH(PeekMouseEvent(nullptr), "Assertion failed: MouseEvent != NULL");
  RemoveMouseEventQueue();
}

}  // namespace
