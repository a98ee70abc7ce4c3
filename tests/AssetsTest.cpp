// Loads every symbol of every library.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Symbol.h"
#include "platform/sound/Recording.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

// The parameters of the suite below. Games are taken from the menu's table, so one added there is
// tested without a change here.
std::vector<std::string> libraryNames() {
  std::vector<std::string> names = {"common", "menu"};
  for (const TopicEntry& topic : menuTopics()) {
    for (const MenuEntry& game : topic.games) names.push_back(game.menuId);
  }
  return names;
}

void expectDrawable(const Artwork& picture) {
  // The opening brackets stand without closing ones, so that elements with attributes are found
  // too.
  for (const char* ignored : {"<text", "<use", "<mask", "<clipPath", "<filter", "<style"}) {
    EXPECT_EQ(picture.svg().find(ignored), std::string::npos) << ignored << " would not be drawn";
  }
  // Brings the longer side to 64 pixels: a picture of 320 by 160 gets the scale 0.2 and is drawn
  // 64 by 32.
  const double scale = 64 / std::max(picture.bounds().width, picture.bounds().height);
  const Bitmap bitmap = sharedRasteriser().draw(picture, scale);
  // A single pixel that is not zero will do, so this catches an empty drawing but not a wrong one.
  EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel != 0; }));
}

class EveryLibrary : public testing::TestWithParam<std::string> {};

TEST_P(EveryLibrary, LoadsAllItsSymbols) {
  TestRuntime app;
  Scene scene(app.runtime, GetParam());
  for (const auto& [name, file] : projectAssets().filesOf(GetParam())) {
    // Adds the symbol's name to each failure, since one test covers the whole library.
    SCOPED_TRACE(name);
    if (file.extension() == ".ogg") {
      EXPECT_GT(scene.library().recording(name)->length(), 50ms);
      continue;
    }
    EXPECT_FALSE(Clip(scene, name).bounds().empty());
    if (const auto picture = scene.library().symbol(name)->picture) expectDrawable(*picture);
  }
}

// The library's name serves as the test's name, for which gtest takes only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Assets, EveryLibrary, testing::ValuesIn(libraryNames()),
                         [](const auto& library) { return library.param; });

TEST(Assets, ALibraryMadeAnewSharesWhatItsNamesakeHoldsAndOnlyThat) {
  TestRuntime app;
  auto first = std::make_unique<Scene>(app.runtime, "Time5");
  const std::shared_ptr<const Symbol> hand = first->library().symbol("cHand");
  const std::shared_ptr<const Symbol> panel = first->library().symbol("endBoard");
  const std::shared_ptr<const Recording> stop = first->library().recording("cStop");
  // Held weakly, unlike the three above, so the test does not itself keep the train alive.
  const std::weak_ptr<const Symbol> train = first->library().symbol("littleTrain");

  Scene again(app.runtime, "Time5");
  EXPECT_EQ(again.library().symbol("cHand"), hand);
  EXPECT_EQ(again.library().symbol("endBoard"), panel);
  EXPECT_EQ(again.library().recording("cStop"), stop);
  // A symbol of the same name in another library must be an object of its own.
  Scene other(app.runtime, "Time4");
  EXPECT_NE(other.library().symbol("endBoard"), panel) << "it may be made of the game's own";

  // What nothing holds any more is read anew.
  first.reset();
  // The second scene must not have asked for the train before this check, or it could be the one
  // holding it.
  EXPECT_TRUE(train.expired());
  EXPECT_NE(again.library().symbol("littleTrain"), nullptr);
}

TEST(Assets, EveryVoiceIsRecorded) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder() / "assets")) {
    if (entry.path().filename() != "voices.tsv") continue;
    std::ifstream table(entry.path());
    for (std::string line; std::getline(table, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      // A line that begins with cStop and a tab asks for cStop.ogg beside the table. Without a tab
      // the whole line is the name, because substr then runs to the end.
      const fs::path file = entry.path().parent_path() / (line.substr(0, line.find('\t')) + ".ogg");
      EXPECT_TRUE(fs::exists(file)) << file;
    }
  }
}

}  // namespace
}  // namespace pebblewick
