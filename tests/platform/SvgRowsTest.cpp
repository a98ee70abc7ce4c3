// Cutting a picture down to the shapes that reach into a band of its rows.
#include <gmock/gmock.h>

#include "platform/sdl/SvgRows.h"

namespace pebblewick {
namespace {

struct Case {
  const char* shape;
  double top;
  double bottom;
  bool kept;
};

std::string picture(const std::string& inside) {
  return R"~(<svg viewBox="0 0 200 200"><linearGradient id="sky"/>)~" + inside + "</svg>";
}

TEST(BandsOfAPicture, KeepWhatReachesIntoThemAndWhatCannotBeMeasured) {
  const Case cases[] = {
      {R"~(<rect x="0" y="10" width="50" height="20"/>)~", 40, 60, false},
      {R"~(<rect x="0" y="10" width="50" height="35"/>)~", 40, 60, true},
      {R"~(<circle cx="100" cy="100" r="10"/>)~", 0, 85, false},
      {R"~(<circle cx="100" cy="100" r="10"/>)~", 0, 92, true},
      // Moved down by 100 and halved, it lies from 105 to 115.
      {R"~(<g transform="translate(0 100) scale(0.5)"><ellipse cx="40" cy="20" rx="30" ry="10"/></g>)~",
       120, 200, false},
      {R"~(<g transform="translate(0 100) scale(0.5)"><ellipse cx="40" cy="20" rx="30" ry="10"/></g>)~",
       110, 200, true},
      // Turned a quarter, what was across now goes down.
      {R"~(<g transform="rotate(90)"><rect x="100" y="-20" width="60" height="10"/></g>)~", 0, 90,
       false},
      {R"~(<g transform="rotate(90)"><rect x="100" y="-20" width="60" height="10"/></g>)~", 150,
       200, true},
      // Relative steps, from 20 down to 70.
      {R"~(<path d="M0 20h10v30l5 20z"/>)~", 75, 200, false},
      {R"~(<path d="M0 20h10v30l5 20z"/>)~", 65, 200, true},
      // A curve bulges as far as its controls.
      {R"~(<path d="M0 100c0-40 20-40 20 0"/>)~", 0, 55, false},
      {R"~(<path d="M0 100c0-40 20-40 20 0"/>)~", 0, 65, true},
      // The top half of a circle of radius 20 about (100, 100).
      {R"~(<path d="M80 100a20 20 0 0 1 40 0"/>)~", 0, 40, false},
      {R"~(<path d="M80 100a20 20 0 0 1 40 0"/>)~", 0, 81, true},
      // A thick stroke reaches beyond the line.
      {R"~(<line x1="0" y1="50" x2="100" y2="50" stroke-width="8"/>)~", 70, 90, false},
      {R"~(<line x1="0" y1="50" x2="100" y2="50" stroke-width="8"/>)~", 60, 90, true},
      {R"~(<polygon points="0,0 10,0 5,10"/>)~", 20, 200, false},
      // What cannot be measured stays.
      {R"~(<use href="#tree" y="0"/>)~", 100, 200, true},
      {R"~(<rect x="0" y="0" width="50%" height="10"/>)~", 100, 200, true},
      {R"~(<g transform="perspective(3)"><rect width="10" height="10"/></g>)~", 100, 200, true},
      {R"~(<path d="M0 0L5"/>)~", 100, 200, true},
  };
  for (const Case& each : cases) {
    const std::string svg = picture(each.shape);
    const std::string band = SvgRows(svg).within(each.top, each.bottom);
    EXPECT_EQ(band.find(each.shape) != std::string::npos, each.kept)
        << each.shape << " in " << each.top << " to " << each.bottom;
    EXPECT_THAT(band, testing::HasSubstr(R"~(<linearGradient id="sky"/>)~"));
    EXPECT_THAT(band, testing::EndsWith("</svg>"));
  }
}

TEST(BandsOfAPicture, CutWithinGroupsButKeepWhatDrawsNothing) {
  const std::string svg =
      picture(R"~(<g fill="#F00"><rect y="0" width="9" height="10"/><linearGradient id="a"/>)~"
              R"~(<rect y="150" width="9" height="10"/></g><g><rect width="9" height="9"/></g>)~");
  EXPECT_EQ(
      SvgRows(svg).within(100, 200),
      picture(
          R"~(<g fill="#F00"><linearGradient id="a"/><rect y="150" width="9" height="10"/></g>)~"));
}

TEST(BandsOfAPicture, KeepAllOfAPictureThatTheyCannotRead) {
  // Its styles might widen any stroke, and the last group never ends.
  for (const std::string& svg :
       {picture(R"~(<style>rect{stroke-width:90}</style><rect width="10" height="10"/>)~"),
        std::string(R"~(<svg viewBox="0 0 9 9"><g><rect width="1" height="1"/>)~")}) {
    EXPECT_EQ(SvgRows(svg).within(100, 200), svg);
  }
}

}  // namespace
}  // namespace pebblewick
