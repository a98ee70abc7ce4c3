#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <numbers>
#include <set>
#include <thread>

#include "platform/display/Artwork.h"
#include "platform/display/Shape.h"
#include "platform/library/SymbolReader.h"
#include "platform/paint/RasterCache.h"
#include "platform/sdl/SdlRasteriser.h"
#include "platform/time/Tween.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

/// Notes the scale of every bitmap of each picture, and the thread that drew it.
class CountingRasteriser : public Rasteriser {
 public:
  Bitmap draw(const Artwork& artwork, double scale) override {
    std::this_thread::sleep_for(slowness);
    Bitmap bitmap = sharedRasteriser().draw(artwork, scale);
    const std::scoped_lock lock(mutex);
    scales[artwork.name()].push_back(scale);
    threads[artwork.name()].push_back(std::this_thread::get_id());
    return bitmap;
  }
  Bitmap draw(const TextRun& run, const Rect& bounds, double scale) override {
    return sharedRasteriser().draw(run, bounds, scale);
  }
  double advance(char32_t character, bool bold) override {
    return sharedRasteriser().advance(character, bold);
  }

  /// How long each bitmap takes, as a large one does.
  std::chrono::milliseconds slowness{};
  /// Read them under the lock while another thread may draw.
  std::mutex mutex;
  std::map<std::string, std::vector<double>> scales;
  std::map<std::string, std::vector<std::thread::id>> threads;
};

class Painting : public testing::Test, public TestRuntime {
 protected:
  Painting() { painter.fitInto(1300, 800); }

  std::vector<PixelRect> paint() { return painter.paint(stage.drawList()); }
  /// Runs and paints each frame in its own time, as the app does.
  void runInRealTime(Duration span) {
    afterFrame = [this] {
      paint();
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 30));
    };
    run(span);
  }
  /// Paints again and again, for at most a while, until the canvas shows what the stage does, as it
  /// will once the bitmaps made aside are ready.
  bool paintUntilSharp() {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (painter.canvas().pixels != picture().pixels &&
           std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(20ms);
      paint();
    }
    return painter.canvas().pixels == picture().pixels;
  }
  Color colorAt(int x, int y) const { return painter.canvas().row(2 * y)[2 * x] & 0xFFFFFF; }

  Scene scene{runtime, "menu"};
  CountingRasteriser rasteriser;
  Painter painter{rasteriser};
};

TEST_F(Painting, RepaintingOnlyTheChangesGivesTheWholePicture) {
  stage.add(scene.make<Clip>("cGridBg"));
  std::vector<Node*> nodes;
  // As many pictures as a busy game shows.
  for (int copy = 0; copy < 7; ++copy) {
    for (const char* symbol : {"cBee", "cGtLt", "cTimer", "cHand", "cBack"}) {
      nodes.push_back(&stage.add(scene.make<Clip>(symbol)));
      static_cast<Clip*>(nodes.back())->hold(true);
      nodes.back()->moveTo({random.next() * 400 - 20, random.next() * 300 - 20});
    }
  }
  for (int step = 0; step < 100; ++step) {
    Node& node = *random.pick(nodes);
    switch (step % 5) {
      case 0: node.visible = random.next() < 0.8; break;
      case 1: node.bringToFront(); break;
      // A turned picture changes far fewer pixels than its box holds.
      case 2: node.rotation = random.next() * 360; break;
      case 3: node.alpha = random.next() < 0.5 ? 1 : 0.6; break;
      default: node.moveTo({random.next() * 400 - 20, random.next() * 300 - 20});
    }
    const std::vector<PixelRect> damage = paint();
    for (std::size_t i = 0; i < damage.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        ASSERT_TRUE(damage[i].clippedTo(damage[j]).empty()) << "a pixel is repainted twice";
      }
    }
    if (step % 10 == 9) {
      ASSERT_TRUE(painter.canvas().pixels == picture().pixels) << step;
    }
  }
  EXPECT_TRUE(paint().empty()) << "a still screen is not redrawn";
}

TEST_F(Painting, AThinPictureTurningAslantRepaintsLittleOfItsBox) {
  stage.add(scene.make<Clip>("cGridBg"));
  // As a clock's hand.
  Shape& hand = stage.add(scene.make<Shape>(), kStage.centre());
  hand.fillRoundRect({-150, -6, 300, 12}, 6, 0x4060C0);
  hand.rotation = 45;
  paint();
  hand.rotation = 47;
  std::size_t repainted = 0;
  for (const PixelRect& area : paint()) repainted += area.width() * area.height();
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels);
  const double zoom = painter.canvas().width / kStage.width;
  const double turn = 47 * std::numbers::pi / 180;
  const double side = zoom * (300 * std::cos(turn) + 12 * std::sin(turn));
  EXPECT_LT(static_cast<double>(repainted), side * side / 3);
}

TEST_F(Painting, TakesShortcutsThatGiveThePictureOfTheGeneralWay) {
  stage.add(scene.make<Clip>("cGridBg"));
  std::vector<Node*> nodes;
  // Solid pictures, and others that let what lies under them show through.
  for (const char* symbol : {"cBee", "cGtLt", "cTimer", "cHand", "cBack", "cTimer", "cBack"}) {
    nodes.push_back(&stage.add(scene.make<Clip>(symbol)));
    static_cast<Clip*>(nodes.back())->hold(true);
    nodes.back()->moveTo({random.next() * 300, random.next() * 200});
  }
  Painter general(rasteriser, Way::General);
  general.fitInto(1300, 800);
  for (int step = 0; step < 30; ++step) {
    Node& node = *random.pick(nodes);
    switch (step % 4) {
      case 0: node.bringToFront(); break;
      case 1:
        // Upright, turned, or in perspective as well: solid ones hide what lies under them.
        node.rotation = random.next() < 0.5 ? 0 : random.next() * 360;
        node.rotationY = random.next() < 0.5 ? 0 : random.next() * 120 - 60;
        break;
      case 2: node.alpha = random.next() < 0.7 ? 1 : 0.6; break;
      default: node.moveTo({random.next() * 300, random.next() * 200});
    }
    paint();
    general.paint(stage.drawList());
    const auto& quickest = painter.canvas().pixels;
    const auto& reference = general.canvas().pixels;
    int worst = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
      worst = std::max(worst, channelDifference(quickest[i], reference[i]));
    }
    ASSERT_LE(worst, 1) << step;
  }
}

TEST_F(Painting, ALargeSolidPictureHidesWhatLiesUnderItTurnedOrInPerspective) {
  stage.add(scene.make<Clip>("cGridBg"));
  for (const char* symbol : {"cBee", "cTimer", "cBack"}) {
    stage.add(scene.make<Clip>(symbol), {random.next() * 400 + 100, random.next() * 250 + 50});
  }
  Clip& board = stage.add(scene.make<Clip>("cGridBg"), {120, 60});
  board.setScale(0.6);
  Painter general(rasteriser, Way::General);
  general.fitInto(1300, 800);
  struct Pose {
    double turn;
    double turnAbout;
    double alpha;
  };
  for (const auto& [turn, turnAbout, alpha] :
       {Pose{0, 35, 1}, Pose{17, 0, 1}, Pose{-12, -50, 1}, Pose{0, 35, 0.6}}) {
    board.rotation = turn;
    board.rotationY = turnAbout;
    board.alpha = alpha;
    painter.forget();
    paint();
    general.paint(stage.drawList());
    int worst = 0;
    for (std::size_t i = 0; i < general.canvas().pixels.size(); ++i) {
      worst = std::max(worst,
                       channelDifference(painter.canvas().pixels[i], general.canvas().pixels[i]));
    }
    EXPECT_LE(worst, 1) << turn << " " << turnAbout;
  }
}

TEST_F(Painting, WhatLiesStillOnATurningRoomIsLaidOntoItAndShowsAsBefore) {
  // The game's own room, whose things lie on it at its scale; some of them move on it as it turns.
  Scene shapes{runtime, "Shapes3"};
  stage.add(scene.make<Clip>("cGridBg"));
  Clip& room = stage.add(shapes.make<Clip>("cRoom"), {320, 200});
  room.setScale(0.9);
  // A thing turned on the room stays over it, and so does what lies on that thing after it.
  Node& duck = room.child("duck_in_near");
  duck.rotation = 12;
  room.child("rabbit_in_near").moveTo(duck.position() + Point{10, 0});
  // A bee over the room, in front of some of its things, which must stay under it.
  Clip& bee = stage.add(scene.make<Clip>("cBee"), {300, 150});
  bee.hold(true);
  Painter general(rasteriser, Way::General);
  general.fitInto(1300, 800);
  int edgesAnew = 0;
  for (int frame = 0; frame < 12; ++frame) {
    room.rotationY = 4 + 5 * frame;
    bee.moveTo({300.0 + 20 * (frame / 6), 150});
    runFrames();
    paint();
    general.paint(stage.drawList());
    // Laid on whole pixels of the room, as they are at rest, the things may differ by a fraction of
    // a pixel from those resampled one by one: along their edges, but nowhere in a patch, as
    // where a thing is missing, stale or under what should lie under it.
    const Bitmap& canvas = painter.canvas();
    const auto differs = [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y) * canvas.width + x;
      return channelDifference(canvas.pixels[i], general.canvas().pixels[i]) > 8;
    };
    int inPatches = 0;
    for (int y = 1; y + 1 < canvas.height; ++y) {
      for (int x = 1; x + 1 < canvas.width; ++x) {
        if (!differs(x, y)) continue;
        ++edgesAnew;
        bool patch = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) patch = patch && differs(x + dx, y + dy);
        }
        inPatches += patch ? 1 : 0;
      }
    }
    ASSERT_LT(inPatches, 20) << frame;
  }
  EXPECT_GT(edgesAnew, 0) << "the things were laid onto the room";
  room.rotationY = 0;
  paint();
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels) << "at rest, as ever";
}

TEST_F(Painting, AGrowingPictureIsRasterisedInAFewStepsAndSharpAtRest) {
  stage.add(scene.make<Clip>("cBg"));
  stage.add(scene.make<Clip>("cGridBg"));
  Clip& button = stage.add(scene.make<Clip>("cBack"), kStage.centre());
  button.setScale(0.1);
  animate(scene, 2s, Ease::StrongOut).to(button.scaleX, 0.8).to(button.scaleY, 0.8);
  afterFrame = [this] { paint(); };
  run(3s);
  EXPECT_LE(rasteriser.scales["cBack"].size(), 8);
  EXPECT_DOUBLE_EQ(rasteriser.scales["cBack"].back(), 1.6);
  EXPECT_FALSE(rasteriser.scales.contains("cBg")) << "it is covered";
}

TEST_F(Painting, AsideAGrowingPictureWaitsForNoBitmapButItsFirstAndIsSharpAtRest) {
  painter.rasteriseAside();
  stage.add(scene.make<Clip>("cBg"));
  Clip& button = stage.add(scene.make<Clip>("cBack"), kStage.centre());
  button.setScale(0.1);
  animate(scene, 1s, Ease::StrongOut).to(button.scaleX, 0.8).to(button.scaleY, 0.8);
  // In real time, as the other thread has a frame's time for each bitmap.
  runInRealTime(1500ms);

  // At rest, the sharp bitmap shows in the frame after it is ready.
  EXPECT_TRUE(paintUntilSharp());
  const std::scoped_lock lock(rasteriser.mutex);
  // The first in the frame, on whichever thread; the rest on the one that works aside.
  const auto& drawnOn = rasteriser.threads["cBack"];
  ASSERT_GE(drawnOn.size(), 2);
  EXPECT_NE(drawnOn[0], drawnOn[1]);
  EXPECT_NE(drawnOn[1], std::this_thread::get_id());
  for (std::size_t i = 2; i < drawnOn.size(); ++i) {
    EXPECT_EQ(drawnOn[i], drawnOn[1]) << "the frame waited for " << i;
  }
  EXPECT_DOUBLE_EQ(rasteriser.scales["cBack"].back(), 1.6);
}

TEST_F(Painting, AsideAPictureThatGrowsWhileItTurnsIsDrawnNoLargerThanAtRestAndEachSizeOnce) {
  painter.rasteriseAside();
  stage.add(scene.make<Clip>("cBg"));
  Clip& panel = stage.add(scene.make<Clip>("cBack"), kStage.centre());
  // As an end panel comes, whose bitmaps take a few frames each.
  rasteriser.slowness = 300ms;
  panel.setScale(0.1);
  animate(scene, 2s, Ease::StrongOut)
      .to(panel.scaleX, 0.8)
      .to(panel.scaleY, 0.8)
      .to(panel.rotation, 360);
  runInRealTime(2500ms);
  EXPECT_TRUE(paintUntilSharp());

  const std::scoped_lock lock(rasteriser.mutex);
  std::vector<double> scales = rasteriser.scales["cBack"];
  ASSERT_FALSE(scales.empty());
  const double atRest = scales.back();
  EXPECT_DOUBLE_EQ(atRest, 1.6);
  EXPECT_LE(std::ranges::max(scales), atRest);
  std::ranges::sort(scales);
  EXPECT_EQ(std::ranges::adjacent_find(scales), scales.end()) << "a size drawn twice";
}

TEST_F(Painting, AsideTheNewPicturesOfAFrameAreDrawnSideBySideOnceEach) {
  painter.rasteriseAside();
  stage.add(scene.make<Clip>("cBg"));
  stage.add(scene.make<Clip>("cGridBg"));
  const std::vector<std::string> symbols{"cBee", "cGtLt", "cTimer", "cHand", "cBack", "cBee"};
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    stage.add(scene.make<Clip>(symbols[i]), {60.0 + 90 * static_cast<double>(i), 150});
  }
  stage.add(scene.make<TextField>(TextFormat{.size = 30}, anchor::kTopLeft, "side by side"),
            {20, 300});
  paint();
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels);
  stage.children().back()->moveTo({40, 320});
  paint();
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels);

  const std::scoped_lock lock(rasteriser.mutex);
  EXPECT_FALSE(rasteriser.scales.contains("cBg")) << "it is covered";
  EXPECT_GT(rasteriser.scales.size(), symbols.size());
  std::set<std::thread::id> drawnOn;
  for (const auto& [name, scales] : rasteriser.scales) {
    EXPECT_EQ(scales.size(), 1) << name;
    drawnOn.insert(rasteriser.threads[name].begin(), rasteriser.threads[name].end());
  }
  if (std::thread::hardware_concurrency() > 1) {
    EXPECT_GT(drawnOn.size(), 1);
  }
}

TEST_F(Painting, AsideAPictureWaitingByTheCanvasIsDrawnBeforeItComesIn) {
  painter.rasteriseAside();
  stage.add(scene.make<Clip>("cBg"));
  Clip& near = stage.add(scene.make<Clip>("cBack"), {kStage.width + 100, 150});
  Clip& far = stage.add(scene.make<Clip>("splashDot"), {3 * kStage.width, 150});
  paint();
  // Until its bitmap is taken in with those of the stage.
  const std::size_t shown = painter.bitmapPixels();
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (painter.bitmapPixels() == shown && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(20ms);
    far.moveTo(far.position() + Point{1, 0});
    paint();
  }
  const auto drawn = [&](const std::string& name) {
    const std::scoped_lock lock(rasteriser.mutex);
    return rasteriser.threads.contains(name);
  };
  EXPECT_TRUE(drawn("cBack"));
  // One a canvas away is not on its way in, and waits until it comes.
  EXPECT_FALSE(drawn("splashDot"));
  near.moveTo({kStage.width - 100, 150});
  far.moveTo({60, 300});
  paint();
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels);

  const std::scoped_lock lock(rasteriser.mutex);
  const auto& nearOn = rasteriser.threads["cBack"];
  ASSERT_EQ(nearOn.size(), 1) << "drawn again when it came in";
  EXPECT_NE(nearOn[0], std::this_thread::get_id());
}

TEST_F(Painting, AsideATurnedPictureByTheCanvasIsNotDrawnAgainWhileOneOnItHasABitmap) {
  painter.rasteriseAside();
  stage.add(scene.make<Clip>("cBg"));
  Clip& shown = stage.add(scene.make<Clip>("cBack"), {200, 150});
  Clip& waiting = stage.add(scene.make<Clip>("cBack"), {kStage.width + 200, 150});
  for (Clip* each : {&shown, &waiting}) {
    // At a size between the steps in which a turned picture's bitmaps come.
    each->setScale(0.8);
    each->rotation = 30;
  }
  for (int frame = 0; frame < 40; ++frame) {
    waiting.moveTo(waiting.position() + Point{0.1, 0});
    paint();
    std::this_thread::sleep_for(5ms);
  }
  const std::scoped_lock lock(rasteriser.mutex);
  EXPECT_EQ(rasteriser.threads["cBack"].size(), 1);
}

/// Pictures under something as large as the stage, which may or may not hide them.
class Covered : public Painting {
 protected:
  Covered() {
    painter.rasteriseAside();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      stage.add(scene.make<Clip>(symbols[i]), {60.0 + 90 * static_cast<double>(i), 150});
    }
  }

  void paintUnder(const std::string& svg, Point offset) {
    const Rect bounds{0, 0, 64, 40};
    DrawList list = stage.drawList();
    list.emplace_back(cover(svg, bounds), bounds, Transform::scaledAndMoved({10, 10}, offset),
                      Wash{});
    painter.paint(list);
  }

  /// Those below are drawn once each, and side by side, not one by one as they are painted.
  void expectDrawnSideBySide() {
    const std::scoped_lock lock(rasteriser.mutex);
    rasteriser.threads.erase("cover");
    EXPECT_GT(rasteriser.threads.size(), symbols.size());
    std::set<std::thread::id> drawnOn;
    for (const auto& [name, threads] : rasteriser.threads) {
      EXPECT_EQ(threads.size(), 1) << name;
      drawnOn.insert(threads.begin(), threads.end());
    }
    if (std::thread::hardware_concurrency() > 1) {
      EXPECT_GT(drawnOn.size(), 1) << "they were drawn one by one";
    }
  }

  const std::vector<std::string> symbols{"cBee", "cGtLt", "cTimer", "cHand", "cBack"};

 private:
  std::shared_ptr<const Artwork> cover(const std::string& svg, const Rect& bounds) {
    if (!cover_ || cover_->svg() != svg)
      cover_ = std::make_shared<const Artwork>("cover", svg, bounds);
    return cover_;
  }
  std::shared_ptr<const Artwork> cover_;
};

TEST_F(Covered, AsideWhatShowsThroughANewVeilIsDrawnSideBySide) {
  // Until it is drawn, it might as well hide them all.
  paintUnder(R"(<svg viewBox="0 0 64 40"><rect width="64" height="40" fill-opacity="0.3"/></svg>)",
             {});
  expectDrawnSideBySide();
}

TEST_F(Covered, AsideWhatShowsBesideASolidCoverJustOffTheCanvasIsDrawnSideBySide) {
  const std::string solid = R"(<svg viewBox="0 0 64 40"><rect width="64" height="40"/></svg>)";
  paintUnder(solid, {});
  {
    const std::scoped_lock lock(rasteriser.mutex);
    EXPECT_EQ(rasteriser.threads.size(), 1) << "only the cover is drawn";
  }
  // Less than a pixel to the right, it leaves the first column of the canvas bare.
  paintUnder(solid, {0.3, 0});
  expectDrawnSideBySide();
}

TEST_F(Painting, APictureThatLeavesTheStageKeepsItsBitmapForAWhileWhereThereIsRoom) {
  stage.add(scene.make<Shape>()).fillRect({0, 0, kStage.width, kStage.height}, kWhite);
  Clip& panel = stage.add(scene.make<Clip>("cGridBg"));
  panel.setScale(0.8);
  // Every frame repaints something.
  Clip& bee = stage.add(scene.make<Clip>("cBee"));
  animate(scene, 10s).to(bee.x, kStage.width);
  afterFrame = [this] { paint(); };
  // Hidden, or else slid off the stage, as a panel does between questions.
  const auto bitmapsAfterLeaving = [&](Duration gone, bool sliding = false) {
    const double x = panel.x;
    if (sliding) {
      panel.x = kStage.width * 2;
    } else {
      panel.visible = false;
    }
    run(gone);
    panel.x = x;
    panel.visible = true;
    run(100ms);
    return rasteriser.scales["cGridBg"].size();
  };
  run(100ms);
  EXPECT_EQ(bitmapsAfterLeaving(200ms), 1) << "it was gone for a moment";
  EXPECT_EQ(bitmapsAfterLeaving(200ms, true), 1) << "it was off the stage for a moment";
  EXPECT_EQ(bitmapsAfterLeaving(2s), 2);
  EXPECT_EQ(bitmapsAfterLeaving(2s, true), 2) << "it was still on the stage";
  EXPECT_TRUE(painter.canvas().pixels == picture().pixels);

  // A backdrop of four canvases leaves no room, from the frame that it first shows in.
  Clip& backdrop = stage.add(scene.make<Clip>("cBg"));
  backdrop.visible = false;
  panel.bringToFront();
  bee.bringToFront();
  run(100ms);
  backdrop.visible = true;
  panel.visible = false;
  runFrames();
  const std::size_t held = painter.bitmapPixels();
  runFrames();
  EXPECT_EQ(painter.bitmapPixels(), held) << "nothing lingered in the frame before";
  panel.visible = true;
  run(100ms);
  EXPECT_EQ(bitmapsAfterLeaving(200ms), 4);
}

TEST_F(Painting, ASoftPictureHasAsManyPixelsAsTheStageWhateverTheScreen) {
  const Rect bounds{0, 0, 64, 40};
  const auto mist = std::make_shared<const Artwork>(
      "mist", R"(<svg viewBox="0 0 64 40" data-soft="true"><rect width="64" height="40"/></svg>)",
      bounds);
  const auto sharp = std::make_shared<const Artwork>(
      "sharp", R"(<svg viewBox="0 0 64 40"><rect width="64" height="40"/></svg>)", bounds);
  const Transform overTheStage = Transform::scaledAndMoved({10, 10}, {});
  painter.paint({Quad(sharp, bounds, overTheStage, {}), Quad(mist, bounds, overTheStage, {})});
  // Ten pixels to its unit, as the stage has, and at most a step finer.
  ASSERT_EQ(rasteriser.scales["mist"].size(), 1);
  EXPECT_LE(rasteriser.scales["mist"][0], 10 * std::sqrt(2) + 1e-9);
  EXPECT_EQ(rasteriser.scales["sharp"], std::vector<double>{20}) << "the canvas is twice the stage";
}

TEST(Rasterising, BitmapsLastShownInTheSameFrameStayOrGoTogether) {
  RasterCache cache(sharedRasteriser());
  const auto show = [&](std::initializer_list<Color> colors) {
    for (const Color color : colors) {
      const Image plate = Plate{.size = {10, 10}, .radius = 2, .color = color};
      cache.get(plate, {0, 0, 10, 10}, 1, true);
    }
  };
  show({kBlack});
  cache.endFrame(1000);
  show({kWhite, 0x336699});
  cache.endFrame(250);
  EXPECT_EQ(cache.pixels(), 200) << "the older one made room for the newer two";
  cache.endFrame(150);
  EXPECT_EQ(cache.pixels(), 0) << "the newer two do not fit together";
}

TEST(Rasterising, ALargePictureDrawnInBandsIsTheSameAsAWholeOneAndTheSameUnhurried) {
  SdlRasteriser inOne(dataFolder() / "fonts", 1);
  // As many bands as on the largest machine.
  SdlRasteriser inBands(dataFolder() / "fonts", 64);
  // Each band draws only the shapes that reach into it, of which these have hundreds.
  for (const char* name :
       {"Shapes1/pebbleLagoon", "menu/cBg", "Numbers3/orchard", "Time5/stationCase"}) {
    std::ifstream file(dataFolder() / "assets" / (std::string(name) + ".svg"));
    const std::string svg{std::istreambuf_iterator<char>(file), {}};
    const auto backdrop = readPicture(name, svg).picture;
    // Bands of some 167 rows, which do not fall on whole units of the picture.
    const Bitmap whole = inOne.draw(*backdrop, 2.5);
    const Bitmap banded = inBands.draw(*backdrop, 2.5);
    ASSERT_EQ(banded.width, whole.width);
    ASSERT_EQ(banded.height, whole.height);
    // Along a long slanted edge, a band that starts afresh lays it a little differently.
    int worst = 0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
      const int most = channelDifference(whole.pixels[i], banded.pixels[i]);
      worst = std::max(worst, most);
      changed += most > 2 ? 1 : 0;
    }
    EXPECT_LE(worst, 48) << name;
    EXPECT_LT(changed, whole.pixels.size() / 200) << name;
    // For a frame that does not wait, it is drawn in those bands a few at a time, on any machine.
    EXPECT_EQ(inOne.drawUnhurried(*backdrop, 2.5).pixels, banded.pixels) << name;
  }
}

TEST(Rasterising, PicturesLargerThanMayBeDrawnAtOnceAreDrawnInTurn) {
  // In one band each, so that each asks for more than the drawing may hold at once.
  SdlRasteriser rasteriser(dataFolder() / "fonts", 1);
  std::ifstream file(dataFolder() / "assets" / "menu/cBg.svg");
  const auto backdrop =
      readPicture("menu/cBg", std::string{std::istreambuf_iterator<char>(file), {}}).picture;
  const Bitmap alone = rasteriser.draw(*backdrop, 3);
  std::vector<Bitmap> together(3);
  {
    std::vector<std::jthread> threads;
    for (Bitmap& each : together) {
      threads.emplace_back([&] { each = rasteriser.draw(*backdrop, 3); });
    }
  }
  for (const Bitmap& each : together) EXPECT_EQ(each.pixels, alone.pixels);
}

TEST_F(Painting, ATurnedPictureKeepsItsSize) {
  // Its bitmap cannot be a whole number of pixels wide.
  const Rect bounds{0, 0, 20.05, 10};
  const auto bar = std::make_shared<const Artwork>(
      "bar", R"(<svg viewBox="0 0 20.05 10"><rect width="20" height="10"/></svg>)", bounds);
  const Transform turned =
      Transform::scaledAndMoved({1, 1}, {100, 100}) * Transform::turnedAboutZ(90);
  painter.paint({Quad(bar, bounds, turned, {})});
  EXPECT_LT(painter.canvas().row(239)[190] & 0xFF, 30);
  EXPECT_GT(painter.canvas().row(240)[190] & 0xFF, 225);
}

TEST_F(Painting, ARoundedRectangleIsSolidWithinAndAlikeAtItsFourCorners) {
  stage.add(scene.make<Shape>()).fillRoundRect({10, 10, 100, 60}, 10, 0x8040C0);
  paint();
  // Two pixels to a unit of the stage.
  const auto at = [this](int x, int y) { return painter.canvas().row(20 + y)[20 + x] & 0xFFFFFF; };
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(100, 0), 0x8040C0U) << "the middle of the top edge";
  EXPECT_EQ(at(0, 60), 0x8040C0U) << "the middle of the left edge";
  EXPECT_EQ(at(100, 60), 0x8040C0U);
  int smoothed = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_EQ(at(x, y), at(199 - x, y)) << x << ", " << y;
      ASSERT_EQ(at(x, y), at(x, 119 - y)) << x << ", " << y;
      smoothed += at(x, y) != kWhite && at(x, y) != 0x8040C0 ? 1 : 0;
    }
  }
  // Along the four arcs of a radius of 20 pixels, and nowhere else.
  EXPECT_GT(smoothed, 4 * 20);
  EXPECT_LT(smoothed, 4 * 60);
}

TEST_F(Painting, AppliesTransparencyBrightnessAndTint) {
  Node holder;
  Shape& square = stage.add(holder).add(scene.make<Shape>());
  square.fillRoundRect({0, 0, 100, 100}, 30, 0x8040C0);
  const auto expectColor = [this](Color expected) {
    paint();
    for (const int shift : {0, 8, 16}) {
      EXPECT_NEAR(colorAt(50, 50) >> shift & 0xFF, expected >> shift & 0xFF, 2);
    }
  };
  expectColor(0x8040C0);
  EXPECT_EQ(colorAt(2, 2), kWhite);
  holder.brightness = -0.5;
  expectColor(0x402060);
  square.tint = {0x00FF00, 1};
  expectColor(0x008000);
  holder.alpha = 0.5;
  expectColor(0x80C080);
}

}  // namespace
}  // namespace pebblewick
