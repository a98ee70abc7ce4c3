// What the menu offers: six topics and their games, each with the symbol of its icon.
#pragma once

#include <string>
#include <vector>

namespace pebblewick {

struct MenuEntry {
  std::string menuId;
  std::string icon;
};

struct TopicEntry {
  std::string icon;
  std::string title;
  std::vector<MenuEntry> games;
};

const std::vector<TopicEntry>& menuTopics();

}  // namespace pebblewick
