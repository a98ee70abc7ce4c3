/*
 * Checks how counting pictures are handed out again after a release and how a box lays them out.
 * The tests ask cObject for pictures by kind and number, then pass groups to a PictureBox, which
 * replaces one group with the next.
 */
#include <gmock/gmock.h>

#include "kit/counting/PictureBox.h"
#include "kit/counting/cObject.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CountingPictures : public testing::Test, public TestRuntime {
 protected:
  Scene scene{runtime, "Numbers5"};
  cObject objects{scene};
};

TEST_F(CountingPictures, FreePicturesOfTheKindAreReusedInOrderAndNeverTwice) {
  const auto cakes = objects.getObject(8, 1);
  const auto oranges = objects.getObject(1, 3);
  objects.releaseUsedObjects();
  EXPECT_THAT(objects.getObject(1, 2), ElementsAre(oranges[0], oranges[1]));
  // One of the three freed pictures is left, so the second has to be a new one.
  EXPECT_THAT(objects.getObject(1, 2), ElementsAre(oranges[2], Not(testing::AnyOfArray(oranges))));
  EXPECT_EQ(objects.getObject(8, 1), cakes);
  EXPECT_THAT(objects.getObject(0, 2), IsEmpty());
  EXPECT_THAT(objects.getObject(10, 2), IsEmpty());
}

TEST_F(CountingPictures, ABoxHoldsThreeToARowAndShrinksToItsNextGroup) {
  PictureBox box("box");
  box.show(objects.getObject(2, 9), 1.15);
  const auto four = objects.getObject(1, 4);
  box.show(four, 1);
  const double side = four[0]->width();
  EXPECT_EQ(box.children(), four);
  // The third picture ends the first row, and the fourth starts the second, both 5 in from the
  // edge.
  EXPECT_EQ(four[2]->position(), (Point{5 + 2.5 * side, 5 + side / 2}));
  EXPECT_EQ(four[3]->position(), (Point{5 + side / 2, 5 + 1.5 * side}));
  EXPECT_EQ(box.bounds(), (Rect{-2, -2, 3 * side + 12, 2 * side + 12}));
}

}  // namespace
}  // namespace pebblewick
