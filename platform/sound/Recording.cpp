/*
 * Finds how long a sound lasts from two numbers in its file, without decoding any audio. The first
 * call to `length` reads the file and keeps the answer for later calls; a failure throws and is
 * not kept, so the next call reads again.
 */
#include "platform/sound/Recording.h"

#include "platform/core/Files.h"
#include "platform/library/AssetError.h"

namespace pebblewick {
namespace {

std::uint64_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
  std::uint64_t value = 0;
  // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, or 44100.
  for (std::size_t i = count; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

/// The first Vorbis header gives the sample rate, and the last Ogg page the number of samples.
std::optional<Duration> lengthOfOgg(const std::string& bytes) {
  constexpr std::size_t kRateOffset = 12;
  constexpr std::size_t kSamplesOffset = 6;
  constexpr std::size_t kHeaderSize = 16;
  const std::size_t header = bytes.find("\1vorbis");
  const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
  // A marker that is not found is `npos`, the largest value, so this one test catches both a
  // missing marker and one too near the end. The `min` keeps the subtraction from wrapping in a
  // short file.
  if (std::max(header, lastPage) >= bytes.size() - std::min(bytes.size(), kHeaderSize)) return {};
  const std::uint64_t rate = littleEndian(bytes, header + kRateOffset, 4);
  const std::uint64_t samples = littleEndian(bytes, lastPage + kSamplesOffset, 4);
  if (rate == 0 || samples == 0) return {};
  // 66150 samples at 44100 a second give 1500000 microseconds.
  return Duration(samples * std::micro::den / rate);
}

}  // namespace

Duration Recording::length() const {
  if (!length_) length_ = lengthOfOgg(readFile(file_).value_or(""));
  if (!length_) throw AssetError(file_.parent_path().filename(), name(), "is not Ogg Vorbis");
  return *length_;
}

}  // namespace pebblewick
