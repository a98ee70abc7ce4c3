/*
 * Parses picture and clip files into `Symbol` values and refuses what it does not understand. A
 * clip is read by descent: `readTimeline` reads its children through `readChild`, which reads a
 * clip written in place through `readTimeline` again and asks `lookUp` for a symbol that is only
 * named. Each JSON object is wrapped in one `Fields`, which the helpers share, and `expectAllRead`
 * must come after the last of them has taken its keys. Faults leave as `MalformedSymbol`, except
 * those that `lookUp` throws.
 */
#include "platform/library/SymbolReader.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pebblewick {
namespace {

using Json = nlohmann::json;
using Property = Symbol::Property;

// Read from top to bottom, later entries replacing earlier ones: "scale" sets both axes and a
// single axis then overrides it. With "scale" 2 and "scaleX" 3, x gets 3 and y gets 2.
constexpr std::array<std::pair<const char*, Property>, 10> kProperties = {{
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"rotationX", Property::RotationX},
    {"rotationY", Property::RotationY},
    {"alpha", Property::Alpha},
}};

const std::map<std::string, Ease> kEases = {
    {"linear", Ease::Linear},       {"hold", Ease::Hold},
    {"sine", Ease::Sine},           {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},     {"strongIn", Ease::StrongIn},
    {"strongOut", Ease::StrongOut}, {"strongInOut", Ease::StrongInOut},
    {"backIn", Ease::BackIn},       {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},
};

const std::map<std::string, Align> kAlignments = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};

/// A JSON object that knows which of its keys were read, so that a misspelt one is noticed.
class Fields {
 public:
  explicit Fields(const Json& object) : object_(object) {
    if (!object.is_object()) throw MalformedSymbol(object.dump() + " is not an object");
  }

  // Marks the key as known even when it is absent. The pointer leads into the parsed document and
  // lives only as long as that does.
  const Json* find(const std::string& key) {
    read_.insert(key);
    return object_.contains(key) ? &object_.at(key) : nullptr;
  }

  template <class T>
  T get(const std::string& key, T otherwise) {
    const Json* value = find(key);
    return value ? value->get<T>() : std::move(otherwise);
  }

  template <class T>
  T choose(const std::string& key, const std::map<std::string, T>& choices, const char* otherwise) {
    const auto word = get<std::string>(key, otherwise);
    if (!choices.contains(word)) throw MalformedSymbol("unknown " + key + " " + word);
    return choices.at(word);
  }

  void expectAllRead() const {
    for (const auto& item : object_.items()) {
      if (!read_.contains(item.key())) throw MalformedSymbol("unknown key " + item.key());
    }
  }

 private:
  const Json& object_;
  // A "note" counts as read from the start, so any object may carry one.
  std::set<std::string> read_ = {"note"};
};

int wholeNumber(const std::string& text, int base) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used up: "12px" stops at the p and is refused, as are an empty text and
  // a number too large for an `int`.
  if (error != std::errc() || *end != '\0') throw MalformedSymbol(text + " is not a number");
  return value;
}

int checkedFrame(int frame, int frames) {
  if (frame < 1 || frame > frames) throw MalformedSymbol("no frame " + std::to_string(frame));
  return frame;
}

Rect readRect(const Json& json) {
  // Fewer than four numbers make the JSON library throw, which `readClip` turns into a
  // `MalformedSymbol`.
  const auto values = json.get<std::array<double, 4>>();
  return {values[0], values[1], values[2], values[3]};
}

// Holds only the properties that are written out, so a key frame adds to no other track.
std::map<Property, double> readPlacement(Fields& fields) {
  std::map<Property, double> placement;
  for (const auto& [key, property] : kProperties) {
    if (const Json* value = fields.find(key)) placement[property] = value->get<double>();
  }
  return placement;
}

// The style keys stand beside "text" in the child's own object, hence the shared `fields`.
Symbol::Text readText(const Json& text, Fields& fields) {
  const TextFormat format{
      .size = fields.get("size", 20.0),
      .color = static_cast<Color>(wholeNumber(fields.get<std::string>("color", "3B2A4D"), 16)),
      .bold = fields.get("bold", true),
      .align = fields.choose("align", kAlignments, "center"),
      .letterSpacing = fields.get("letterSpacing", 0.0),
      .leading = fields.get("leading", 0.0),
  };
  return {text.get<std::string>(), format, fields.get("width", 0.0)};
}

void readKey(const Json& json, Symbol::Child& child) {
  Fields fields(json);
  const int frame = fields.get("frame", 1);
  const Ease ease = fields.choose("ease", kEases, "linear");
  for (const auto& [property, value] : readPlacement(fields)) {
    std::vector<Symbol::Key>& track = child.tracks[property];
    // Frames must rise within one property's track, but tracks are independent: after keys for x
    // at 1 and 10, a key at 5 may set alpha but not x.
    if (!track.empty() && track.back().frame >= frame) {
      throw MalformedSymbol("the key of frame " + std::to_string(frame) + " is out of order");
    }
    track.push_back({frame, value, ease});
  }
  fields.expectAllRead();
}

Symbol readTimeline(Fields& fields, const char* lengthKey, const SymbolLookup& lookUp);

Symbol::Child readChild(const Json& json, int frames, const SymbolLookup& lookUp) {
  Fields fields(json);
  Symbol::Child child;
  // The first kind that is found wins and the others are never looked up. A child with both
  // "symbol" and "text" thus keeps an unread key and fails in `expectAllRead`.
  if (const Json* symbol = fields.find("symbol")) {
    child.content = lookUp(symbol->get<std::string>());
  } else if (const Json* text = fields.find("text")) {
    child.content = readText(*text, fields);
  } else if (const Json* area = fields.find("area")) {
    child.content = readRect(*area);
  } else {
    // A clip written in place shares its object with the child's own keys. Its length is called
    // "length" because "frames" there means the range in which the child is shown.
    child.content = std::make_shared<const Symbol>(readTimeline(fields, "length", lookUp));
  }
  child.name = fields.get<std::string>("name", "");
  child.visible = fields.get("visible", true);
  child.placement = readPlacement(fields);

  // A single number stands for both ends, so [3] shows the child in frame 3 alone; without the key
  // it is there throughout.
  const auto range = fields.get<std::vector<int>>("frames", {1, frames});
  if (range.empty() || range.size() > 2) throw MalformedSymbol("frames must be [first, last]");
  child.firstFrame = checkedFrame(range.front(), frames);
  child.lastFrame = checkedFrame(range.back(), frames);

  if (const Json* keys = fields.find("keys")) {
    for (const Json& key : *keys) readKey(key, child);
  }
  fields.expectAllRead();
  return child;
}

Symbol readTimeline(Fields& fields, const char* lengthKey, const SymbolLookup& lookUp) {
  Symbol symbol;
  symbol.frames = fields.get(lengthKey, 1);
  // Frame 1 must exist, which refuses a length of zero or less.
  checkedFrame(1, symbol.frames);
  for (const auto& [label, frame] : fields.get<std::map<std::string, int>>("labels", {})) {
    symbol.labels[label] = checkedFrame(frame, symbol.frames);
  }
  for (const int frame : fields.get<std::vector<int>>("stops", {})) {
    symbol.stops.insert(checkedFrame(frame, symbol.frames));
  }
  for (const auto& [from, to] : fields.get<std::map<std::string, int>>("jumps", {})) {
    // JSON keys are text, so the frame to jump from has to be parsed: {"12": 3} leads from 12 to
    // 3.
    symbol.jumps[wholeNumber(from, 10)] = checkedFrame(to, symbol.frames);
  }
  if (const Json* bounds = fields.find("bounds")) symbol.bounds = readRect(*bounds);

  const Json* children = fields.find("children");
  // A child with none of the keys "symbol", "text" and "area" is read as a clip, so a misspelt one
  // usually ends up here. An empty list is accepted.
  if (!children) throw MalformedSymbol("a clip has no children");
  for (const Json& child : *children) {
    symbol.children.push_back(readChild(child, symbol.frames, lookUp));
  }
  return symbol;
}

}  // namespace

Symbol readPicture(const std::string& name, std::string svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t at = svg.find(kAttribute);
  if (at == std::string::npos) throw MalformedSymbol("no viewBox");
  // The SVG is searched as text, not parsed. The numbers must be parted by white space: "0 0 64
  // 32" gives 64 by 32, while commas make the stream fail.
  std::istringstream numbers(svg.substr(at + kAttribute.size(), 100));
  Rect bounds;
  numbers >> bounds.x >> bounds.y >> bounds.width >> bounds.height;
  if (!numbers || bounds.width <= 0 || bounds.height <= 0) throw MalformedSymbol("bad viewBox");

  Symbol symbol;
  symbol.name = name;
  symbol.picture = std::make_shared<const Artwork>(name, std::move(svg), bounds);
  return symbol;
}

Symbol readClip(const std::string& name, const std::string& json, const SymbolLookup& lookUp) {
  try {
    const Json document = Json::parse(json);
    Fields fields(document);
    Symbol symbol = readTimeline(fields, "frames", lookUp);
    fields.expectAllRead();
    symbol.name = name;
    return symbol;
  } catch (const Json::exception& error) {
    // Syntax errors and values of the wrong type become the one kind of fault that
    // `Library::symbol` catches to add the symbol's name.
    throw MalformedSymbol(error.what());
  }
}

}  // namespace pebblewick
