/*
 * Holds the menu's content as one constant table, built at the first call and handed out by
 * reference from then on. The order of the topics, and of the games in each, is the order in which
 * the menu places its tiles and icons. The first string of a game is the id by which the host
 * looks it up in the catalogue and the game opens its library.
 */
#include "shell/Topics.h"

namespace pebblewick {

const std::vector<TopicEntry>& menuTopics() {
  static const std::vector<TopicEntry> topics = {
      {"cNumberTopicIcon",
       "Numbers",
       {{"Numbers1", "cIdentifyNumbers"},
        {"Numbers2", "cGtLt"},
        {"Numbers3", "cEvenOdd"},
        {"Numbers4", "cPlaceValue"},
        {"Numbers5", "cMoreLessIcon"}}},
      {"cAddSubIcon",
       "Addition & Subtraction",
       {{"Add1", "cPicAdd"},
        {"Add2", "cTwoDigAdd"},
        {"Add3", "cSubtractWithPicIcon"},
        {"Add4", "cSubtractIcon"}}},
      {"cPatternsIcon",
       "Number Patterns",
       {{"Pattern1", "cAscDesc"}, {"Pattern2", "cBefAft"}, {"Pattern3", "cSkipCounting"}}},
      {"cDateAndTimeIcon",
       "Date & Time",
       {{"Time1", "cDaysMonthsIcon"},
        {"Time2", "cDaysWeeksCutIcon"},
        {"Time3", "cTimeIdentifyIcon"},
        {"Time4", "cDragHHIcon"},
        {"Time5", "cRightTimeIcon"}}},
      {"cMeasurementIcon",
       "Measurement",
       {{"Measure1", "cMeasureLengthIcon"},
        {"Measure2", "cMeasureMassIcon"},
        {"Measure3", "cMeasureCapacityIcon"}}},
      {"cShapesIcon",
       "Shapes",
       {{"Shapes1", "cIdentify2DShapesIcon"},
        {"Shapes2", "cIdentify3DShapesIcon"},
        {"Shapes3", "cInOut"}}},
  };
  return topics;
}

}  // namespace pebblewick
